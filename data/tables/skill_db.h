#pragma once
// Player skills.
// The file keeps Debuff in cell 25 and CheckType in cell 26; the row declares
// them the other way round; each field reads the cell listed with it.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define SKILL_DB_COLUMNS(C, F) \
  C(Id, 0) C(SkilldisplayName, 1) C(Cooltime, 2) C(SkillDamage, 3) C(Hit, 4) C(DV, 5) C(PV, 6)  \
  C(Str, 7) C(Dex, 8) C(Int, 9) C(Crit, 10) C(Description, 11) C(SkillType, 12)                 \
  C(SkillSubType, 13) C(MainPower, 14) C(PowerScale, 15) C(AddSkill, 16) C(AllPassiveUp, 17)    \
  C(RequiredHP, 18) C(RequiredMP, 19) C(Race, 20) C(SkillSprite, 21) C(EffectSprite, 22)        \
  C(GMPower, 23) C(AttackCount, 24) C(CheckType, 26) C(Debuff, 25) F(MonCount, 27)
GAME_CSV_TABLE(SkillDB, "CSV/SKILLS", 28, SKILL_DB_COLUMNS);

}  // namespace game
