#pragma once
// Duel rolls a test writes down: each kind answers from its queue, then its
// default (no critical, no dodge, no trait chance, the first outcome).
#include <deque>

#include "modes/arena/duel_rolls.h"

namespace game::testing {

class ScriptedRolls final : public DuelRolls {
 public:
  std::deque<int> percents;
  std::deque<float> chances;
  std::deque<int> picks;
  std::deque<float> amounts;

  int Percent() override { return Next(percents, 99); }
  float Chance() override { return Next(chances, 1.0F); }
  int Pick(int) override { return Next(picks, 0); }
  float Amount(float max) override { return Next(amounts, max); }

 private:
  template <class T>
  static T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
  }
};

}  // namespace game::testing
