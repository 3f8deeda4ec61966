/*
 * Keeps friendships and pending requests in two tables and answers the lists as JSON rows. A
 * friendship is two rows, one per direction, while a request is a single row from sender to
 * receiver that goes away when accepted or rejected. The writes check first and change afterwards
 * in separate statements, so they count on the caller's transaction to hold the two together; a
 * refusal is thrown as ServiceError.
 */
#include "platform/backend/friend_store.h"

#include "platform/backend/member_store.h"
#include "platform/backend/reply.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

// The account id breaks ties between equal times, so the order stays the same from one read to the
// next.
constexpr const char* kFriendsOf =
    "SELECT f.friend, a.nickname, f.created_at FROM friends f JOIN accounts a ON a.account_id = f.friend "
    "WHERE f.account = ?1 ORDER BY f.created_at, f.friend";
constexpr const char* kRequestsTo =
    "SELECT r.sender, a.nickname, r.created_at FROM friend_requests r JOIN accounts a ON a.account_id = r.sender "
    "WHERE r.receiver = ?1 ORDER BY r.created_at, r.sender";

}  // namespace

Json FriendStore::ListOf(const char* sql, std::string_view account) {
  Json rows = Json::array();
  auto stmt = db_.Prepare(sql);
  stmt.Bind(1, account);
  while (stmt.Step()) {
    Json row = Json::object();
    row["inDate"] = WrapText(stmt.View(0));
    // An account without a nickname is still listed, with an empty text.
    row["nickname"] = WrapText(stmt.OptionalText(1).value_or(""));
    row["createdAt"] = WrapText(FormatUnixMillis(stmt.Int(2)));
    rows.push_back(std::move(row));
  }
  Json body = Json::object();
  body["rows"] = std::move(rows);
  return body;
}

Json FriendStore::Friends(std::string_view account) { return ListOf(kFriendsOf, account); }

Json FriendStore::Received(std::string_view account) { return ListOf(kRequestsTo, account); }

std::int64_t FriendStore::FriendCount(std::string_view account) {
  auto stmt = db_.Prepare("SELECT count(*) FROM friends WHERE account = ?1");
  stmt.Bind(1, account);
  // An aggregate without GROUP BY yields one row even when nothing matches, so the result of Step
  // needs no check.
  stmt.Step();
  return stmt.Int(0);
}

bool FriendStore::AreFriends(std::string_view a, std::string_view b) {
  auto stmt = db_.Prepare("SELECT 1 FROM friends WHERE account = ?1 AND friend = ?2");
  stmt.Bind(1, a).Bind(2, b);
  return stmt.Step();
}

bool FriendStore::Requested(std::string_view from, std::string_view to) {
  auto stmt = db_.Prepare("SELECT 1 FROM friend_requests WHERE sender = ?1 AND receiver = ?2");
  stmt.Bind(1, from).Bind(2, to);
  return stmt.Step();
}

// Both sides are checked because a friendship adds a row to each list. With a limit of 50, an
// account with 49 friends passes and one with 50 is refused.
void FriendStore::RequireRoom(std::string_view a, std::string_view b) {
  if (FriendCount(a) >= max_friends_ || FriendCount(b) >= max_friends_) {
    throw ServiceError("412", "PreconditionFailed", "a friend list is full");
  }
}

void FriendStore::Request(std::string_view caller, std::string_view to, std::int64_t now_ms) {
  if (caller == to) ThrowBadParameter("a request to oneself");
  if (!MemberStore(db_).FindById(to)) throw ServiceError("404", errors::kNotFound, "no such player");
  // One direction is enough for AreFriends, as the rows are written and removed in pairs. Requests
  // are looked up both ways: if B has already asked A, A's own request gets "409" and A has to
  // accept B's.
  if (AreFriends(caller, to) || Requested(caller, to) || Requested(to, caller)) {
    throw ServiceError("409", errors::kDuplicatedParameter, "already requested or friends");
  }
  RequireRoom(caller, to);
  auto stmt = db_.Prepare("INSERT INTO friend_requests(sender, receiver, created_at) VALUES(?1, ?2, ?3)");
  stmt.Bind(1, caller).Bind(2, to).Bind(3, now_ms).Run();
}

void FriendStore::Accept(std::string_view caller, std::string_view from, std::int64_t now_ms) {
  if (!Requested(from, caller)) throw ServiceError("404", errors::kNotFound, "no such request");
  // Checked again here because pending requests do not count towards the limit, so either list may
  // have filled since the request was made.
  RequireRoom(caller, from);
  Reject(caller, from);
  // One statement writes both directions: for A accepting B, the rows (A, B) and (B, A) with the
  // same time. A row that already exists keeps its old time.
  auto stmt = db_.Prepare(
      "INSERT INTO friends(account, friend, created_at) VALUES(?1, ?2, ?3), (?2, ?1, ?3) "
      "ON CONFLICT(account, friend) DO NOTHING");
  stmt.Bind(1, caller).Bind(2, from).Bind(3, now_ms).Run();
}

// The caller is the receiver, so the sender is bound first. Accept also uses this to use up the
// request.
void FriendStore::Reject(std::string_view caller, std::string_view from) {
  auto stmt = db_.Prepare("DELETE FROM friend_requests WHERE sender = ?1 AND receiver = ?2");
  stmt.Bind(1, from).Bind(2, caller).Run();
  if (db_.Changes() == 0) throw ServiceError("404", errors::kNotFound, "no such request");
}

void FriendStore::Remove(std::string_view caller, std::string_view other) {
  // Deletes both directions whichever side asks, so neither list keeps a one-sided friend.
  auto stmt = db_.Prepare(
      "DELETE FROM friends WHERE (account = ?1 AND friend = ?2) OR (account = ?2 AND friend = ?1)");
  stmt.Bind(1, caller).Bind(2, other).Run();
  if (db_.Changes() == 0) throw ServiceError("404", errors::kNotFound, "not friends");
}

}  // namespace backend
