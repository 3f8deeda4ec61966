#pragma once
// Exchange-shop offers with up to two costs.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define TRADE_SHOP_DB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(Name, 2) C(CostType1, 3) C(CostCount1, 4) C(CostID1, 5) C(CostType2, 6)  \
  C(CostCount2, 7) C(CostID2, 8) C(Count, 9) C(RewardID, 10)
GAME_CSV_TABLE(TradeShopDB, "CSV/TradeShop", 11, TRADE_SHOP_DB_COLUMNS);

}  // namespace game
