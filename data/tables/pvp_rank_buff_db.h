#pragma once
// Arena-rank buff bands, walked by id from 1.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define PVPRANKBUFFDB_COLUMNS(C, F) \
  C(id, 0) C(rankmin, 1) C(rankmax, 2) C(info, 3) C(atk, 4) C(exp, 5) C(drop, 6) C(potion, 7)
GAME_CSV_TABLE(PVPRANKBUFFDB, "CSV/PVPRANK", 8, PVPRANKBUFFDB_COLUMNS);

}  // namespace game
