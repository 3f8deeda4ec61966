#pragma once
// Every monster, boss, raid part and gathering node.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define MON_DB_COLUMNS(C, F) \
  C(Id, 0) C(ItemName, 1) C(DisplayName_KOR, 2) C(DisplayName_ENG, 3) C(Lv, 4) C(Title_KOR, 5)  \
  C(Title_ENG, 6) C(TitleEffect, 7) C(Rare, 8) C(Race, 9) C(Elemental, 10) C(MonSprite, 11)     \
  C(DD, 12) C(HIT, 13) C(DV, 14) C(PV, 15) C(Description_KOR, 16) C(Description_ENG, 17)        \
  C(DescriptionName, 18) C(Skill1, 19) C(Skill2, 20) C(Skill3, 21) C(Skill4, 22) C(Skill5, 23)  \
  C(Exp, 24) C(DropID, 25) C(Crit, 26) C(HP, 27) C(MP, 28) C(AttackEffect, 29)                  \
  F(ArmorResist, 30) F(AttackSpeed, 31) F(DotResist, 32) F(MagicResist, 33) F(AtkResist, 34)
GAME_CSV_TABLE(MonDB, "CSV/MonsterDatabase", 35, MON_DB_COLUMNS);

}  // namespace game
