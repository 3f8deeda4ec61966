#pragma once
// Dungeons: the rows of one dungeon stand together, its own columns on the first row; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define DUNGEON_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(DungeonName, 2, Text) C(MonID, 3, Int) C(MonName, 4, Text)  \
  C(DeathRound, 5, Int) C(MaxRound, 6, Int) C(MiddleBossTerm, 7, Int) C(MaxMonSpawn, 8, Int) \
  C(MapID, 9, Int) C(Montype, 10, Int) C(ClearItemID, 11, Int) C(ClearExp, 12, Int)          \
  C(ClearItemhowmany, 13, Int) F(Guildexp, 14, Int)
GAME_CSV_TABLE(DungeonDB, "CSV/Dungeon", 15, DUNGEON_DB_COLUMNS);

}  // namespace game
