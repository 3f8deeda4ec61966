/*
 * Fills both hooks on construction, so a cast can call them before anything else is installed.
 */
#include "player/skill_cast_hooks.h"

#include "combat/monsterslot.h"

namespace game {

namespace {
constexpr int kMagicDecreaseSlot = 13;
}  // namespace

SkillCastHooks::SkillCastHooks() {
  CheckPercentMagicItemSkill = [](float, int) {};
  Debuff_MagicDecrease = [](Monsterslot& slot, float time, float percent) {
    // A running debuff is neither extended nor replaced.
    if (slot.Debuff_Timer[kMagicDecreaseSlot] != 0) return;
    slot.Debuff_Timer[kMagicDecreaseSlot] = time;
    slot.Debuff_Count[kMagicDecreaseSlot] = percent;
  };
}

}  // namespace game
