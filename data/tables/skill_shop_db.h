#pragma once
// Skill-shop offers.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define SKILL_SHOP_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(SKillID, 2, Int) C(Name, 3, Text) C(CostType, 4, Text) \
  C(CostCount, 5, Int) C(CostID, 6, Int) C(RewardID, 7, Int) C(Type, 8, Text)
GAME_CSV_TABLE(SkillShopDB, "CSV/Skillshop", 9, SKILL_SHOP_DB_COLUMNS);

}  // namespace game
