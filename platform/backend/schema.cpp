#include "platform/backend/schema.h"

#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/backend/sqlite_database.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

constexpr const char* kCreateSchema = R"sql(
CREATE TABLE meta(
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL);
CREATE TABLE accounts(
  account_id TEXT PRIMARY KEY,
  custom_id TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  nickname TEXT UNIQUE,
  blocked_reason TEXT,
  created_at INTEGER NOT NULL);
CREATE TABLE game_tables(
  name TEXT PRIMARY KEY,
  is_private INTEGER NOT NULL);
CREATE TABLE game_rows(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  row_id TEXT NOT NULL UNIQUE,
  table_name TEXT NOT NULL REFERENCES game_tables(name),
  owner TEXT NOT NULL REFERENCES accounts(account_id),
  data TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  updated_at INTEGER NOT NULL);
CREATE INDEX game_rows_by_owner ON game_rows(table_name, owner, seq);
CREATE TABLE event_logs(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  owner TEXT NOT NULL REFERENCES accounts(account_id),
  log_type TEXT NOT NULL,
  fields TEXT NOT NULL,
  created_at INTEGER NOT NULL);
CREATE INDEX event_logs_by_owner ON event_logs(owner, seq);
CREATE TABLE charts(
  name TEXT PRIMARY KEY,
  file_id INTEGER NOT NULL UNIQUE,
  uuid TEXT NOT NULL UNIQUE,
  contents TEXT NOT NULL,
  updated_at INTEGER NOT NULL);
)sql";

// Each step takes a database of version i + 1 to version i + 2; a new
// database runs them all after the first schema.
constexpr const char* kMigrations[] = {
    R"sql(
CREATE TABLE coupon_uses(
  code TEXT NOT NULL,
  account_id TEXT NOT NULL REFERENCES accounts(account_id),
  used_at INTEGER NOT NULL,
  PRIMARY KEY(code, account_id));
)sql",
};
static_assert(std::size(kMigrations) == kSchemaVersion - 1, "one step per version after the first");

void Migrate(Database& db, std::int64_t from) {
  for (std::int64_t v = from; v < kSchemaVersion; ++v) db.Exec(kMigrations[v - 1]);
  auto stmt = db.Prepare("INSERT OR REPLACE INTO meta(key, value) VALUES('schema_version', ?1)");
  stmt.Bind(1, std::to_string(kSchemaVersion)).Run();
}

bool HasTable(Database& db, std::string_view name) {
  auto stmt = db.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  stmt.Bind(1, name);
  return stmt.Step();
}

std::int64_t CountTables(Database& db) {
  auto stmt = db.Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  stmt.Step();
  return stmt.Int(0);
}

std::vector<std::string> Problems(Database& db, std::string_view pragma) {
  std::vector<std::string> problems;
  auto stmt = db.Prepare(pragma);
  while (stmt.Step()) problems.push_back(stmt.Text(0));
  if (problems.size() == 1 && problems.front() == "ok") problems.clear();
  return problems;
}

// SQLite's quick check of every page and record, and the full check of the
// accounts, whose indexes decide that ids and nicknames are unique (the quick
// check does not compare an index with its table). Throws for a damaged file.
void CheckIntact(Database& db) {
  auto problems = Problems(db, "PRAGMA quick_check(5)");
  if (problems.empty() && HasTable(db, "accounts")) problems = Problems(db, "PRAGMA integrity_check('accounts')");
  if (problems.empty()) return;
  throw StorageError(fmt::format("backend database '{}' is damaged: {}", db.Path(), fmt::join(problems, "; ")));
}

}  // namespace

void OpenSchema(Database& db) {
  CheckIntact(db);
  Transaction tx(db, Transaction::Kind::kWrite);
  if (!HasTable(db, "meta")) {
    if (CountTables(db) != 0) {
      throw StorageError(fmt::format("'{}' is not a backend database (no schema version)", db.Path()));
    }
    db.Exec(kCreateSchema);
    Migrate(db, 1);
    tx.Commit();
    return;
  }
  std::optional<std::int64_t> version;
  {
    auto stmt = db.Prepare("SELECT value FROM meta WHERE key = 'schema_version'");
    if (stmt.Step()) version = ParseInt(stmt.Text(0));
  }
  if (!version) {
    throw StorageError(fmt::format("backend database '{}' has no readable schema version", db.Path()));
  }
  if (*version >= 1 && *version < kSchemaVersion) Migrate(db, *version);
  if (*version > kSchemaVersion || *version < 1) {
    throw StorageError(fmt::format("backend database '{}' has schema version {}, this build reads version {}",
                                   db.Path(), *version, kSchemaVersion));
  }
  tx.Commit();
}

}  // namespace backend
