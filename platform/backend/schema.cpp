/*
 * Creates the backend's tables in an empty database or brings an older one up to kSchemaVersion,
 * and refuses a database it cannot recognise. OpenSchema does this in one transaction. A new
 * database gets the version 1 tables from kCreateSchema, then walks the steps in kMigrations just
 * as an old one does. The version number lives in the meta table and is written after the last
 * step.
 */
#include "platform/backend/schema.h"

#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/backend/guild_service.h"
#include "platform/backend/ranking_store.h"
#include "platform/backend/database.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

// {serial_key}: the store's own numbering of a key (a dialect hook).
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
  created_at BIGINT NOT NULL);
CREATE TABLE game_tables(
  name TEXT PRIMARY KEY,
  is_private BIGINT NOT NULL);
CREATE TABLE game_rows(
  seq {serial_key},
  row_id TEXT NOT NULL UNIQUE,
  table_name TEXT NOT NULL REFERENCES game_tables(name),
  owner TEXT NOT NULL REFERENCES accounts(account_id),
  data TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  updated_at BIGINT NOT NULL);
CREATE INDEX game_rows_by_owner ON game_rows(table_name, owner, seq);
CREATE TABLE event_logs(
  seq {serial_key},
  owner TEXT NOT NULL REFERENCES accounts(account_id),
  log_type TEXT NOT NULL,
  fields TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE INDEX event_logs_by_owner ON event_logs(owner, seq);
CREATE TABLE charts(
  name TEXT PRIMARY KEY,
  file_id BIGINT NOT NULL UNIQUE,
  uuid TEXT NOT NULL UNIQUE,
  contents TEXT NOT NULL,
  updated_at BIGINT NOT NULL);
)sql";

// Each step takes a database of the version before it one version up; a new
// database is made at version 1 and goes through them all.
constexpr const char* kCouponSchema = R"sql(
CREATE TABLE coupon_uses(
  code TEXT NOT NULL,
  account_id TEXT NOT NULL REFERENCES accounts(account_id),
  used_at BIGINT NOT NULL,
  PRIMARY KEY(code, account_id));
)sql";

// addressee and sender may be null, but a post must have an item, a count and an end. Receipts are
// keyed by post and account: one post can be received by many accounts, and a second receipt for
// the same pair is refused by the key.
constexpr const char* kMailSchema = R"sql(
CREATE TABLE posts(
  post_id TEXT PRIMARY KEY,
  kind TEXT NOT NULL,
  addressee TEXT REFERENCES accounts(account_id),
  sender TEXT REFERENCES accounts(account_id),
  title TEXT NOT NULL,
  content TEXT,
  item BIGINT NOT NULL,
  item_count BIGINT NOT NULL,
  created_at BIGINT NOT NULL,
  expires_at BIGINT NOT NULL);
CREATE INDEX posts_by_addressee ON posts(kind, addressee, created_at);
CREATE TABLE post_receipts(
  post_id TEXT NOT NULL REFERENCES posts(post_id),
  account TEXT NOT NULL REFERENCES accounts(account_id),
  received_at BIGINT NOT NULL,
  PRIMARY KEY(post_id, account));
)sql";

// Rank rewards read as mail: a title, and an end (none: the store's default span).
constexpr const char* kRankRewardMail = R"sql(
ALTER TABLE rank_rewards ADD COLUMN title TEXT NOT NULL DEFAULT '랭킹 보상';
ALTER TABLE rank_rewards ADD COLUMN expires_at BIGINT;
)sql";

// The operator's boards; times in milliseconds.
constexpr const char* kBoardSchema = R"sql(
CREATE TABLE notices(
  notice_id TEXT PRIMARY KEY,
  title TEXT NOT NULL,
  author TEXT NOT NULL,
  content TEXT NOT NULL,
  link_url TEXT,
  posted_at BIGINT NOT NULL);
CREATE TABLE events(
  event_id TEXT PRIMARY KEY,
  title TEXT NOT NULL,
  content TEXT NOT NULL,
  posted_at BIGINT NOT NULL,
  ends_at BIGINT NOT NULL);
)sql";

// Chat: channel members (an account once per kind), settings, blocks by
// account, filter words, reports, and the events waiting for each poll, and
// the named counters ("sequences") whose "chat" row orders them.
constexpr const char* kChatSchema = R"sql(
CREATE TABLE chat_members(
  kind BIGINT NOT NULL,
  channel TEXT NOT NULL,
  account TEXT NOT NULL,
  nickname TEXT NOT NULL,
  joined_at BIGINT NOT NULL,
  active_at BIGINT NOT NULL,
  PRIMARY KEY(kind, account));
CREATE INDEX chat_members_by_channel ON chat_members(channel, joined_at);
CREATE TABLE chat_prefs(
  account TEXT PRIMARY KEY,
  filter_on BIGINT NOT NULL,
  filter_char TEXT NOT NULL,
  repeat_text TEXT NOT NULL,
  idle_text TEXT NOT NULL);
CREATE TABLE chat_blocks(
  account TEXT NOT NULL,
  blocked TEXT NOT NULL,
  created_at BIGINT NOT NULL,
  PRIMARY KEY(account, blocked));
CREATE INDEX chat_blocks_by_blocked ON chat_blocks(blocked);
CREATE TABLE chat_filter_words(
  word TEXT PRIMARY KEY);
