#pragma once
// Player skills.
// The file keeps Debuff in cell 25 and CheckType in cell 26; the row declares
// them the other way round; each field reads the cell listed with it.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define SKILL_DB_COLUMNS(C, F) \
  C(Id, 0, Int) C(SkilldisplayName, 1, Text) C(Cooltime, 2, Float) C(SkillDamage, 3, Int)        \
  C(Hit, 4, Float) C(DV, 5, Float) C(PV, 6, Float) C(Str, 7, Float) C(Dex, 8, Float)             \
  C(Int, 9, Float) C(Crit, 10, Float) C(Description, 11, Text) C(SkillType, 12, Text)            \
  C(SkillSubType, 13, Int) C(MainPower, 14, Float) C(PowerScale, 15, Float) C(AddSkill, 16, Int) \
  C(AllPassiveUp, 17, Int) C(RequiredHP, 18, Int) C(RequiredMP, 19, Int) C(Race, 20, Int)        \
  C(SkillSprite, 21, Text) C(EffectSprite, 22, Text) C(GMPower, 23, Float)                       \
  C(AttackCount, 24, Int) C(CheckType, 26, Text) C(Debuff, 25, Text) F(MonCount, 27, Int)
GAME_CSV_TABLE(SkillDB, "CSV/SKILLS", 28, SKILL_DB_COLUMNS);

}  // namespace game
