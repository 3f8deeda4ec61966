#pragma once
// Avatars and their stat bonuses; row 0 is the bonus of wearing none.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define AVARTA_DB_COLUMNS(C, F) \
  C(id, 0) C(name, 1) C(spriteimage, 2) C(description, 3) C(cost, 4) C(type, 5) C(str, 6)   \
  C(dex, 7) C(Int, 8) C(atk, 9) C(matk, 10) C(def, 11) C(hp, 12) C(mp, 13) C(ReduceMp, 14)  \
  C(hit, 15) C(dodge, 16) C(attacks, 17) C(gathers, 18) C(rare, 19) C(DotDmg, 20)           \
  C(ignoredef, 21) C(critp, 22)
GAME_CSV_TABLE(AvartaDB, "CSV/Avarta", 23, AVARTA_DB_COLUMNS);

}  // namespace game
