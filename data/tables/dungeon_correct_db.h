#pragma once
// Dungeon collection entries and their seventeen bonuses; Num is the entry index.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define DUNGEON_CORRECT_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(Name, 2, Text) C(ItemID, 3, Int) C(Howmany, 4, Int)           \
  C(Description, 5, Text) C(DD, 6, Int) C(PV, 7, Int) C(DV, 8, Int) C(HIT, 9, Int)             \
  C(STR, 10, Int) C(DEX, 11, Int) C(INT, 12, Int) C(Atkspeed, 13, Int) C(Crit, 14, Int)        \
  C(DefIgnore, 15, Float) C(BloodyDmg, 16, Float) C(LevelBonus, 17, Int)                       \
  C(Physic_Dmg, 18, Float) C(Magic_Dmg, 19, Float) C(CritDmgPercent, 20, Float) C(Hp, 21, Int) \
  C(Mp, 22, Int)
GAME_CSV_TABLE(DungeonCorrectDB, "CSV/DungeonCorrect", 23, DUNGEON_CORRECT_DB_COLUMNS);

}  // namespace game
