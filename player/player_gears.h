#pragma once
// What the character wears: the item id in each of the 13 gear slots (slot
// = the item's ItemSecondType; 0 unused), the set id of each worn item and
// the worn avatar. A scene object of the main scene: PlayerGears::Instance().
#include <array>

#include "platform/engine/scene_singleton.h"

namespace game {

class PlayerGears : public engine::SceneSingleton<PlayerGears> {
 public:
  static constexpr int kSlots = 13;
  static constexpr int kMainWeapon = 1;
  static constexpr int kSubWeapon = 2;
  static constexpr int kGatheringTool = 12;

  std::array<int, kSlots> Gears{};      // item id per slot, 0 empty
  std::array<int, kSlots> Gears_Set{};  // SetID of the item per slot, 0 none
  int Avarta = 0;                       // worn avatar, 0 none

  // 0 for an index outside the slots.
  int GetGearID(int Index) const;
  int GearCount() const { return kSlots; }
  int GetGearSetID(int Index) const;
  int GetAvartaID() const { return Avarta; }
  std::array<int, kSlots>& GiveGearArray() { return Gears; }

  // Wears the item in the slot and rebuilds the set and engraving effects;
  // an index outside 1..12 changes nothing (false).
  bool AddGear(int index, int ItemID);
  // Empties the slot and rebuilds the effects.
  bool ResetGearIndex(int Index);
  // Empties every slot without rebuilding the effects (before a cloud load).
  void ResetEquip();
  // Wears the avatar (0 none) and shows it.
  void EquipAvarta(int AvartaID);

  static bool IsGearSlot(int index) { return index >= 1 && index < kSlots; }
};

}  // namespace game
