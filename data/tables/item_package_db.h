#pragma once
// Item packages: a package is a run of consecutive rows sharing one ID; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define ITEM_PACKAGE_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(num, 1, Int) C(Count, 2, Int) C(Name, 3, Text) C(DisplayName, 4, Text) \
  C(ITemID, 5, Int) C(Howmany, 6, Int) C(isChoice, 7, Bool) C(MaxChoice, 8, Int)         \
  C(isRandom, 9, Bool) C(RandomCount, 10, Int)
GAME_CSV_TABLE(ItemPackageDB, "CSV/ItemPackageList", 11, ITEM_PACKAGE_DB_COLUMNS);

}  // namespace game
