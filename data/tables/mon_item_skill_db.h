#pragma once
// Set, engraving and monster skill effects; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define MON_ITEM_SKILL_DB_COLUMNS(C, F) \
  C(Id, 0) C(SkilldisplayName, 1) C(Num, 2) C(SkillDamage, 3) C(DamagePercent, 4)              \
  C(StrPercent, 5) C(DexPercent, 6) C(IntPercent, 7) C(Hit, 8) C(Description, 9)               \
  C(SkillType, 10) C(SkillSubType, 11) C(RequiredHP, 12) C(RequiredMP, 13) C(SkillSprite, 14)  \
  C(EffectSprite, 15) C(AttackCount, 16) C(HPperTurn, 17) C(MPperTurn, 18) C(Setname, 19)      \
  C(Crit, 20) C(Str, 21) C(Dex, 22) C(Int, 23) C(AttackSpeed, 24) C(GatherSpeed, 25)           \
  C(HealthUp, 26) C(ManaUp, 27) C(HitUp, 28) C(DodgeUp, 29) C(SkillDmg, 30) C(PhysicDmg, 31)   \
  C(CritDmg, 32) C(AtkP, 33) C(EXPP, 34) C(DotDmg, 35) F(MaxCriDmg, 36) F(MaxAttackSpeed, 37)
GAME_CSV_TABLE(MonItemSkillDB, "CSV/MonItemSkills", 38, MON_ITEM_SKILL_DB_COLUMNS);

}  // namespace game
