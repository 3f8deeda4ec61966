#pragma once
// The storage on one SQLite file (or ":memory:"): WAL journal, foreign keys
// on, statements cached for the connection's life.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend/database.h"

struct sqlite3;

namespace backend {

class SqliteDatabase final : public Database {
 public:
  // Opens the file (creating it when missing, if allowed), or ":memory:".
  // Throws StorageError when the file cannot serve.
  SqliteDatabase(const std::string& path, int busy_timeout_ms, bool create_missing = true);
  ~SqliteDatabase() override;

  Statement Prepare(std::string_view sql) override;
  void Exec(std::string_view sql) override;
  std::int64_t Changes() const override;
  const std::string& Path() const override { return path_; }
  void Begin(TransactionKind kind) override;
  void Commit() override;
  void Rollback() override;
  std::string_view SerialKey() const override { return "INTEGER PRIMARY KEY AUTOINCREMENT"; }
  bool HasTable(std::string_view name) override;
  std::int64_t CountTables() override;
  void CheckIntact() override;

  // Throws the StorageError for a failed SQLite result code.
  [[noreturn]] void Fail(int code, std::string_view doing) const;

 private:
  std::string path_;
  sqlite3* db_ = nullptr;
  std::map<std::string, std::unique_ptr<PreparedStatement>, std::less<>> statements_;
};

}  // namespace backend
