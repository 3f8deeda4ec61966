#include "shell/main_scene_layout.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/game.h"
#include "platform/engine/widget.h"
#include "platform/engine/widget_tree.h"

namespace game {

namespace {

constexpr float kWidth = 480;
constexpr float kHeight = 800;
constexpr float kHudHeight = 150;
constexpr float kBattleTop = kHudHeight;
constexpr float kBattleHeight = 320;
constexpr float kMonsterHeight = 170;
constexpr float kContentTop = kBattleTop + kBattleHeight;
constexpr float kBottomHeight = 80;
constexpr float kBottomTop = kHeight - kBottomHeight;
constexpr float kContentHeight = kBottomTop - kContentTop;
constexpr float kSlotWidth = kWidth / 6;

// Panels that open on demand cover all but the menu bar, so the menu stays in
// reach to close one or switch to another.
constexpr engine::Rect kOverlay{0, 0, kWidth, kBottomTop};

// The menu buttons, left to right; each lives in the panel it opens, which
// therefore takes the overlay's place while the button keeps its own below.
constexpr std::array<std::string_view, 6> kMenuButtons = {
    "OpenInventory", "Bt_OpenSkillPanel", "Bt_OpenMap", "Button_OpenjobPanel", "Bt_OpenSpecPanel", "Bt_Dps"};

engine::Rect Slot(int i, float top, float height) {
  return {kSlotWidth * static_cast<float>(i), top, kSlotWidth, height};
}

engine::Rect MonsterSlot(int i) {
  constexpr float w = kWidth / 3;
  return {w * static_cast<float>(i), kBattleTop, w, kMonsterHeight};
}

// Where a top-level panel goes; none for a panel the screen has no place for,
// which then takes the overlay's place like the ones that open on demand.
std::optional<engine::Rect> RegionOf(std::string_view name) {
  if (name == "GameManagers") return main_scene_layout::Hud();
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i);
    if (name == "Monster" + n || name == "DamageTexts_Mon" + n) return MonsterSlot(i);
  }
  constexpr float player_top = kBattleTop + kMonsterHeight;
  constexpr float player_height = kBattleHeight - kMonsterHeight;
  const engine::Rect player{0, player_top, kWidth / 2, player_height};
  const engine::Rect controls{kWidth / 2, player_top, kWidth / 2, player_height};
  if (name == "PlayerVisualManager" || name == "DamageTexts_Player" || name == "SingleTexts_Player" ||
      name == "SingleBattle") {
    return player;
  }
  if (name == "NewBattleManager" || name == "BattleManager" || name == "BuffManager") return controls;
  if (name == "SingleTexts_Mon" || name == "BattleGathering") {
    return engine::Rect{0, kBattleTop, kWidth, kMonsterHeight};
  }
  // The content bar: where the player is, the quick and skill slots, the
  // slot sets, totem, passive and the story line.
  if (name == "LocateManager") return engine::Rect{0, kContentTop, kWidth, 50};
  for (int i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    if (name == "QuickSlot" + n) return Slot(i, kContentTop + 50, 70);
    if (name == "UsingSkillButton" + n) return Slot(i, kContentTop + 120, 60);
  }
  constexpr float tools_top = kContentTop + 180;
  constexpr float tools_height = kBottomTop - tools_top;
  if (name == "Quickslotmanager") return engine::Rect{0, tools_top, 160, tools_height};
  if (name == "TotemSystem") return engine::Rect{160, tools_top, 80, tools_height};
  if (name == "PassiveSystem") return engine::Rect{240, tools_top, 80, tools_height};
  if (name == "SendMessages") return engine::Rect{320, tools_top, 160, tools_height};
  return std::nullopt;
}

}  // namespace

namespace main_scene_layout {
engine::Rect Hud() {
  return {0, 0, kWidth, kHudHeight};
}
engine::Rect BattleView() {
  return {0, kBattleTop, kWidth, kBattleHeight};
}
engine::Rect ContentBar() {
  return {0, kContentTop, kWidth, kContentHeight};
}
engine::Rect BottomBar() {
  return {0, kBottomTop, kWidth, kBottomHeight};
}
}  // namespace main_scene_layout

void ApplyMainSceneLayout(engine::Game& game) {
  for (engine::Widget* root : game.Ui().Roots()) {
    root->SetRect(RegionOf(root->Name()).value_or(kOverlay));
  }
  // The overlay starts at the screen's corner, so the button's rect, relative
  // to it, is a screen rect too.
  for (std::size_t i = 0; i < kMenuButtons.size(); ++i) {
    if (engine::Widget* button = game.Ui().Find(kMenuButtons[i])) {
      button->SetRect(Slot(static_cast<int>(i), kBottomTop, kBottomHeight));
    }
  }
}

}  // namespace game
