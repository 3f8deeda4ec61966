#pragma once
// Crafting recipes, one row per recipe id; all six material pairs hold numbers.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define CRAFT_DB_COLUMNS(C, F) \
  C(ID, 0) C(Name, 1) C(GiveItemID, 2) C(Min_ItemHowmany, 3) C(Max_ItemHowmany, 4)           \
  C(GiveBigItemID, 5) C(Min_BigItemHowmany, 6) C(Max_BigItemHowmany, 7) C(ResourceID_A, 8)   \
  C(num_A, 9) C(ResourceID_B, 10) C(num_B, 11) C(ResourceID_C, 12) C(num_C, 13)              \
  C(ResourceID_D, 14) C(num_D, 15) C(ResourceID_E, 16) C(num_E, 17) C(ResourceID_F, 18)      \
  C(num_F, 19) C(ResourceCount, 20) C(NeedRecipe, 21) C(craftingtime, 22) C(craftalert, 23)  \
  C(craftsuccpercent, 24)
GAME_CSV_TABLE(CraftDB, "CSV/Crafts", 25, CRAFT_DB_COLUMNS);

}  // namespace game
