#pragma once
// The game's one shared uniform generator. The reductions to ranges are our
// own, so a seed gives the same draws with every compiler and library.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 20240601;

  Random() : Random(kDefaultSeed) {}
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // A whole number from min up to max - 1, each equally likely; min when max <= min.
  int Range(int min, int max);
  // A float between min and max, both ends included.
  float Range(float min, float max);
  // A float in [0, 1], both ends included.
  float Value();

  // A seed from the system's secure random source, for the real app.
  static std::uint64_t EntropySeed();

 private:
  std::uint64_t Next() { return engine_(); }

  std::mt19937_64 engine_;  // its output sequence is fixed by the standard
};

}  // namespace engine
