#pragma once
// Every draw of an arena duel, in one place, so a duel replays from its seed
// and tests can script the rolls. The default draws from the game's shared
// generator.
#include <memory>

namespace engine {
class Random;
}

namespace game {

class DuelRolls {
 public:
  virtual ~DuelRolls() = default;
  // A whole number from 0 to 99 (critical, dodge).
  virtual int Percent() = 0;
  // A float from 0 to 1, both ends included (gamble, block, counter, stun).
  virtual float Chance() = 0;
  // A whole number from 0 up to count - 1 (the gamble's outcome).
  virtual int Pick(int count) = 0;
  // A float from 0 to max, both ends included (the gamble's amount).
  virtual float Amount(float max) = 0;
};

std::unique_ptr<DuelRolls> SharedRandomRolls(engine::Random& random);

}  // namespace game
