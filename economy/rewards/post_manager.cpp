/*
 * Fills the mailbox from the server and decides when the new-mail badge lights. Opening the
 * mailbox shows the panel, reads the post list and then the rank rewards, hands the rows to slots
 * through Refresh and writes the total found. The badge check runs apart from this: two background
 * reads share one flag, and a sequence looks at it after a wait. Text fields that cannot be read
 * become empty strings, and the slot decides whether the post can be shown.
 */
#include "economy/rewards/post_manager.h"

#include <string>

#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"

namespace game {
namespace {

std::string TextOf(const backend::Json& post, std::string_view name) {
  return backend::ReadText(post, name).value_or("");
}

// The item id of an operator post: "Id", or "itemid" in older posts.
std::string AdminItemId(const backend::Json& post, bool olderItemKey) {
  const backend::Json* item = backend::ReadMap(post, "item");
  if (item == nullptr) return "";
  if (auto id = backend::ReadText(backend::Field(*item, "Id"))) return *id;
  return olderItemKey ? backend::ReadText(backend::Field(*item, "itemid")).value_or("") : "";
}

// A number sent as text or as a number.
std::string TextOrNumber(const backend::Json* value) {
  if (auto text = backend::ReadText(value)) return *text;
  return backend::ReadNumberText(value).value_or("");
}

std::string CountText(const backend::Json& post) {
  return backend::ReadNumberText(backend::Field(post, "itemCount")).value_or("0");
}

// Answers a reference, so body must outlive its use; the static empty array lets callers loop over
// a missing or mistyped list without a check.
const backend::Json& ListOf(const backend::Json& body, std::string_view name) {
  static const backend::Json kEmpty = backend::Json::array();
  auto it = body.find(name);
  return it != body.end() && it->is_array() ? *it : kEmpty;
}

}  // namespace

void PostManager::CheckPostCR() {
  if (mailWaiting_) *mailWaiting_ = false;  // a reply of an earlier check no longer counts
  // Each check has its own flag, shared by both callbacks and the sequence, so a late reply to an
  // earlier check writes only to the old flag.
  auto waiting = std::make_shared<bool>(false);
  mailWaiting_ = waiting;
  if (PostNew != nullptr) PostNew->SetActive(false);
  engine::Game& game = GetGame();
  backend::BackendClient* client = &BackendLink::Client(game);
  BackendLink::Async(game).Run([client] { return client->GetPostList(); },
                               [waiting](const backend::Reply& reply) {
                                 // From this list only operator posts light the badge; posts from
                                 // other players do not.
                                 if (reply.success && !ListOf(reply.body, "fromAdmin").empty()) *waiting = true;
                               });
  BackendLink::Async(game).Run([client] { return client->GetRankRewardList(); },
                               [waiting](const backend::Reply& reply) {
                                 if (reply.success && !reply.Rows().empty()) *waiting = true;
                               });
  StartSequence(WaitAndShowBadge(waiting));
}

engine::Sequence PostManager::WaitAndShowBadge(std::shared_ptr<bool> waiting) {
  co_await engine::Wait(kBadgeWait);
  // The pointer comparison stops the sequence of an earlier check from lighting the badge for a
  // newer one.
  if (*waiting && waiting == mailWaiting_ && PostNew != nullptr) PostNew->SetActive(true);
}

void PostManager::OpenPost() {
  if (Panel != nullptr) Panel->SetActive(true);
  ShowPostList();
}

// Posts beyond the last slot are counted but not drawn: with 30 slots, 35 posts draw 30 and answer
// 35. A post that Refresh rejects still uses up its slot and is counted.
std::size_t PostManager::ShowPosts(const backend::Json& body, bool olderItemKey) {
  for (auto& slot : PostSlots) slot->Hide();
  std::size_t at = 0;
  std::size_t read = 0;
  const auto show = [&](const backend::Json& post, const std::string& item, const std::string& count,
                        std::string_view type) {
    ++read;
    if (at >= PostSlots.size()) return;
    PostSlots[at++]->Refresh(TextOf(post, "title"), TextOf(post, "expirationDate"), item, count,
                             TextOf(post, "inDate"), TextOf(post, "content"), type);
  };
  for (const backend::Json& post : ListOf(body, "fromAdmin")) {
    show(post, AdminItemId(post, olderItemKey), CountText(post), "Admin");
  }
  for (const backend::Json& post : ListOf(body, "fromUser")) {
    // A user post carries its item as a bare number and is listed as one piece.
    show(post, backend::ReadNumberText(backend::Field(post, "item")).value_or(""), "1", "User");
  }
  return read;
}

// The two reads are independent: one that fails leaves its slots as they were and adds nothing to
// the count.
void PostManager::ShowPostList() {
  std::size_t count = 0;
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply posts = AskPostServer([&] { return client.GetPostList(); });
  if (posts.success) count += ShowPosts(posts.body, true);
  const backend::Reply rewards = AskPostServer([&] { return client.GetRankRewardList(); });
  if (rewards.success) {
    for (auto& slot : RankPost) slot->Hide();
    std::size_t at = 0;
    for (const backend::Json& row : rewards.Rows()) {
      ++count;
      // Rewards without a slot must still be counted, so the loop goes on: 12 rewards on 10 slots
      // add 12.
      if (at >= RankPost.size()) continue;
      const backend::Json* item = backend::ReadMap(row, "item");
      const std::string id = item == nullptr ? "" : TextOrNumber(backend::Field(*item, "itemid"));
      RankPost[at++]->Refresh(TextOf(row, "title"), TextOf(row, "expirationDate"), id,
                              TextOrNumber(backend::Field(row, "itemCount")), TextOf(row, "inDate"), "", "Rank");
    }
  }
  if (PostCount != nullptr) PostCount->SetText(std::to_string(count) + "개 수령가능");
}

void PostManager::ShowPostList_NEW() {
  backend::BackendClient& client = BackendLink::Client(GetGame());
  const backend::Reply posts = AskPostServer([&] { return client.GetPostList(); });
  if (!posts.success) return;
  const std::size_t count = ShowPosts(posts.body, false);
  if (PostCount != nullptr) PostCount->SetText(std::to_string(count) + "개 수령가능");
}

}  // namespace game
