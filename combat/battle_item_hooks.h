#pragma once
// The equipment and monster skill effects that a fight calls at fixed moments
// (BattleItemManager), until the effect engine is built. The defaults change
// nothing: damage passes through unchanged and no effect fires. The effect
// engine installs its calls (game.Service<BattleItemHooks>().CheckHitItem = ...).
#include <functional>
#include <string>

namespace game {

struct BattleItemHooks {
  // At every spawn, after the monsters are built: battle-time item bonuses rebuilt.
  std::function<void()> CheckItemEffectOnce = [] {};
  // The player's outgoing damage with the weapon effects applied.
  std::function<float(float dmg, const std::string& type, int target)> CheckTotalDamage =
      [](float dmg, const std::string&, int) { return dmg; };
  // After every player hit / every critical player hit.
  std::function<void(int target)> CheckPercentAttackItemSkills = [](int) {};
  std::function<void(int target)> CheckPercentAttackCritItemSkills = [](int) {};
  // The player was hit (with the player's current target).
  std::function<void(int target)> CheckHitItem = [](int) {};
  // The damage the player takes after the mana shield.
  std::function<float(float damage)> MonTotalAttack = [](float damage) { return damage; };
  // One skill row applied (a monster's skills after its landed attack: isPlayer true, slot 0).
  std::function<void(int skill, bool isPlayer, int target)> SkillAttacks = [](int, bool, int) {};
};

}  // namespace game