CREATE TABLE chat_reports(
  report_id TEXT PRIMARY KEY,
  reporter_account TEXT NOT NULL,
  reporter TEXT NOT NULL,
  target TEXT NOT NULL,
  reason TEXT NOT NULL,
  details TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE INDEX chat_reports_by_reporter ON chat_reports(reporter_account, created_at);
CREATE TABLE sequences(
  name TEXT PRIMARY KEY,
  value BIGINT NOT NULL);
INSERT INTO sequences(name, value) VALUES('chat', 0);
CREATE TABLE chat_events(
  seq BIGINT PRIMARY KEY,
  account TEXT NOT NULL,
  body TEXT NOT NULL,
  created_at BIGINT NOT NULL);
CREATE INDEX chat_events_by_account ON chat_events(account, seq);
CREATE INDEX chat_events_by_time ON chat_events(created_at);
)sql";

// Friends both ways, requests from sender to receiver, and the counter that
// orders ranking updates made in one millisecond (a row of "sequences").
constexpr const char* kFriendSchema = R"sql(
CREATE TABLE friend_requests(
  sender TEXT NOT NULL REFERENCES accounts(account_id),
  receiver TEXT NOT NULL REFERENCES accounts(account_id),
  created_at BIGINT NOT NULL,
  PRIMARY KEY(sender, receiver));
CREATE INDEX friend_requests_by_receiver ON friend_requests(receiver, created_at);
CREATE TABLE friends(
  account TEXT NOT NULL REFERENCES accounts(account_id),
  friend TEXT NOT NULL REFERENCES accounts(account_id),
  created_at BIGINT NOT NULL,
  PRIMARY KEY(account, friend));
INSERT INTO sequences(name, value) SELECT 'ranking', coalesce(max(seq), 0) FROM ranking_scores;
)sql";

using Migration = void (*)(Database&);
// Entry v - 1 takes version v to v + 1, so stored version numbers depend on each step's place: new
// steps go at the end, and none may be moved or removed. Later steps also lean on earlier ones:
// step 7 adds a row to sequences, which step 6 creates, counting from ranking_scores. With a
// highest seq of 41 that counter starts at 41, with no scores at 0.
constexpr Migration kMigrations[] = {
    [](Database& db) { db.Exec(kCouponSchema); },  // 2: coupons
    [](Database& db) { db.Exec(kMailSchema); },    // 3: mail
    [](Database& db) {                             // 4: a file from before the rankings gains them first
      RankingStore::EnsureSchema(db);
      db.Exec(kRankRewardMail);
    },
    [](Database& db) { db.Exec(kBoardSchema); },   // 5: notices and events
    [](Database& db) { db.Exec(kChatSchema); },    // 6: chat
    [](Database& db) { db.Exec(kFriendSchema); },  // 7: friends, the ranking counter
    [](Database& db) { GuildService::EnsureSchema(db); },  // 8: guilds
};
// Seven steps and version 1 make 8; raising kSchemaVersion without adding a step fails to compile
// instead of reading past the array in Migrate.
static_assert(std::size(kMigrations) + 1 == kSchemaVersion, "one migration per version after the first");

// A new database has no schema_version row yet and gets one; an older one has its row overwritten.
// The number is kept as text, and OpenSchema parses it back.
void SetVersion(Database& db, std::int64_t version) {
  auto stmt = db.Prepare("INSERT INTO meta(key, value) VALUES('schema_version', ?1) "
                         "ON CONFLICT(key) DO UPDATE SET value = ?1");
  stmt.Bind(1, std::to_string(version)).Run();
}

void Migrate(Database& db, std::int64_t from) {
  // From version 5 this runs entries 4, 5 and 6: chat, friends and guilds.
  for (std::int64_t v = from; v < kSchemaVersion; ++v) kMigrations[v - 1](db);
  // Written once, after the loop: OpenSchema commits the steps and the number together, so no
  // version in between is recorded.
  SetVersion(db, kSchemaVersion);
}

}  // namespace

void OpenSchema(Database& db) {
  db.CheckIntact();
  // Opened before meta is looked for, so what is found and what is then created or migrated belong
  // to one transaction.
  Transaction tx(db, Transaction::Kind::kWrite);
  if (!db.HasTable("meta")) {
    // Tables without meta belong to something else, and the backend's own must not be mixed in
    // among them.
    if (db.CountTables() != 0) {
      throw StorageError(fmt::format("'{}' is not a backend database (no schema version)", db.Path()));
    }
    // fmt fills in {serial_key}, so any other brace in kCreateSchema would have to be doubled. The
    // migration texts above go to Exec unformatted, and a {serial_key} there would stay as
    // written.
    db.Exec(fmt::format(kCreateSchema, fmt::arg("serial_key", db.SerialKey())));
    Migrate(db, 1);
    tx.Commit();
    return;
  }
  std::optional<std::int64_t> version;
  {
    // The block ends the read of meta before Migrate writes to that table. A missing row and a
    // value that is no number both leave version empty.
    auto stmt = db.Prepare("SELECT value FROM meta WHERE key = 'schema_version'");
    if (stmt.Step()) version = ParseInt(stmt.Text(0));
  }
  if (!version) {
    throw StorageError(fmt::format("backend database '{}' has no readable schema version", db.Path()));
  }
  // version keeps the old number after Migrate, which still passes the next check. A database at 0
  // or at 9 is not migrated and is refused there: no step leads down from a newer schema.
  if (*version >= 1 && *version < kSchemaVersion) Migrate(db, *version);
  if (*version > kSchemaVersion || *version < 1) {
    throw StorageError(fmt::format("backend database '{}' has schema version {}, this build reads version {}",
                                   db.Path(), *version, kSchemaVersion));
  }
  tx.Commit();
}

}  // namespace backend
