#pragma once
// The effect engine of the skills that equipment carries (set effects and
// slot engravings) and of the skills monsters carry: both are rows of the
// item and monster skill table. The fight calls its hooks at fixed moments
// (spawn, every player hit, critical hits, magic skills, the player being
// hit); each reads the equipment's effect lists, rolls the row's chance and
// applies the row by its sub-type.
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/scene_singleton.h"

namespace game {

class Monsterslot;
struct MonItemSkillDBRow;

class BattleItemManager : public engine::SceneSingleton<BattleItemManager> {
 public:
  // Element 0 counts the calls of the sub-type "3타공격력" (one counter for
  // all its rows, for the life of the scene).
  std::array<int, 1> AttackCounter{};

  void CheckItemEffectOnce();
  void ResetAllBuff();
  float CheckTotalDamage(float Dmg, const std::string& type, int Target);
  void CheckPercentAttackItemSkills(int TargetNum);
  void CheckPercentAttackCritItemSkills(int TargetNum);
  void SkillAttack_crit(int MonSkillID, int Target);
  void SkillAttacks(int MonSkillID, bool isPlayer, int MonTargetNum);
  void SkillBuff(int MonSkillID);
  void CheckPercentMagicItemSkill(float Dmg, int Target);
  void SkillMagicAttack_plus(int MonSkillID, float Dmg, int Target);
  void CheckHitItem(int Target);
  void CheckBuffCount(int SkillID, bool isPlayer, int Target);
  float MonTotalAttack(float Damage);

  // Installs the engine on the fight's hooks.
  static void InstallHooks(engine::Game& game);

 private:
  int Roll();
};

}  // namespace game
