/*
 * Keeps one row per token hash, with its account and its time of last use in milliseconds. Save
 * creates or overwrites a row, Find reads it, Touch moves its time on, and rows are removed by key
 * or by age. Keys are stored as given, so hashing the token is the caller's part.
 */
#include "platform/backend/session_store.h"

#include "platform/backend/database.h"

namespace backend {

void SessionStore::EnsureSchema(Database& db) {
  db.Exec(R"sql(
CREATE TABLE IF NOT EXISTS sessions(
  token_hash TEXT PRIMARY KEY,
  account TEXT NOT NULL REFERENCES accounts(account_id),
  last_used_at BIGINT NOT NULL);
)sql");
}

void SessionStore::Save(std::string_view key, std::string_view account, std::int64_t now_ms) {
  auto stmt = db_.Prepare(
      "INSERT INTO sessions(token_hash, account, last_used_at) VALUES(?1, ?2, ?3) "
      "ON CONFLICT(token_hash) DO UPDATE SET account = excluded.account, last_used_at = excluded.last_used_at");
  stmt.Bind(1, key).Bind(2, account).Bind(3, now_ms).Run();
}

std::optional<StoredSession> SessionStore::Find(std::string_view key) {
  auto stmt = db_.Prepare("SELECT account, last_used_at FROM sessions WHERE token_hash = ?1");
  stmt.Bind(1, key);
  if (!stmt.Step()) return std::nullopt;
  return StoredSession{stmt.Text(0), stmt.Int(1)};
}

void SessionStore::Touch(std::string_view key, std::int64_t now_ms) {
  // The time moves only forward: a late call with an older time matches no row, so a session
  // cannot come to look less recently used.
  auto stmt = db_.Prepare("UPDATE sessions SET last_used_at = ?2 WHERE token_hash = ?1 AND last_used_at < ?2");
  stmt.Bind(1, key).Bind(2, now_ms).Run();
}

bool SessionStore::Drop(std::string_view key) {
  auto stmt = db_.Prepare("DELETE FROM sessions WHERE token_hash = ?1");
  stmt.Bind(1, key).Run();
  return db_.Changes() > 0;
}

std::int64_t SessionStore::DropUnusedSince(std::int64_t before_ms) {
  // Strictly before: a session last used at exactly before_ms stays.
  auto stmt = db_.Prepare("DELETE FROM sessions WHERE last_used_at < ?1");
  stmt.Bind(1, before_ms).Run();
  return db_.Changes();
}

}  // namespace backend
