#pragma once
// What the hourly snapshot asks of the rankings: RankingSystem.REFRESHPVPBUFF,
// the arena-rank buff re-read from the player's arena rank. A game service;
// the rankings install the real call. Default: nothing.
#include <functional>

namespace game {

struct RankingSeam {
  std::function<void()> REFRESHPVPBUFF = [] {};
};

}  // namespace game
