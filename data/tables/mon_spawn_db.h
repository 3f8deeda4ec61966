#pragma once
// Monster lists of the maps: the rows of one map stand together; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define MON_SPAWN_DB_COLUMNS(C, F) \
  C(SpawnMapID, 0) C(MonID, 1) C(num, 2) C(MonName, 3) C(Name, 4)
GAME_CSV_TABLE(MonSpawnDB, "CSV/MonSpawnDB", 5, MON_SPAWN_DB_COLUMNS);

}  // namespace game
