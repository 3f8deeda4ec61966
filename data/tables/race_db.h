#pragma once
// Base stats per level of each race.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define RACE_DB_COLUMNS(C, F) \
  C(RaceID, 0, Int) C(Name, 1, Text) C(Str, 2, Float) C(Dex, 3, Float) C(Int, 4, Float)
GAME_CSV_TABLE(RaceDB, "CSV/Race", 5, RACE_DB_COLUMNS);

}  // namespace game
