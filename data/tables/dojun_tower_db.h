#pragma once
// Challenge-tower floors, one row per floor.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define DOJUN_TOWER_DB_COLUMNS(C, F) \
  C(id, 0) C(monid, 1) C(reward, 2) C(floor, 3)
GAME_CSV_TABLE(DojunTowerDB, "CSV/DojunTower", 4, DOJUN_TOWER_DB_COLUMNS);

}  // namespace game
