#pragma once
// Disassembly results: four independent result slots per row.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define DESTROY_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Decript, 1, Text) C(GIveItemID1, 2, Int) C(HowmanyMin1, 3, Int)                \
  C(HowmanyMax1, 4, Int) C(GivePercent1, 5, Int) C(GIveItemID2, 6, Int) C(HowmanyMin2, 7, Int)   \
  C(HowmanyMax2, 8, Int) C(GivePercent2, 9, Int) C(GIveItemID3, 10, Int) C(HowmanyMin3, 11, Int) \
  C(HowmanyMax3, 12, Int) C(GivePercent3, 13, Int) C(GIveItemID4, 14, Int)                       \
  C(HowmanyMin4, 15, Int) C(HowmanyMax4, 16, Int) C(GivePercent4, 17, Int) C(ItmeCount, 18, Int)
GAME_CSV_TABLE(DestroyDB, "CSV/Destroyitem", 19, DESTROY_DB_COLUMNS);

}  // namespace game
