#pragma once
// A thin owner of one SQLite connection: prepared statements (cached and
// always bound, never built from values), and transactions that roll back
// unless committed. Not thread-safe: the service serialises access.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class Database;

// One use of a cached prepared statement; bindings are cleared and the
// statement reset when the use ends.
class Statement {
 public:
  Statement(Database& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&&) = delete;
  ~Statement();

  // Parameters are numbered from 1.
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t number);
  Statement& BindNull(int index);
  Statement& BindOptional(int index, const std::optional<std::string>& text);

  // Steps once: true when a row is ready, false when done.
  bool Step();
  // Steps to the end (for writes).
  void Run();

  std::string Text(int column) const;
  // The column's text without a copy; valid until the next Step or the end of the use.
  std::string_view View(int column) const;
  std::optional<std::string> OptionalText(int column) const;
  std::int64_t Int(int column) const;

 private:
  Database* db_;
  sqlite3_stmt* stmt_;
};

class Database {
 public:
  // Opens the file (creating it when missing, if allowed), or ":memory:".
  // WAL journal, foreign keys on. Throws StorageError when the file cannot serve.
  Database(const std::string& path, int busy_timeout_ms, bool create_missing = true);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  Statement Prepare(std::string_view sql);
  // Runs fixed SQL without parameters (schema, pragmas).
  void Exec(std::string_view sql);
  std::int64_t Changes() const;

  const std::string& Path() const { return path_; }
  // Throws the StorageError for a failed SQLite result code.
  [[noreturn]] void Fail(int code, std::string_view doing) const;

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

// BEGIN (reads) or BEGIN IMMEDIATE (writes); rolls back unless committed.
class Transaction {
 public:
  enum class Kind { kRead, kWrite };
  Transaction(Database& db, Kind kind);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace backend
