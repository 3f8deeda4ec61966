#pragma once
// Random passives in tiers "1" to "5"; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define PASSIVE_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(Rare, 2, Int) C(Name, 3, Text) C(Description, 4, Text)         \
  C(DrainHPP, 5, Float) C(DD, 6, Int) C(PV, 7, Int) C(DV, 8, Int) C(HIT, 9, Int) C(HP, 10, Int) \
  C(MP, 11, Int) C(PVIGNORE, 12, Float) C(CRIT, 13, Int) C(CRITP, 14, Float) C(GATHER, 15, Int) \
  C(STR, 16, Int) C(DEX, 17, Int) C(INT, 18, Int) C(ATTACKSPPED, 19, Int) C(Percent, 20, Int)
GAME_CSV_TABLE(PassiveDB, "CSV/PassiveDB", 21, PASSIVE_DB_COLUMNS);

}  // namespace game
