/*
 * Builds the daily check-in calendar and the coupon screen and connects them to DailyRewardSystem
 * and CouponSystem. The builders store widget pointers in those systems and route clicks and typed
 * text back to them; claiming and redeeming are left to the systems. BuildRewardPanels has to come
 * before LayOutRewardPanels, which places widgets by the names given here.
 */
#include "economy/reward_panels_builder.h"

#include <string>

#include "economy/coupon_system.h"
#include "economy/crafting/panel_parts.h"
#include "economy/daily_reward_system.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "shell/backdrop.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

constexpr float kW = OverlayStack::kBody.width;
// Seven columns have six gaps of 4 between them. A body 464 wide, for instance, would give (464 -
// 24) / 7, about 62.9 per cell.
constexpr float kCellW = (kW - 6 * 4) / 7;
constexpr float kCellH = 96;
constexpr engine::Color kOpenMark{1.0F, 0.85F, 0.2F, 0.35F};
constexpr engine::Color kClaimedMark{0, 0, 0, 0.55F};

// Four rows of 96 + 4 make the grid 400 high, room for 7 * 4 = 28 tiles. A trailing * stands for
// the tile index, so one entry serves the same part in each tile.
constexpr engine::LayoutEntry kCheckIn[] = {
    At("DailyRewardInfo", {8, 4, 448, 32}, 14),
    engine::Grid("DailyTiles", {0, 40, kW, 4 * (kCellH + 4)}, 7, kCellH),
    Layered(At("DailyDay*", {2, 2, kCellW - 4, 20}, 11)),
    Layered(At("DailyIcon*", {8, 24, kCellW - 16, kCellW - 16})),
    Layered(At("DailyCount*", {2, kCellH - 22, kCellW - 4, 20}, 11)),
    Layered(At("DailyCanEarn*", {0, 0, kCellW, kCellH})),
    Layered(At("DailyEarned*", {0, 0, kCellW, kCellH})),
    Layered(At("DailyEarnedText*", {0, 36, kCellW, 24}, 12)),
};

constexpr engine::LayoutEntry kCoupon[] = {
    At("CouponLabel", {8, 8, 448, 32}, 15),
    At("CouponInput", {8, 48, 448, 52}),
    At("Bt_UseCoupon", {132, 112, 200, 56}, 16),
    At("CouponText", {8, 184, 448, 80}, 16),
};

void BuildCheckIn(engine::Game& game, DailyRewardSystem& days) {
  engine::Panel& root = panel_parts::AddRootPanel(game, days, "DailyRewardPanel");
  root.Add<engine::Text>("DailyRewardInfo", UiText("CheckInInfo"));
  engine::Panel& tiles = root.Add<engine::Panel>("DailyTiles");
  DailyRewardSystem* d = &days;
  // The slots must already be in DailyGiftItem_obj: its size decides how many tiles are made.
  for (std::size_t i = 0; i < days.DailyGiftItem_obj.size(); ++i) {
    const std::string at = std::to_string(i);
    DailyCheckSlot& slot = days.DailyGiftItem_obj[i];
    engine::Button& tile = tiles.Add<engine::Button>("Bt_DailyTile" + at);
    // Copied into the click handler, so each tile reports its own zero-based index.
    const int n = static_cast<int>(i);
    tile.AddOnClick([d, n] { d->bt_EarnItem(n); });
    slot.Button = &tile;
    slot.Day = &tile.Add<engine::Text>("DailyDay" + at);
    slot.ItemImage = &tile.Add<engine::Image>("DailyIcon" + at);
    slot.ItemHowmany = &tile.Add<engine::Text>("DailyCount" + at);
    engine::Image& open = tile.Add<engine::Image>("DailyCanEarn" + at);
    open.SetColor(kOpenMark);
    // Both marks cover the whole tile, which is the button itself, so they let taps through to it.
    open.SetPassesTaps(true);
    slot.Obj_CanEarn = &open;
    engine::Image& claimed = AddBackdrop(tile, "DailyEarned" + at, {}, kClaimedMark);
    claimed.SetPassesTaps(true);
    claimed.Add<engine::Text>("DailyEarnedText" + at, UiText("CheckInDone"));
    slot.Obj_Earned = &claimed;
    open.SetActive(false);
    claimed.SetActive(false);
  }
}

void BuildCoupon(engine::Game& game, CouponSystem& coupons) {
  engine::Panel& root = panel_parts::AddRootPanel(game, coupons, "CouponPanel");
  CouponSystem* c = &coupons;
  root.Add<engine::Text>("CouponLabel", UiText("CouponLabel"));
  coupons.CouponInput = &root.Add<engine::InputField>("CouponInput");
  coupons.CouponInput->SetPlaceholder(UiText("CouponHint"));
  // UseCoupon takes no argument: the typed code reaches the system here, when editing ends.
  coupons.CouponInput->AddOnEndEdit([c](const std::string& code) { c->WriteCoupon(code); });
  panel_parts::AddButton(root, "Bt_UseCoupon", "CouponUse", [c] { c->UseCoupon(); });
  coupons.CouponText = &root.Add<engine::Text>("CouponText");
}

}  // namespace

void BuildRewardPanels(engine::Game& game) {
  // Each panel depends on its own system alone, so a missing one does not keep the other from
  // being built.
  if (DailyRewardSystem* days = DailyRewardSystem::TryInstance()) BuildCheckIn(game, *days);
  if (CouponSystem* coupons = CouponSystem::TryInstance()) BuildCoupon(game, *coupons);
}

void LayOutRewardPanels(engine::Game& game) {
  panel_parts::Apply(game, "DailyRewardPanel", kCheckIn);
  panel_parts::Apply(game, "CouponPanel", kCoupon);
}

}  // namespace game
