#pragma once
// Challenge-tower floors, one row per floor.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define DOJUN_TOWER_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(monid, 1, Int) C(reward, 2, Int) C(floor, 3, Int)
GAME_CSV_TABLE(DojunTowerDB, "CSV/DojunTower", 4, DOJUN_TOWER_DB_COLUMNS);

}  // namespace game
