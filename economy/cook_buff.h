#pragma once
// The active food buff (CookValue): 1 attack, 2 health, 3 attack speed,
// 4 critical chance, 5 critical damage, 6 defence penetration, 7 dodge,
// 8 status-effect damage. All 0 until the kitchen writes them
// (game.Service<CookBuff>()).
#include <array>

namespace game {

struct CookBuff {
  std::array<float, 9> CookValue{};
};

}  // namespace game
