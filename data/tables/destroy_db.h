#pragma once
// Disassembly results: four independent result slots per row.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define DESTROY_DB_COLUMNS(C, F) \
  C(ID, 0) C(Decript, 1) C(GIveItemID1, 2) C(HowmanyMin1, 3) C(HowmanyMax1, 4)                   \
  C(GivePercent1, 5) C(GIveItemID2, 6) C(HowmanyMin2, 7) C(HowmanyMax2, 8) C(GivePercent2, 9)    \
  C(GIveItemID3, 10) C(HowmanyMin3, 11) C(HowmanyMax3, 12) C(GivePercent3, 13)                   \
  C(GIveItemID4, 14) C(HowmanyMin4, 15) C(HowmanyMax4, 16) C(GivePercent4, 17) C(ItmeCount, 18)
GAME_CSV_TABLE(DestroyDB, "CSV/Destroyitem", 19, DESTROY_DB_COLUMNS);

}  // namespace game
