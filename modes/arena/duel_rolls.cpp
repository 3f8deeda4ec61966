/*
 * Maps each kind of duel roll onto the engine's random generator; whole-number ranges leave out
 * their upper end, so Range(0, 100) gives 0 to 99.
 */
#include "modes/arena/duel_rolls.h"

#include "platform/engine/random.h"

namespace game {
namespace {

class RandomRolls final : public DuelRolls {
 public:
  explicit RandomRolls(engine::Random& random) : random_(random) {}
  int Percent() override { return random_.Range(0, 100); }
  float Chance() override { return random_.Value(); }
  int Pick(int count) override { return random_.Range(0, count); }
  float Amount(float max) override { return random_.Range(0.0F, max); }

 private:
  // Held by reference, so the generator must outlive the rolls.
  engine::Random& random_;
};

}  // namespace

std::unique_ptr<DuelRolls> SharedRandomRolls(engine::Random& random) {
  return std::make_unique<RandomRolls>(random);
}

}  // namespace game
