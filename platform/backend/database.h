#pragma once
// The storage under the service: one connection to a database, prepared
// statements (always bound, never built from values, numbered ?1 ?2 ...
// placeholders) and transactions that roll back unless committed. SQLite
// and PostgreSQL implement it; stores are written once in SQL both accept,
// and the few spellings that differ are the hooks below. Not thread-safe:
// the service serialises access to one connection.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// One prepared statement of an implementation, reused between uses.
class PreparedStatement {
 public:
  virtual ~PreparedStatement() = default;
  virtual void Bind(int index, std::string_view text) = 0;
  virtual void Bind(int index, std::int64_t number) = 0;
  virtual void BindNull(int index) = 0;
  virtual bool Step() = 0;
  virtual std::string_view View(int column) const = 0;
  virtual bool IsNull(int column) const = 0;
  virtual std::int64_t Int(int column) const = 0;
  // Ends a use: bindings cleared, results dropped.
  virtual void Reset() = 0;
};

// One use of a cached prepared statement; bindings are cleared and the
// statement reset when the use ends.
class Statement {
 public:
  explicit Statement(PreparedStatement& prepared) : prepared_(&prepared) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  Statement(Statement&& other) noexcept : prepared_(other.prepared_) { other.prepared_ = nullptr; }
  Statement& operator=(Statement&&) = delete;
  ~Statement();

  // Parameters are numbered from 1.
  Statement& Bind(int index, std::string_view text);
  Statement& Bind(int index, std::int64_t number);
  Statement& BindNull(int index);
  Statement& BindOptional(int index, const std::optional<std::string>& text);

  // Steps once: true when a row is ready, false when done.
  bool Step() { return prepared_->Step(); }
  // Steps to the end (for writes).
  void Run();

  std::string Text(int column) const { return std::string(View(column)); }
  // The column's text without a copy; valid until the next Step or the end of the use.
  std::string_view View(int column) const { return prepared_->View(column); }
  std::optional<std::string> OptionalText(int column) const;
  std::int64_t Int(int column) const { return prepared_->Int(column); }

 private:
  PreparedStatement* prepared_;
};

class Database {
 public:
  enum class TransactionKind { kRead, kWrite };

  Database() = default;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  virtual ~Database() = default;

  virtual Statement Prepare(std::string_view sql) = 0;
  // Runs fixed SQL without parameters (schema); several statements may follow each other.
  virtual void Exec(std::string_view sql) = 0;
  // Rows changed by the last INSERT, UPDATE or DELETE.
  virtual std::int64_t Changes() const = 0;
  // Names the database in messages (never a password).
  virtual const std::string& Path() const = 0;

  virtual void Begin(TransactionKind kind) = 0;
  virtual void Commit() = 0;
  virtual void Rollback() = 0;

  // Dialect hooks: the schema's spellings that differ between the stores.
  // The column definition of a key numbered by the database itself.
  virtual std::string_view SerialKey() const = 0;
  virtual bool HasTable(std::string_view name) = 0;
  virtual std::int64_t CountTables() = 0;
  // Throws StorageError for a damaged database (a store that checks its own pages).
  virtual void CheckIntact() = 0;
};

// BEGIN for reads or writes; rolls back unless committed.
class Transaction {
 public:
  using Kind = Database::TransactionKind;
  Transaction(Database& db, Kind kind) : db_(db) { db_.Begin(kind); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void Commit();

 private:
  Database& db_;
  bool open_ = true;
};

}  // namespace backend
