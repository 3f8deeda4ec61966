#pragma once
// Altar levels, ids 1000 up to MaxLv.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define TOTEM_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Lv, 1, Int) C(Str, 2, Int) C(Dex, 3, Int) C(Int, 4, Int) C(MinExp, 5, Int) \
  C(MaxExp, 6, Int) C(PerCost, 7, Int) C(Description, 8, Text) C(MaxLv, 9, Int)              \
  C(ImageNum, 10, Int) F(PV, 11, Int) F(DD, 12, Int) F(DV, 13, Float) F(Crit, 14, Float)     \
  F(Critdmg, 15, Float) F(AttackSpeed, 16, Float) F(Gather, 17, Float) F(Physic, 18, Float)  \
  F(Magic, 19, Float)
GAME_CSV_TABLE(TotemDB, "CSV/TotemCsv", 20, TOTEM_DB_COLUMNS);

}  // namespace game
