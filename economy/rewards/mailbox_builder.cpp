/*
 * Creates the PostManager, its mailbox panel with a fixed number of slots, and the ways into it
 * from the bag. Slots are built hidden and stored in PostSlots and RankPost, and a slot's collect
 * button calls Claim on it. BuildMailbox looks up the bag window and the bag button by name, so
 * those have to exist first to get the mailbox button and the badge. LayOutMailbox places the
 * finished panel, also by name.
 */
#include "economy/rewards/mailbox_builder.h"

#include <memory>
#include <string>

#include "economy/item_panel_seam.h"
#include "economy/rewards/post_manager.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

// Slot n of the list (posts first, then rank rewards): "PostSlot<n>" and its
// parts "PostTitle<n>", "PostIcon<n>"... so one layout entry covers them all.
std::unique_ptr<PostSlot> AddSlot(engine::Widget& list, std::size_t n) {
  const std::string at = std::to_string(n);
  auto slot = std::make_unique<PostSlot>();
  // The click handler keeps this plain pointer. Moving the unique_ptr does not move the slot, so
  // the pointer holds as long as the manager keeps the slot.
  PostSlot* s = slot.get();
  engine::Panel& line = list.Add<engine::Panel>("PostSlot" + at);
  s->root = &line;
  s->PostTitleText = &line.Add<engine::Text>("PostTitle" + at);
  s->PostItemImage = &line.Add<engine::Image>("PostIcon" + at);
  s->PostItemFrame = &line.Add<engine::Image>("PostFrame" + at);
  s->PostItemHowmanyText = &line.Add<engine::Text>("PostNumber" + at);
  s->ItemHowmanyText = &line.Add<engine::Text>("PostItem" + at);
  s->Info = &line.Add<engine::Text>("PostInfo" + at);
  s->PostItemExpireTimeText = &line.Add<engine::Text>("PostExpire" + at);
  line.Add<engine::Button>("Bt_GetPost" + at, UiText("Collect")).AddOnClick([s] { s->Claim(); });
  line.SetActive(false);
  return slot;
}

constexpr float kBodyW = OverlayStack::kBody.width;
constexpr float kBodyH = OverlayStack::kBody.height;
constexpr float kSlotH = 112;

// The parts of a slot fit its height of 112. The number lies in the icon's lower right corner: 36
// + 36 = 72 matches 8 + 64 across, and 80 + 20 = 100 matches 36 + 64 down.
constexpr engine::LayoutEntry kMailbox[] = {
    At("PostCountText", {8, 8, 200, 40}, 16),
    At("Bt_PostOnly", {232, 8, 108, 40}, 14),
    At("Bt_RefreshPost", {348, 8, 108, 40}, 14),
    engine::List("PostScroll", {0, 56, kBodyW, kBodyH - 56}, kSlotH),
    At("PostTitle*", {8, 4, 448, 28}, 16),
    At("PostIcon*", {8, 36, 64, 64}),
    Layered(At("PostFrame*", {8, 36, 64, 64})),
    Layered(At("PostNumber*", {36, 80, 36, 20}, 12)),
    At("PostItem*", {80, 36, 264, 24}, 13),
    At("PostInfo*", {80, 60, 264, 22}, 12),
    At("PostExpire*", {80, 84, 264, 22}, 12),
    At("Bt_GetPost*", {352, 44, 104, 52}, 15),
};

}  // namespace

void BuildMailbox(engine::Game& game) {
  PostManager& mail = game.Create<PostManager>("PostManager");
  PostManager* m = &mail;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(m, "PostPanel");
  mail.Panel = &root;
  mail.PostCount = &root.Add<engine::Text>("PostCountText");
  root.Add<engine::Button>("Bt_PostOnly", UiText("PostOnly")).AddOnClick([m] { m->ShowPostList_NEW(); });
  root.Add<engine::Button>("Bt_RefreshPost", UiText("PostRefresh")).AddOnClick([m] { m->ShowPostList(); });
  auto& scroll = root.Add<engine::ScrollView>("PostScroll");
  for (std::size_t i = 0; i < PostManager::kPostSlots; ++i) mail.PostSlots.push_back(AddSlot(scroll.Content(), i));
  for (std::size_t i = 0; i < PostManager::kRankSlots; ++i) {
    // Numbering goes on after the posts, so the first rank slot takes the number kPostSlots and no
    // widget name occurs twice in the list.
    mail.RankPost.push_back(AddSlot(scroll.Content(), PostManager::kPostSlots + i));
  }
  root.SetActive(false);

  // The bag window opens the mailbox; the bag button wears the badge.
  if (engine::Widget* bag = game.Ui().Find("InventoryManager")) {
    bag->Add<engine::Button>("Bt_OpenPost", UiText("Mailbox")).AddOnClick([m] { m->OpenPost(); });
  }
  // Without the bag button PostNew is left as it was, and the rest of the mailbox is still built.
  if (auto* bagButton = game.Ui().Find<engine::Button>("OpenInventory")) {
    mail.PostNew = &bagButton->Add<engine::Image>("PostNew");
    mail.PostNew->SetSprite(std::string("UI/PostNew"));
    mail.PostNew->SetActive(false);
  }
  // The manager is looked up at each call instead of being captured, so the seam can outlive it
  // and the call then does nothing.
  game.Service<ItemPanelSeam>().CheckPostCR = [] {
    if (PostManager* post = PostManager::TryInstance()) post->CheckPostCR();
  };
}

void LayOutMailbox(engine::Game& game) {
  if (engine::Widget* w = game.Ui().Find("PostPanel")) engine::ApplyLayout(*w, kMailbox, kBodyW, kBodyH);
}

}  // namespace game
