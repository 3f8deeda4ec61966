#pragma once
// Base stats per level of each race.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define RACE_DB_COLUMNS(C, F) \
  C(RaceID, 0) C(Name, 1) C(Str, 2) C(Dex, 3) C(Int, 4)
GAME_CSV_TABLE(RaceDB, "CSV/Race", 5, RACE_DB_COLUMNS);

}  // namespace game
