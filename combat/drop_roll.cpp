#include "combat/drop_roll.h"

namespace game {

bool RollDrop(engine::Random& rng, double chance) {
  return chance > rng.Range(0, kDropChanceScale);
}

int RollCount(engine::Random& rng, int least, int bound) {
  return rng.Range(least, bound);
}

}  // namespace game
