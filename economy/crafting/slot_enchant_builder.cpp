/*
 * Builds the slot engraving screen in two steps: BuildSlotEnchant creates the widgets and stores
 * pointers to them in the SlotEnchant object, then LayOutSlotEnchant places them by name from the
 * two tables. Clicks go straight to SlotEnchant's methods through a captured pointer. The load
 * reaches the same object through two hooks in StartUpSeams, so it needs no knowledge of the
 * screen.
 */
#include "economy/crafting/slot_enchant_builder.h"

#include <string>

#include "economy/crafting/panel_parts.h"
#include "economy/crafting/slot_enchant.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "shell/overlay_stack.h"
#include "shell/start_up_seams.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using panel_parts::AddButton;

constexpr int kSlots = 13;
// The 24 units are three gaps of 8: left edge, between the two buttons, and right edge. The second
// button therefore starts at 16 + kHalf.
constexpr float kHalf = (OverlayStack::kBody.width - 24) / 2;

// Names here must match those given in BuildSlotEnchant; a starred name covers the numbered
// widgets of the rows. The 13 rows take 13 * 46 = 598 units, and the lock's 464 by 648 area covers
// them all.
constexpr engine::LayoutEntry kScreen[] = {
    engine::List("SlotEnchantRows", {8, 8, 448, kSlots * 46}, 42),
    At("Bt_SlotEnchantSlot*", {0, 0, 96, 42}, 14),
    At("SlotEffectFirst*", {100, 0, 170, 42}, 13),
    At("SlotEffectSecond*", {274, 0, 174, 42}, 13),
    Layered(At("SlotEnchantLock", {0, 0, 464, 648})),
    Layered(At("SlotEnchantLockShade", {0, 0, 464, 648})),
    Layered(At("SlotEnchantLockText", {8, 280, 448, 60}, 18)),
};

constexpr engine::LayoutEntry kChange[] = {
    At("SlotEnchantEffectName0", {8, 8, 448, 40}, 18),
    At("SlotEnchantEffectDesc0", {8, 52, 448, 80}, 14),
    At("SlotEnchantEffectName1", {8, 140, 448, 40}, 18),
    At("SlotEnchantEffectDesc1", {8, 184, 448, 80}, 14),
    At("Bt_SlotEnchantGold", {8, 280, kHalf, 64}, 16),
    At("Bt_SlotEnchantFire", {16 + kHalf, 280, kHalf, 64}, 16),
};

}  // namespace

void BuildSlotEnchant(engine::Game& game) {
  SlotEnchant& e = game.Create<SlotEnchant>("SlotEnchant");
  SlotEnchant* s = &e;
  engine::Panel& screen = panel_parts::AddRootPanel(game, e, "SlotEnchantPanel");
  engine::Panel& rows = screen.Add<engine::Panel>("SlotEnchantRows");
  // Sized once before the loop, because growing the vector later would invalidate the slot
  // references taken from it.
  e.Slots.resize(kSlots);
  for (int i = 0; i < kSlots; ++i) {
    const std::string n = std::to_string(i);
    engine::Panel& row = rows.Add<engine::Panel>("SlotEnchantRow" + n);
    engine::Button& pick = row.Add<engine::Button>("Bt_SlotEnchantSlot" + n,
                                                   UiText("EngravingSlot") + " " + std::to_string(i + 1));
    pick.AddOnClick([s, i] { s->ShowSlotPanel(i); });
    SlotEnchantSlot& slot = e.Slots[static_cast<std::size_t>(i)];
    slot.Etext[0] = &row.Add<engine::Text>("SlotEffectFirst" + n);
    slot.Etext[1] = &row.Add<engine::Text>("SlotEffectSecond" + n);
    // Needs both Etext pointers set first; the row starts out with effect ids 0 and 0.
    slot.ChangeSlot(0, 0);
  }
  engine::Panel& lock = screen.Add<engine::Panel>("SlotEnchantLock");
  lock.Add<engine::Image>("SlotEnchantLockShade").SetColor(engine::Color{0, 0, 0, 0.85F});
  lock.Add<engine::Text>("SlotEnchantLockText", UiText("SlotEnchantLocked"));
  e.LvPanel = &lock;
  e.ani = &screen.Add<engine::Animator>("SlotEnchantAni");

  engine::Panel& change = panel_parts::AddRootPanel(game, e, "SlotEnchantChangePanel");
  e.ChangePanel = &change;
  for (std::size_t k = 0; k < e.NameText.size(); ++k) {
    e.NameText[k] = &change.Add<engine::Text>("SlotEnchantEffectName" + std::to_string(k));
    e.DescText[k] = &change.Add<engine::Text>("SlotEnchantEffectDesc" + std::to_string(k));
  }
  AddButton(change, "Bt_SlotEnchantGold", "SlotEnchantGold", [s] { s->ChangeEnchat(true); });
  AddButton(change, "Bt_SlotEnchantFire", "SlotEnchantFire", [s] { s->ChangeEnchat(false); });

  // The menu's button; opening the screen checks the level lock.
  AddButton(screen, "Bt_OpenSlotEnchant", "SlotEnchant", [s] { s->CheckSlotLv(); });

  StartUpSeams& seams = game.Service<StartUpSeams>();
  // The hooks look the object up at call time instead of capturing it, so a call made while no
  // SlotEnchant exists does nothing.
  seams.SlotEnchantGetSkill = [] {
    if (SlotEnchant* engraving = SlotEnchant::TryInstance()) engraving->getSkill();
  };
  seams.SlotEnchantRefreshAll = [] {
    if (SlotEnchant* engraving = SlotEnchant::TryInstance()) engraving->RefreshAll();
  };
}

void LayOutSlotEnchant(engine::Game& game) {
  panel_parts::Apply(game, "SlotEnchantPanel", kScreen);
  panel_parts::Apply(game, "SlotEnchantChangePanel", kChange);
}

}  // namespace game
