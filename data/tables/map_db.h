#pragma once
// Every map the player can be on.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define MAP_DB_COLUMNS(C, F) \
  C(mapID, 0, Int) C(mapDisplayName, 1, Text) C(MapType, 2, Int) C(DungeonNum, 3, Int) \
  C(RequiredLv, 4, Int) C(num, 5, Int) C(Soundnum, 6, Int) C(NeedID, 7, Int)           \
  C(NeedCount, 8, Int) C(UsePassItem, 9, Bool) F(UseHowmany, 10, Int)
GAME_CSV_TABLE(MapDB, "CSV/MapData", 11, MAP_DB_COLUMNS);

}  // namespace game
