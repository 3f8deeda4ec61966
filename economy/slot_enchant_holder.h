#pragma once
// The two engraving effect ids of each equipment slot, 0 none
// (SlotEnchant.E1 and E2; game.Service<SlotEnchantHolder>()).
#include <vector>

namespace game {

struct SlotEnchantHolder {
  std::vector<int> E1;
  std::vector<int> E2;
};

}  // namespace game
