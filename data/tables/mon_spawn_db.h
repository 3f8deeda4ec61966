#pragma once
// Monster lists of the maps: the rows of one map stand together; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define MON_SPAWN_DB_COLUMNS(C, F) \
  C(SpawnMapID, 0, Int) C(MonID, 1, Int) C(num, 2, Int) C(MonName, 3, Text) C(Name, 4, Text)
GAME_CSV_TABLE(MonSpawnDB, "CSV/MonSpawnDB", 5, MON_SPAWN_DB_COLUMNS);

}  // namespace game
