#pragma once
// Lucky-box contents with their draw tiers; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define LUCKYBOX_DB_COLUMNS(C, F) \
  C(id, 0) C(num, 1) C(description, 2) C(name, 3) C(itemid, 4) C(howmany, 5) C(probability, 6)
GAME_CSV_TABLE(LuckyboxDB, "CSV/Luckybox", 7, LUCKYBOX_DB_COLUMNS);

}  // namespace game
