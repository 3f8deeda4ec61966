#pragma once
// Dungeon guide pages; num is the page number.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define DUNGEON_INFO_DB_COLUMNS(C, F) \
  C(id, 0) C(num, 1) C(name, 2) C(level, 3) C(passneed, 4) C(passid, 5) C(passhowmany, 6)  \
  C(dungeonLevel, 7) C(EarnDungeonItemIds, 8) C(CorrectID, 9) C(MonIds, 10) F(bossid, 11)  \
  C(MapID, 12)
GAME_CSV_TABLE(DungeonInfoDB, "CSV/DungeonInfo", 13, DUNGEON_INFO_DB_COLUMNS);

}  // namespace game
