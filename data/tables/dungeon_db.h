#pragma once
// Dungeons: the rows of one dungeon stand together, its own columns on the first row; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define DUNGEON_DB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(DungeonName, 2) C(MonID, 3) C(MonName, 4) C(DeathRound, 5)   \
  C(MaxRound, 6) C(MiddleBossTerm, 7) C(MaxMonSpawn, 8) C(MapID, 9) C(Montype, 10)  \
  C(ClearItemID, 11) C(ClearExp, 12) C(ClearItemhowmany, 13) F(Guildexp, 14)
GAME_CSV_TABLE(DungeonDB, "CSV/Dungeon", 15, DUNGEON_DB_COLUMNS);

}  // namespace game
