#pragma once
// The read-only item detail popup of the shop (ShopManager.ShowPackInfo_Detail),
// opened from reward tiles. A game service; until the item services install
// the popup, nothing opens.
#include <functional>

namespace game {

struct ShopDetailSeam {
  std::function<void(int id, int howmany)> ShowPackInfo_Detail = [](int, int) {};
};

}  // namespace game
