#pragma once
// Drop groups: the rows of one ID stand together; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define MON_DROP_DB_COLUMNS(C, F) \
  C(ID, 0) C(Name, 1) C(ItemName, 2) C(Rate, 3) C(ItemID, 4) C(MinHowmnay, 5) C(MaxHowmany, 6)  \
  C(Num, 7)
GAME_CSV_TABLE(MonDropDB, "CSV/MonsterDropTable", 8, MON_DROP_DB_COLUMNS);

}  // namespace game
