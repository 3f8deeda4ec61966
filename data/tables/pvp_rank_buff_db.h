#pragma once
// Arena-rank buff bands, walked by id from 1.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define PVPRANKBUFFDB_COLUMNS(C, F) \
  C(id, 0, Int) C(rankmin, 1, Int) C(rankmax, 2, Int) C(info, 3, Text) C(atk, 4, Float) \
  C(exp, 5, Float) C(drop, 6, Float) C(potion, 7, Float)
GAME_CSV_TABLE(PVPRANKBUFFDB, "CSV/PVPRANK", 8, PVPRANKBUFFDB_COLUMNS);

}  // namespace game
