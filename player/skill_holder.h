#pragma once
// The owned and equipped skills as the saves, the cloud row and the stat
// formula read them (game.Service<SkillHolder>()). The skill bag (Skill)
// works on these very lists, so every reader sees the bag's state.
#include <vector>

namespace game {

struct SkillHolder {
  static constexpr int kEquipSlots = 9;
  static constexpr int kDefaultUseMax = 6;
  std::vector<int> InventorySkills;                                  // owned, not in use
  std::vector<int> Equip_Skills = std::vector<int>(kEquipSlots, 0);  // 0 = empty slot
  int skillusemax = kDefaultUseMax;  // equip cells in use: 6, or 9 in spec mode 3
};

}  // namespace game
