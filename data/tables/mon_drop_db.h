#pragma once
// Drop groups: the rows of one ID stand together; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define MON_DROP_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Name, 1, Text) C(ItemName, 2, Text) C(Rate, 3, Int) C(ItemID, 4, Int) \
  C(MinHowmnay, 5, Int) C(MaxHowmany, 6, Int) C(Num, 7, Int)
GAME_CSV_TABLE(MonDropDB, "CSV/MonsterDropTable", 8, MON_DROP_DB_COLUMNS);

}  // namespace game
