#pragma once
// Set, engraving and monster skill effects; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define MON_ITEM_SKILL_DB_COLUMNS(C, F) \
  C(Id, 0, Int) C(SkilldisplayName, 1, Text) C(Num, 2, Int) C(SkillDamage, 3, Int)           \
  C(DamagePercent, 4, Int) C(StrPercent, 5, Float) C(DexPercent, 6, Float)                   \
  C(IntPercent, 7, Float) C(Hit, 8, Int) C(Description, 9, Text) C(SkillType, 10, Text)      \
  C(SkillSubType, 11, Text) C(RequiredHP, 12, Int) C(RequiredMP, 13, Int)                    \
  C(SkillSprite, 14, Text) C(EffectSprite, 15, Text) C(AttackCount, 16, Int)                 \
  C(HPperTurn, 17, Int) C(MPperTurn, 18, Int) C(Setname, 19, Text) C(Crit, 20, Float)        \
  C(Str, 21, Float) C(Dex, 22, Float) C(Int, 23, Float) C(AttackSpeed, 24, Float)            \
  C(GatherSpeed, 25, Float) C(HealthUp, 26, Float) C(ManaUp, 27, Float) C(HitUp, 28, Float)  \
  C(DodgeUp, 29, Float) C(SkillDmg, 30, Float) C(PhysicDmg, 31, Float) C(CritDmg, 32, Float) \
  C(AtkP, 33, Float) C(EXPP, 34, Float) C(DotDmg, 35, Float) F(MaxCriDmg, 36, Float)         \
  F(MaxAttackSpeed, 37, Float)
GAME_CSV_TABLE(MonItemSkillDB, "CSV/MonItemSkills", 38, MON_ITEM_SKILL_DB_COLUMNS);

}  // namespace game
