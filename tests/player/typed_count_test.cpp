/*
 * Checks that typed text yields a count only when all of it, apart from spaces around it, is a
 * whole number from 1 to the given maximum.
 */
#include "player/typed_count.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {
namespace {

TEST(TypedCount, AWholeNumberFromOneToTheMaximumAndNothingElse) {
  struct Case {
    const char* text;
    std::int64_t max;
    std::optional<int> count;
  };
  // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits, so the range check must come
  // before the narrowing.
  const Case cases[] = {
      {"1", 5, 1},
      {"5", 5, 5},
      {" 3 ", 5, 3},
      {"6", 5, std::nullopt},
      {"0", 5, std::nullopt},
      {"-2", 5, std::nullopt},
      {"", 5, std::nullopt},
      {"2a", 5, std::nullopt},
      {"1.5", 5, std::nullopt},
      {"99999999999999999999", 5, std::nullopt},  // past 64 bits
      {"4294967297", 8'000'000'000, std::nullopt},  // past what a count holds
      {"2147483647", 8'000'000'000, 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadTypedCount(c.text, c.max), c.count) << '"' << c.text << '"';
}

}  // namespace
}  // namespace game
