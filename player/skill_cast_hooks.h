#pragma once
// The two effects a battle skill asks of the combat effects: the magic
// follow-ups of the equipment (BattleItemManager.CheckPercentMagicItemSkill)
// and the magic-resist cut on a monster slot (Monsterslot.Debuff_MagicDecrease).
// A game service; the effect engine installs its own calls over the defaults
// (game.Service<SkillCastHooks>().CheckPercentMagicItemSkill = ...).
#include <functional>

namespace game {

class Monsterslot;

struct SkillCastHooks {
  // Default: no follow-up.
  std::function<void(float Dmg, int Target)> CheckPercentMagicItemSkill;
  // Default: the timed setter of status slot 13: only an idle slot takes it;
  // the timer gets `time` ticks and the count the resist cut.
  std::function<void(Monsterslot& slot, float time, float percent)> Debuff_MagicDecrease;

  SkillCastHooks();
};

}  // namespace game
