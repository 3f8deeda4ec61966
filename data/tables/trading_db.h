#pragma once
// Goods the trade market buys, ids 1000 upward.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define TRADING_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(itemid, 1, Int) C(name, 2, Text) C(mincount, 3, Int) C(maxcount, 4, Int) \
  C(minpercent, 5, Int) C(maxpercent, 6, Int)
GAME_CSV_TABLE(TradingDB, "CSV/TradingDB", 7, TRADING_DB_COLUMNS);

}  // namespace game
