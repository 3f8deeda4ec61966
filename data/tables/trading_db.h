#pragma once
// Goods the trade market buys, ids 1000 upward.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define TRADING_DB_COLUMNS(C, F) \
  C(id, 0) C(itemid, 1) C(name, 2) C(mincount, 3) C(maxcount, 4) C(minpercent, 5)  \
  C(maxpercent, 6)
GAME_CSV_TABLE(TradingDB, "CSV/TradingDB", 7, TRADING_DB_COLUMNS);

}  // namespace game
