/*
 * Runs the storage interface on one SQLite connection. Prepare compiles a text the first time and
 * hands out the cached statement afterwards; the transaction calls and table queries go through it
 * too, while Exec runs its text directly and can hold several statements. Failures after opening
 * go to Fail, which sorts them into the StorageError causes callers can test. The connection is
 * opened without SQLite's own mutex, so two threads must not use it at the same time.
 */
#include "platform/backend/sqlite_database.h"

#include <sqlite3.h>

#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/backend/storage_error.h"

namespace backend {
namespace {

class SqliteStatement final : public PreparedStatement {
 public:
  SqliteStatement(SqliteDatabase& db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~SqliteStatement() override { sqlite3_finalize(stmt_); }
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void Bind(int index, std::string_view text) override {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before the
    // statement runs.
    Check(sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
  }
  void Bind(int index, std::int64_t number) override { Check(sqlite3_bind_int64(stmt_, index, number)); }
  void BindNull(int index) override { Check(sqlite3_bind_null(stmt_, index)); }

  bool Step() override {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.Fail(rc, "running a statement");
  }

  std::string_view View(int column) const override {
    // The pointer is taken before the length because the conversion to text can change the byte
    // count. The view holds until the next Step or Reset; NULL reads as empty text, and IsNull
    // tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column))};
  }
  bool IsNull(int column) const override { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  std::int64_t Int(int column) const override { return sqlite3_column_int64(stmt_, column); }

  void Reset() override {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps bound values; clearing them makes a parameter left unbound next time
    // NULL instead of an old value.
    sqlite3_clear_bindings(stmt_);
  }

 private:
  void Check(int rc) const {
    if (rc != SQLITE_OK) db_.Fail(rc, "binding a value");
  }

  SqliteDatabase& db_;
  sqlite3_stmt* stmt_;
};

std::vector<std::string> Problems(Database& db, std::string_view pragma) {
  std::vector<std::string> problems;
  auto stmt = db.Prepare(pragma);
  while (stmt.Step()) problems.push_back(stmt.Text(0));
  // A check that finds nothing reports the single row "ok", which becomes an empty list here.
  if (problems.size() == 1 && problems.front() == "ok") problems.clear();
  return problems;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path, int busy_timeout_ms, bool create_missing) : path_(path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create_missing ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, so it must be closed; the
    // message is read first because it belongs to the handle.
    std::string cause = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StorageError(fmt::format("cannot open backend database '{}': {}", path_, cause));
  }
  // Fail needs the extended codes to tell a unique violation from other broken constraints.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busy_timeout_ms);
  try {
    // The journal pragma is the first read of the file: a corrupt one fails here.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    Exec("PRAGMA foreign_keys=ON");
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connection is closed here.
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteDatabase::~SqliteDatabase() {
  // Cached statements must be finalized first: sqlite3_close refuses a connection that still has
  // some.
  statements_.clear();
  sqlite3_close(db_);
}

Statement SqliteDatabase::Prepare(std::string_view sql) {
  // Two Statements of the same text share one cached statement, its bindings and its position, so
  // they must not be in use together.
  auto it = statements_.find(sql);
  if (it == statements_.end()) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(rc, "preparing a statement");
    it = statements_.emplace(std::string(sql), std::make_unique<SqliteStatement>(*this, stmt)).first;
  }
  return Statement(*it->second);
}

void SqliteDatabase::Exec(std::string_view sql) {
  std::string text(sql);
  char* error = nullptr;
  int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
  sqlite3_free(error);
  if (rc != SQLITE_OK) Fail(rc, "running a statement");
}

std::int64_t SqliteDatabase::Changes() const {
  return sqlite3_changes64(db_);
}

// Prepared once and kept, as every statement is: every call opens and ends a
// transaction, and parsing its text each time was a good share of a small write.
void SqliteDatabase::Begin(TransactionKind kind) {
  // IMMEDIATE takes the write lock at once, so a busy database shows here and not at the first
  // write inside.
  Prepare(kind == TransactionKind::kWrite ? "BEGIN IMMEDIATE" : "BEGIN").Run();
}

void SqliteDatabase::Commit() {
  Prepare("COMMIT").Run();
}

void SqliteDatabase::Rollback() {
  Prepare("ROLLBACK").Run();
}

bool SqliteDatabase::HasTable(std::string_view name) {
  auto stmt = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
  stmt.Bind(1, name);
  return stmt.Step();
}

std::int64_t SqliteDatabase::CountTables() {
  auto stmt = Prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  stmt.Step();
  return stmt.Int(0);
}

// SQLite's quick check of every page and record, and the full check of the
// accounts, whose indexes decide that ids and nicknames are unique (the quick
// check does not compare an index with its table).
void SqliteDatabase::CheckIntact() {
  auto problems = Problems(*this, "PRAGMA quick_check(5)");
  if (problems.empty() && HasTable("accounts")) problems = Problems(*this, "PRAGMA integrity_check('accounts')");
  if (problems.empty()) return;
  throw StorageError(fmt::format("backend database '{}' is damaged: {}", path_, fmt::join(problems, "; ")));
}

void SqliteDatabase::Fail(int code, std::string_view doing) const {
  // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
  // SQLITE_CONSTRAINT. Busy and corrupt are matched on it so that their extended forms count too.
  const int primary = code & 0xff;
  StorageError::Cause kind = StorageError::Cause::kOther;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) kind = StorageError::Cause::kBusy;
  // A taken primary key is a taken unique value, as PostgreSQL reports it.
  if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY) kind = StorageError::Cause::kUnique;
  std::string cause = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) {
    throw StorageError(fmt::format("backend database '{}' is damaged: {} failed: {}", path_, doing, cause));
  }
  throw StorageError(fmt::format("backend database '{}': {} failed: {}", path_, doing, cause), kind);
}

}  // namespace backend
