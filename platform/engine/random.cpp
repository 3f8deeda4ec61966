#include "platform/engine/random.h"

#include <algorithm>
#include <limits>
#include <sodium.h>
#include <stdexcept>

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Reject the top sliver of the 64-bit range so every residue is equally likely.
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                              (std::numeric_limits<std::uint64_t>::max() % span + 1) % span;
  std::uint64_t draw = Next();
  while (draw > limit) draw = Next();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  constexpr std::uint64_t kSteps = (std::uint64_t{1} << 24) - 1;  // every step is exact in a float
  return static_cast<float>(Next() >> 40) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) {
  const float value = min + (max - min) * Value();
  // Rounding may step one ulp past an end; keep the result inside.
  return min <= max ? std::clamp(value, min, max) : std::clamp(value, max, min);
}

std::uint64_t Random::EntropySeed() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
  std::uint64_t seed = 0;
  randombytes_buf(&seed, sizeof seed);
  return seed;
}

}  // namespace engine
