#pragma once
// The mailbox: operator posts, posts from other players and rank rewards
// waiting on the server, claimed one by one; and the new-mail badge on the
// bag button, which the bag window's opening refreshes. The server keeps all
// mail; nothing about posts is stored here.
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/post_slot.h"
#include "platform/backend/json.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class PostManager : public engine::SceneSingleton<PostManager> {
 public:
  static constexpr std::size_t kPostSlots = 30;
  static constexpr std::size_t kRankSlots = 10;
  static constexpr double kBadgeWait = 1.0;

  std::vector<std::unique_ptr<PostSlot>> PostSlots;  // operator, then user posts
  std::vector<std::unique_ptr<PostSlot>> RankPost;
  engine::Widget* Panel = nullptr;
  engine::Text* PostCount = nullptr;
  engine::Image* PostNew = nullptr;

  // Reads both lists in the background; the badge shows a second later when
  // operator mail or a rank reward waits.
  void CheckPostCR();
  // Opens the mailbox with every kind of mail.
  void OpenPost();
  void ShowPostList();
  // The same without rank rewards; a failed read changes nothing.
  void ShowPostList_NEW();

 private:
  engine::Sequence WaitAndShowBadge(std::shared_ptr<bool> waiting);
  // Fills the operator and user slots from a list; answers how many posts it held.
  std::size_t ShowPosts(const backend::Json& body, bool olderItemKey);
  std::shared_ptr<bool> mailWaiting_;
};

}  // namespace game
