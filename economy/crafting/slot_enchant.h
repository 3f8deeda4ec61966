#pragma once
// Slot engraving: every gear slot carries two effects drawn from the
// engraving table, redrawn together for gold or fire. The effect ids live in
// SlotEnchantHolder, where the stats and the shell's load read them.
// SlotEnchant::Instance().
#include <array>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// One slot's row on the screen: its two effect ids and their names.
struct SlotEnchantSlot {
  std::array<int, 2> E{};
  std::array<engine::Text*, 2> Etext{};

  void ChangeSlot(int E1, int E2);
};

class SlotEnchant : public engine::SceneSingleton<SlotEnchant> {
 public:
  static constexpr double kLatchSeconds = 1.5;
  static constexpr int kUnlockLevel = 150;

  SlotEnchant();

  std::vector<int>& E1;
  std::vector<int>& E2;
  std::vector<int> skilllist;
  int nowEnchantPick = 0;
  bool CanChange = false;  // true blocks a redraw
  int GoldCost = 1000000;
  int FireCost = 100;

  std::vector<SlotEnchantSlot> Slots;
  engine::Widget* ChangePanel = nullptr;
  std::array<engine::Text*, 2> NameText{};
  std::array<engine::Text*, 2> DescText{};
  engine::Widget* LvPanel = nullptr;
  engine::Animator* ani = nullptr;

  void getSkill();
  void RefreshAll();
  void ShowSlotPanel(int slotsarraynum);
  // True pays gold, false fire.
  void ChangeEnchat(bool isfire);
  void OnChanged();
  void CheckSlotLv();

 private:
  void ShowEffects();
};

}  // namespace game
