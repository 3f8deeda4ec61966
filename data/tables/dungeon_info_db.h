#pragma once
// Dungeon guide pages; num is the page number.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define DUNGEON_INFO_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(num, 1, Int) C(name, 2, Text) C(level, 3, Text) C(passneed, 4, Bool)     \
  C(passid, 5, Int) C(passhowmany, 6, Int) C(dungeonLevel, 7, Text)                        \
  C(EarnDungeonItemIds, 8, Int) C(CorrectID, 9, Int) C(MonIds, 10, Int) F(bossid, 11, Int) \
  C(MapID, 12, Int)
GAME_CSV_TABLE(DungeonInfoDB, "CSV/DungeonInfo", 13, DUNGEON_INFO_DB_COLUMNS);

}  // namespace game
