// The guild raid meter's order and its rows' damage texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "social/guild/raid/guild_raid_meter.h"

namespace game::testing {
namespace {

// SortMeter reorders both lists in place, keyed by the numeric damage. Damages 100, -1, 300, 100
// for a to d come out as c, a, d, b: the tied a and d keep their order, and -1, the mark of a
// claimed reward, sinks below even a damage of 0.
TEST(GuildRaidMeter, SortsByDamageLargestFirstKeepingEqualsInStoredOrderAndClaimsLast) {
  struct Case {
    std::vector<std::string> names, damages, sorted_names;
  };
  const Case cases[] = {
      {{"a", "b", "c"}, {"100", "300", "200"}, {"b", "c", "a"}},
      // Grouped numbers compare by value, not by text.
      {{"a", "b"}, {"900", "1,200"}, {"b", "a"}},
      {{"a", "b", "c", "d"}, {"100", "-1", "300", "100"}, {"c", "a", "d", "b"}},
      {{"a", "b", "c"}, {"-1", "0", "-1"}, {"b", "a", "c"}},
      {{"a"}, {"5"}, {"a"}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names = c.names;
    std::vector<std::string> damages = c.damages;
    SortMeter(names, damages);
    EXPECT_EQ(names, c.sorted_names);
    for (std::size_t i = 0; i < names.size(); ++i) {
      // Names are unique within a case, so the lookup finds each row's original index and proves
      // its damage travelled with it.
      const auto from = std::find(c.names.begin(), c.names.end(), names[i]) - c.names.begin();
      EXPECT_EQ(damages[i], c.damages[static_cast<std::size_t>(from)]) << "the lists move together";
    }
  }
}

TEST(GuildRaidMeter, ARowShowsTheDamageAndItsShareOfTheBossOrTheClaim) {
  struct Case {
    std::string dmg;
    float hp;
    std::string text;
    float percent;
  };
  // The text shows whole percents while the out value keeps the fraction: 1,234 of 100000 gives 1%
  // and 1.234. A claim still yields -1 of 1000, or -0.1.
  const Case cases[] = {
      {"500", 1000, "<color=red>500</color> (50%)", 50},
      {"1,234", 100000, "<color=red>1,234</color> (1%)", 1.234F},
      {"0", 1000, "<color=red>0</color> (0%)", 0},
      {"-1", 1000, "<color=orange>레이드 보상 수령 완료</color>", -0.1F},
      {"250", 0, "<color=red>250</color> (0%)", 0},  // a boss without HP
  };
  for (const Case& c : cases) {
    // No case expects 99, so a call that leaves percent unwritten fails.
    float percent = 99;
    EXPECT_EQ(MeterDamageText(c.dmg, c.hp, &percent), c.text) << c.dmg;
    EXPECT_FLOAT_EQ(percent, c.percent) << c.dmg;
  }
}

}  // namespace
}  // namespace game::testing
