#pragma once
// Item packages: a package is a run of consecutive rows sharing one ID; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define ITEM_PACKAGE_DB_COLUMNS(C, F) \
  C(ID, 0) C(num, 1) C(Count, 2) C(Name, 3) C(DisplayName, 4) C(ITemID, 5) C(Howmany, 6)  \
  C(isChoice, 7) C(MaxChoice, 8) C(isRandom, 9) C(RandomCount, 10)
GAME_CSV_TABLE(ItemPackageDB, "CSV/ItemPackageList", 11, ITEM_PACKAGE_DB_COLUMNS);

}  // namespace game
