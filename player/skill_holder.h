#pragma once
// The owned and equipped skills, as the saves and the stat formula read them,
// until the skill bag owns them (Skill.InventorySkills and Skill.Equip_Skills;
// game.Service<SkillHolder>()).
#include <vector>

namespace game {

struct SkillHolder {
  static constexpr int kEquipSlots = 9;
  std::vector<int> InventorySkills;                             // owned, not in use
  std::vector<int> Equip_Skills = std::vector<int>(kEquipSlots, 0);  // 0 = empty slot
};

}  // namespace game
