#pragma once
// Avatars and their stat bonuses; row 0 is the bonus of wearing none.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define AVARTA_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(name, 1, Text) C(spriteimage, 2, Text) C(description, 3, Text) C(cost, 4, Int) \
  C(type, 5, Text) C(str, 6, Float) C(dex, 7, Float) C(Int, 8, Float) C(atk, 9, Float)           \
  C(matk, 10, Float) C(def, 11, Float) C(hp, 12, Float) C(mp, 13, Float) C(ReduceMp, 14, Float)  \
  C(hit, 15, Float) C(dodge, 16, Float) C(attacks, 17, Float) C(gathers, 18, Float)              \
  C(rare, 19, Int) C(DotDmg, 20, Float) C(ignoredef, 21, Float) C(critp, 22, Float)
GAME_CSV_TABLE(AvartaDB, "CSV/Avarta", 23, AVARTA_DB_COLUMNS);

}  // namespace game
