#pragma once
// Mail waiting for players: operator posts (to one account or to all) and
// posts from one player to another. A post is handed over once per account,
// only to its addressee and only before it expires; a post to all is handed
// once to each account. Every method runs inside the caller's transaction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;

enum class PostKind { kAdmin, kUser };

struct NewPost {
  PostKind kind = PostKind::kAdmin;
  std::optional<std::string> addressee;  // an account id; none: every account (operator posts only)
  std::optional<std::string> sender;     // the sending account of a user post
  std::string title;
  std::optional<std::string> content;
  std::int64_t item = 0;
  std::int64_t count = 1;
  std::int64_t expires_ms = 0;
};

// One waiting post as the operator tool lists it.
struct WaitingPost {
  std::string post_id;
  PostKind kind = PostKind::kAdmin;
  std::string title;
  std::int64_t item = 0;
  std::int64_t count = 0;
  std::int64_t expires_ms = 0;
  bool to_all = false;
  bool rank = false;  // a rank reward
};

class PostStore {
 public:
  explicit PostStore(Database& db) : db_(db) {}

  void Add(std::string_view post_id, const NewPost& post, std::int64_t now_ms);
  // {"fromAdmin": [...], "fromUser": [...]}: what the account may still receive.
  Json List(std::string_view account, std::int64_t now_ms);
  std::vector<WaitingPost> Waiting(std::string_view account, std::int64_t now_ms);
  // Hands the post over: {"item": {"M": {"itemid": N}}, "itemCount": N}.
  // "404" when it is not the account's, of another kind, expired or already received.
  Json Receive(std::string_view account, PostKind kind, std::string_view post_id, std::int64_t now_ms);
  // Removes a user post of the account's; "404" when there is none.
  void DeleteUserPost(std::string_view account, std::string_view post_id);

 private:
  Database& db_;
};

// The reply of a receive: the item and the count the client grants.
Json GrantBody(std::int64_t item, std::int64_t count);

}  // namespace backend
