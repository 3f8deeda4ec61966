#include "economy/craft_system.h"

#include <algorithm>

#include "data/cell.h"
#include "data/tables/craft_db.h"
#include "player/player.h"

namespace game {

bool CraftSystem::GetRecipe(int CraftID) {
  const CraftDB::Row* recipe = CraftDB::Instance().Find_ID(Key(CraftID));
  if (recipe == nullptr || !CellBool(*recipe, &CraftDB::Row::NeedRecipe)) return false;
  std::vector<int>& known = Player::Instance().Recipes;
  if (std::find(known.begin(), known.end(), CraftID) != known.end()) return true;
  known.push_back(CraftID);
  return false;
}

}  // namespace game
