#pragma once
// Dungeon collection entries and their seventeen bonuses; Num is the entry index.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define DUNGEON_CORRECT_DB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(Name, 2) C(ItemID, 3) C(Howmany, 4) C(Description, 5) C(DD, 6) C(PV, 7)  \
  C(DV, 8) C(HIT, 9) C(STR, 10) C(DEX, 11) C(INT, 12) C(Atkspeed, 13) C(Crit, 14)               \
  C(DefIgnore, 15) C(BloodyDmg, 16) C(LevelBonus, 17) C(Physic_Dmg, 18) C(Magic_Dmg, 19)        \
  C(CritDmgPercent, 20) C(Hp, 21) C(Mp, 22)
GAME_CSV_TABLE(DungeonCorrectDB, "CSV/DungeonCorrect", 23, DUNGEON_CORRECT_DB_COLUMNS);

}  // namespace game
