#pragma once
// The guild passive bonus of a slot (GuildSkill.GetSkillstat): 0 attack,
// 1 defence, 2 experience, 3 drop, 4 attack speed, 5 critical chance,
// 6 health, 7 mana. 0 for every slot until the guild skills install theirs
// (game.Service<GuildSkillBonus>().GetSkillstat = ...).
#include <functional>

namespace game {

struct GuildSkillBonus {
  std::function<float(int num)> GetSkillstat = [](int) { return 0.0F; };
};

}  // namespace game
