#pragma once
// Altar levels, ids 1000 up to MaxLv.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define TOTEM_DB_COLUMNS(C, F) \
  C(ID, 0) C(Lv, 1) C(Str, 2) C(Dex, 3) C(Int, 4) C(MinExp, 5) C(MaxExp, 6) C(PerCost, 7)  \
  C(Description, 8) C(MaxLv, 9) C(ImageNum, 10) F(PV, 11) F(DD, 12) F(DV, 13) F(Crit, 14)  \
  F(Critdmg, 15) F(AttackSpeed, 16) F(Gather, 17) F(Physic, 18) F(Magic, 19)
GAME_CSV_TABLE(TotemDB, "CSV/TotemCsv", 20, TOTEM_DB_COLUMNS);

}  // namespace game
