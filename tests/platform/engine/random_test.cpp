/*
 * Checks that a seeded generator repeats its draws exactly, keeps to the asked range and spreads
 * evenly. Each test builds its own Random from a fixed seed, so a failure repeats on the next run.
 * Every draw moves the generator on, so two sequences match only when they start at the same point
 * after seeding.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using engine::Random;

std::vector<int> Draws(Random& random, int count) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(random.Range(0, 1000000));
  return out;
}

TEST(RandomTest, SameSeedGivesTheSameDrawsAndReseedingRestarts) {
  Random a(7);
  Random b(7);
  const std::vector<int> first = Draws(a, 50);
  EXPECT_EQ(first, Draws(b, 50));
  // The same generator goes on from draw 51 here, so the list differs until Seed(7) puts it back
  // at the start.
  EXPECT_NE(first, Draws(a, 50));
  a.Seed(7);
  EXPECT_EQ(first, Draws(a, 50));
  EXPECT_NE(first, Draws(*std::make_unique<Random>(8), 50));
  EXPECT_EQ(Draws(*std::make_unique<Random>(), 5), Draws(*std::make_unique<Random>(Random::kDefaultSeed), 5));
}

// Saved replays and tests depend on these exact numbers on every platform.
TEST(RandomTest, DrawsAreFixedForAGivenSeed) {
  Random random(12345);
  std::array<int, 8> draws{};
  for (int& d : draws) d = random.Range(0, 100);
  const std::array<int, 8> expected = {46, 21, 85, 54, 96, 45, 8, 36};
  EXPECT_EQ(draws, expected);
  Random floats(12345);
  // Uses a fresh generator because the eight draws above have already moved the other one on.
  EXPECT_FLOAT_EQ(floats.Value(), 0.357629746F);
}

TEST(RandomTest, WholeNumberDrawsStayInRangeAndExcludeTheTop) {
  struct Case {
    int min, max;
  };
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  Random random(1);
  // The span from kMin to kMax does not fit in an int, so a plain max - min would overflow; the
  // narrow cases at either end catch an offset that wraps.
  for (const Case c : {Case{0, 1}, Case{0, 5}, Case{-3, 3}, Case{kMin, kMax}, Case{kMin, kMin + 2}, Case{kMax - 2, kMax}}) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
    for (int i = 0; i < 2000; ++i) {
      const int d = random.Range(c.min, c.max);
      EXPECT_GE(d, c.min);
      EXPECT_LT(d, c.max);
    }
  }
}

TEST(RandomTest, EmptyOrReversedRangeGivesTheLowerBound) {
  Random random(1);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(9, 2), 9);
  EXPECT_EQ(random.Range(0, 0), 0);
}

TEST(RandomTest, WholeNumberDrawsAreEvenlySpread) {
  Random random(99);
  std::array<int, 5> counts{};
  constexpr int kDraws = 100000;
  for (int i = 0; i < kDraws; ++i) ++counts.at(static_cast<std::size_t>(random.Range(0, 5)));
  // Each of the five values is expected 20000 times, and 1000 either way is allowed.
  for (const int count : counts) EXPECT_LE(std::abs(count - kDraws / 5), kDraws / 100) << count;

  // Percent rolls as the game makes them: a draw from 0 to 99 at most the chance.
  int passed = 0;
  // The values 0 to 29 are 30 of the 100 possible, so "at most 29" passes 30% of the time: about
  // 30000 of 100000 rolls.
  for (int i = 0; i < kDraws; ++i) passed += random.Range(0, 100) <= 29 ? 1 : 0;
  EXPECT_LE(std::abs(passed - kDraws * 30 / 100), kDraws / 100) << passed;
}

TEST(RandomTest, FloatDrawsStayBetweenTheEnds) {
  Random random(3);
  bool saw_low_half = false;
  bool saw_high_half = false;
  for (int i = 0; i < 5000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0F);
    ASSERT_LE(v, 1.0F);
    saw_low_half |= v < 0.5F;
    saw_high_half |= v >= 0.5F;
    const float r = random.Range(0.1F, 0.7F);
    ASSERT_GE(r, 0.1F);
    ASSERT_LE(r, 0.7F);
    // Float ends may come in either order and still span the interval, unlike whole numbers, where
    // a reversed range gives the first argument.
    const float reversed = random.Range(2.0F, -2.0F);
    ASSERT_GE(reversed, -2.0F);
    ASSERT_LE(reversed, 2.0F);
  }
  EXPECT_TRUE(saw_low_half && saw_high_half);
  EXPECT_EQ(random.Range(1.5F, 1.5F), 1.5F);
}

}  // namespace
