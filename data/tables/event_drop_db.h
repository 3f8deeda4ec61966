#pragma once
// Time-limited extra drops by content word and monster level; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define EVENT_DROP_DB_COLUMNS(C, F) \
  C(id, 0) C(num, 1) C(itemname, 2) C(expiredate, 3) C(droprate, 4) C(minhowmany, 5)  \
  C(maxhowmany, 6) C(minlv, 7) C(maxlv, 8) F(type, 9)
GAME_CSV_TABLE(EventDropDB, "CSV/eventdrop", 10, EVENT_DROP_DB_COLUMNS);

}  // namespace game
