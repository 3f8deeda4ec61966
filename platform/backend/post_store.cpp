#include "platform/backend/post_store.h"

#include "platform/backend/reply.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

std::string_view KindText(PostKind kind) { return kind == PostKind::kAdmin ? "admin" : "user"; }

std::string DateText(std::int64_t unix_ms) {
  return FormatUtc(TimePoint{} + std::chrono::milliseconds(unix_ms));
}

// The posts an account may see: addressed to it or to all, not expired.
constexpr const char* kVisible =
    "kind = ?1 AND (addressee = ?2 OR addressee IS NULL) AND expires_at > ?3";
// An operator post leaves the list once received; a user post stays until deleted.
constexpr const char* kNotReceived =
    " AND NOT EXISTS(SELECT 1 FROM post_receipts r WHERE r.post_id = posts.post_id AND r.account = ?2)";

}  // namespace

Json GrantBody(std::int64_t item, std::int64_t count) {
  Json id = Json::object();
  id["itemid"] = WrapNumber(item);
  Json body = Json::object();
  body["item"] = WrapMap(std::move(id));
  body["itemCount"] = WrapNumber(count);
  return body;
}

void PostStore::Add(std::string_view post_id, const NewPost& post, std::int64_t now_ms) {
  auto stmt = db_.Prepare(
      "INSERT INTO posts(post_id, kind, addressee, sender, title, content, item, item_count, created_at, "
      "expires_at) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
  stmt.Bind(1, post_id).Bind(2, KindText(post.kind)).BindOptional(3, post.addressee).BindOptional(4, post.sender);
  stmt.Bind(5, post.title).BindOptional(6, post.content).Bind(7, post.item).Bind(8, post.count);
  stmt.Bind(9, now_ms).Bind(10, post.expires_ms).Run();
}

Json PostStore::List(std::string_view account, std::int64_t now_ms) {
  Json body = Json::object();
  for (PostKind kind : {PostKind::kAdmin, PostKind::kUser}) {
    Json list = Json::array();
    auto stmt = db_.Prepare(std::string("SELECT post_id, title, content, item, item_count, expires_at FROM posts WHERE ") +
                            kVisible + (kind == PostKind::kAdmin ? kNotReceived : "") +
                            " ORDER BY created_at, post_id");
    stmt.Bind(1, KindText(kind)).Bind(2, account).Bind(3, now_ms);
    while (stmt.Step()) {
      Json post = Json::object();
      post["inDate"] = WrapText(stmt.Text(0));
      post["title"] = WrapText(stmt.Text(1));
      if (auto content = stmt.OptionalText(2)) post["content"] = WrapText(*content);
      post["expirationDate"] = WrapText(DateText(stmt.Int(5)));
      if (kind == PostKind::kAdmin) {
        Json item = Json::object();
        item["Id"] = WrapText(std::to_string(stmt.Int(3)));
        post["item"] = WrapMap(std::move(item));
        post["itemCount"] = WrapNumber(stmt.Int(4));
      } else {
        post["item"] = WrapNumber(stmt.Int(3));
      }
      list.push_back(std::move(post));
    }
    body[kind == PostKind::kAdmin ? "fromAdmin" : "fromUser"] = std::move(list);
  }
  return body;
}

std::vector<WaitingPost> PostStore::Waiting(std::string_view account, std::int64_t now_ms) {
  std::vector<WaitingPost> out;
  for (PostKind kind : {PostKind::kAdmin, PostKind::kUser}) {
    auto stmt = db_.Prepare(std::string("SELECT post_id, title, item, item_count, expires_at, addressee IS NULL "
                                        "FROM posts WHERE ") +
                            kVisible + kNotReceived + " ORDER BY created_at, post_id");
    stmt.Bind(1, KindText(kind)).Bind(2, account).Bind(3, now_ms);
    while (stmt.Step()) {
      out.push_back({stmt.Text(0), kind, stmt.Text(1), stmt.Int(2), stmt.Int(3), stmt.Int(4), stmt.Int(5) != 0});
    }
  }
  return out;
}

Json PostStore::Receive(std::string_view account, PostKind kind, std::string_view post_id, std::int64_t now_ms) {
  auto stmt = db_.Prepare(std::string("SELECT item, item_count FROM posts WHERE post_id = ?4 AND ") + kVisible);
  stmt.Bind(1, KindText(kind)).Bind(2, account).Bind(3, now_ms).Bind(4, post_id);
  // Another's post answers as a missing one: nothing tells that it exists.
  if (!stmt.Step()) throw ServiceError("404", errors::kNotFound, "no such post waiting");
  Json body = GrantBody(stmt.Int(0), stmt.Int(1));
  auto receipt = db_.Prepare(
      "INSERT INTO post_receipts(post_id, account, received_at) VALUES(?1, ?2, ?3) ON CONFLICT DO NOTHING");
  receipt.Bind(1, post_id).Bind(2, account).Bind(3, now_ms).Run();
  if (db_.Changes() == 0) throw ServiceError("404", errors::kNotFound, "the post was received already");
  return body;
}

void PostStore::DeleteUserPost(std::string_view account, std::string_view post_id) {
  auto receipts = db_.Prepare(
      "DELETE FROM post_receipts WHERE post_id IN (SELECT post_id FROM posts WHERE post_id = ?1 AND kind = 'user' "
      "AND addressee = ?2)");
  receipts.Bind(1, post_id).Bind(2, account).Run();
  auto stmt = db_.Prepare("DELETE FROM posts WHERE post_id = ?1 AND kind = 'user' AND addressee = ?2");
  stmt.Bind(1, post_id).Bind(2, account).Run();
  if (db_.Changes() == 0) throw ServiceError("404", errors::kNotFound, "no such post");
}

}  // namespace backend
