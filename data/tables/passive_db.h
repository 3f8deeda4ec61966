#pragma once
// Random passives in tiers "1" to "5"; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define PASSIVE_DB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(Rare, 2) C(Name, 3) C(Description, 4) C(DrainHPP, 5) C(DD, 6) C(PV, 7)    \
  C(DV, 8) C(HIT, 9) C(HP, 10) C(MP, 11) C(PVIGNORE, 12) C(CRIT, 13) C(CRITP, 14) C(GATHER, 15)  \
  C(STR, 16) C(DEX, 17) C(INT, 18) C(ATTACKSPPED, 19) C(Percent, 20)
GAME_CSV_TABLE(PassiveDB, "CSV/PassiveDB", 21, PASSIVE_DB_COLUMNS);

}  // namespace game
