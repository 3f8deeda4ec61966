#pragma once
// Time-limited extra drops by content word and monster level; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define EVENT_DROP_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(num, 1, Int) C(itemname, 2, Text) C(expiredate, 3, DateTime)     \
  C(droprate, 4, Int) C(minhowmany, 5, Int) C(maxhowmany, 6, Int) C(minlv, 7, Int) \
  C(maxlv, 8, Int) F(type, 9, Text)
GAME_CSV_TABLE(EventDropDB, "CSV/eventdrop", 10, EVENT_DROP_DB_COLUMNS);

}  // namespace game
