#pragma once
// Crafting recipes, one row per recipe id; all six material pairs hold numbers.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define CRAFT_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Name, 1, Text) C(GiveItemID, 2, Int) C(Min_ItemHowmany, 3, Int)              \
  C(Max_ItemHowmany, 4, Int) C(GiveBigItemID, 5, Int) C(Min_BigItemHowmany, 6, Int)            \
  C(Max_BigItemHowmany, 7, Int) C(ResourceID_A, 8, Int) C(num_A, 9, Int)                       \
  C(ResourceID_B, 10, Int) C(num_B, 11, Int) C(ResourceID_C, 12, Int) C(num_C, 13, Int)        \
  C(ResourceID_D, 14, Int) C(num_D, 15, Int) C(ResourceID_E, 16, Int) C(num_E, 17, Int)        \
  C(ResourceID_F, 18, Int) C(num_F, 19, Int) C(ResourceCount, 20, Int) C(NeedRecipe, 21, Bool) \
  C(craftingtime, 22, Float) C(craftalert, 23, Bool) C(craftsuccpercent, 24, Int)
GAME_CSV_TABLE(CraftDB, "CSV/Crafts", 25, CRAFT_DB_COLUMNS);

}  // namespace game
