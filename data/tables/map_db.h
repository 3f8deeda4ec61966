#pragma once
// Every map the player can be on.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define MAP_DB_COLUMNS(C, F) \
  C(mapID, 0) C(mapDisplayName, 1) C(MapType, 2) C(DungeonNum, 3) C(RequiredLv, 4) C(num, 5)  \
  C(Soundnum, 6) C(NeedID, 7) C(NeedCount, 8) C(UsePassItem, 9) F(UseHowmany, 10)
GAME_CSV_TABLE(MapDB, "CSV/MapData", 11, MAP_DB_COLUMNS);

}  // namespace game
