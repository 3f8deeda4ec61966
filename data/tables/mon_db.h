#pragma once
// Every monster, boss, raid part and gathering node.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define MON_DB_COLUMNS(C, F) \
  C(Id, 0, Int) C(ItemName, 1, Text) C(DisplayName_KOR, 2, Text) C(DisplayName_ENG, 3, Text)  \
  C(Lv, 4, Int) C(Title_KOR, 5, Text) C(Title_ENG, 6, Text) C(TitleEffect, 7, Int)            \
  C(Rare, 8, Int) C(Race, 9, Int) C(Elemental, 10, Int) C(MonSprite, 11, Text) C(DD, 12, Int) \
  C(HIT, 13, Int) C(DV, 14, Int) C(PV, 15, Int) C(Description_KOR, 16, Text)                  \
  C(Description_ENG, 17, Text) C(DescriptionName, 18, Text) C(Skill1, 19, Int)                \
  C(Skill2, 20, Int) C(Skill3, 21, Int) C(Skill4, 22, Int) C(Skill5, 23, Int) C(Exp, 24, Int) \
  C(DropID, 25, Int) C(Crit, 26, Int) C(HP, 27, Int) C(MP, 28, Int) C(AttackEffect, 29, Int)  \
  F(ArmorResist, 30, Float) F(AttackSpeed, 31, Float) F(DotResist, 32, Float)                 \
  F(MagicResist, 33, Float) F(AtkResist, 34, Float)
GAME_CSV_TABLE(MonDB, "CSV/MonsterDatabase", 35, MON_DB_COLUMNS);

}  // namespace game
