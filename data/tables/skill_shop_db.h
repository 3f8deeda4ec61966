#pragma once
// Skill-shop offers.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define SKILL_SHOP_DB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(SKillID, 2) C(Name, 3) C(CostType, 4) C(CostCount, 5) C(CostID, 6)  \
  C(RewardID, 7) C(Type, 8)
GAME_CSV_TABLE(SkillShopDB, "CSV/Skillshop", 9, SKILL_SHOP_DB_COLUMNS);

}  // namespace game
