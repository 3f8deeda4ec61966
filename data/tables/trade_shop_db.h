#pragma once
// Exchange-shop offers with up to two costs.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define TRADE_SHOP_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(Name, 2, Text) C(CostType1, 3, Text) C(CostCount1, 4, Int) \
  C(CostID1, 5, Int) C(CostType2, 6, Text) C(CostCount2, 7, Int) C(CostID2, 8, Int)         \
  C(Count, 9, Int) C(RewardID, 10, Int)
GAME_CSV_TABLE(TradeShopDB, "CSV/TradeShop", 11, TRADE_SHOP_DB_COLUMNS);

}  // namespace game
