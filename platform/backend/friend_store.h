#pragma once
// Friends and friend requests between accounts. A request goes from its
// sender to its receiver and only the receiver accepts or rejects it; a
// friendship is kept both ways, so either side lists and removes it.
#include <cstdint>
#include <string_view>

#include "platform/backend/json.h"

namespace backend {

class Database;

class FriendStore {
 public:
  // max_friends: how many friends one account may keep.
  FriendStore(Database& db, std::int64_t max_friends) : db_(db), max_friends_(max_friends) {}

  // "rows" of "inDate" (the friend's account), "nickname", "createdAt", oldest first.
  Json Friends(std::string_view account);
  // "rows" of "inDate" (the sender's account), "nickname", "createdAt": the requests to the account.
  Json Received(std::string_view account);
  // "400" to oneself, "404" for an unknown account, "409" when a request
  // either way or the friendship already stands, "412" when either side has
  // its most friends.
  void Request(std::string_view caller, std::string_view to, std::int64_t now_ms);
  // Only a request sent to the caller: "404" when there is none, "412" when
  // either side has its most friends (the request then stays).
  void Accept(std::string_view caller, std::string_view from, std::int64_t now_ms);
  void Reject(std::string_view caller, std::string_view from);
  // "404" when they are not friends.
  void Remove(std::string_view caller, std::string_view other);

 private:
  std::int64_t FriendCount(std::string_view account);
  bool AreFriends(std::string_view a, std::string_view b);
  bool Requested(std::string_view from, std::string_view to);
  void RequireRoom(std::string_view a, std::string_view b);
  Json ListOf(const char* sql, std::string_view account);
  Database& db_;
  std::int64_t max_friends_;
};

}  // namespace backend
