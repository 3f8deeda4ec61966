#pragma once
// Lucky-box contents with their draw tiers; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define LUCKYBOX_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(num, 1, Int) C(description, 2, Text) C(name, 3, Text) C(itemid, 4, Int) \
  C(howmany, 5, Int) C(probability, 6, Int)
GAME_CSV_TABLE(LuckyboxDB, "CSV/Luckybox", 7, LUCKYBOX_DB_COLUMNS);

}  // namespace game
