/*
 * Checks how the game's arguments become options, calling the parser directly without starting a
 * game. A refusal is reported through the line's error text, so tests of good input first require
 * it to be empty. The offset parser and the usage text are tested on their own as well.
 */
#include "app/game/command_line.h"

#include <gtest/gtest.h>

namespace {

using game_app::ParseCommandLine;

// Handed in as the default data folder, so the result does not depend on the machine's real home.
const std::filesystem::path kHome = "/home/p/.local/share/autobattle_rpg";

TEST(CommandLineTest, DefaultsWhenNothingIsGiven) {
  const auto line = ParseCommandLine({}, kHome);
  ASSERT_EQ(line.error, "");
  EXPECT_FALSE(line.help);
  EXPECT_EQ(line.options.data_dir, kHome);
  EXPECT_TRUE(line.options.database.empty());
  EXPECT_FALSE(line.options.seed.has_value());
  EXPECT_FALSE(line.options.utc_offset.has_value());
  EXPECT_FALSE(line.options.headless);
}

// Mixes "--name value" with "--name=value" in one line, so a mistake in how many arguments a form
// consumes would upset the options after it.
TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
  const auto line = ParseCommandLine({"--data-dir", "/tmp/d", "--db=/tmp/x.sqlite3", "--resources", "res",
                                      "--seed=42", "--time-zone", "-03:30", "--script", "s.play",
                                      "--settings=set.json"},
                                     kHome);
  ASSERT_EQ(line.error, "");
  const auto& o = line.options;
  EXPECT_EQ(o.data_dir, "/tmp/d");
  EXPECT_EQ(o.database, "/tmp/x.sqlite3");
  EXPECT_EQ(o.resources, "res");
  EXPECT_EQ(o.settings, "set.json");
  EXPECT_EQ(o.seed, 42U);
  // The sign covers the minutes too: -(3 * 60 + 30) = -210.
  EXPECT_EQ(o.utc_offset, core::TimeSpan::FromMinutes(-210));
  EXPECT_EQ(o.script, "s.play");
  EXPECT_TRUE(o.headless);  // a script plays headless
  EXPECT_TRUE(ParseCommandLine({"--headless", "-h"}, kHome).help);
}

TEST(CommandLineTest, RefusesWhatItCannotRead) {
  // In order: an unknown option, a missing value, a negative seed, trailing letters, an empty
  // value, an unreadable zone, a value given to a switch and a stray word.
  for (auto args : std::vector<std::vector<std::string_view>>{
           {"--bogus"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--db="},
           {"--time-zone", "Seoul"}, {"--headless=yes"}, {"game.play"}}) {
    const auto line = ParseCommandLine(args, kHome);
    EXPECT_NE(line.error, "") << args.front();
  }
}

TEST(CommandLineTest, ReadsUtcOffsets) {
  struct Case {
    const char* text;
    // Empty for a text that must be refused.
    std::optional<int> minutes;
  };
  // "UTC+05:45" is 5 * 60 + 45 = 345. "+14:00" is accepted and "+14:30" is not; minutes need two
  // digits below 60, and a bare number needs its sign.
  const Case cases[] = {
      {"+09:00", 540}, {"+9", 540},   {"-03:30", -210}, {"UTC", 0},     {"Z", 0},
      {"UTC+05:45", 345}, {"+14:00", 840}, {"+14:30", {}}, {"+15", {}}, {"+09:60", {}},
      {"09:00", {}},   {"+9:0", {}},  {"", {}},       {"+", {}},
  };
  for (const auto& c : cases) {
    const auto got = game_app::ParseUtcOffset(c.text);
    if (c.minutes) {
      // ASSERT rather than EXPECT, because the next line dereferences the value.
      ASSERT_TRUE(got.has_value()) << c.text;
      EXPECT_EQ(*got, core::TimeSpan::FromMinutes(*c.minutes)) << c.text;
    } else {
      EXPECT_FALSE(got.has_value()) << c.text;
    }
  }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
  const std::string usage = game_app::Usage("game");
  for (const char* option : {"--data-dir", "--db", "--resources", "--settings", "--seed", "--time-zone",
                             "--headless", "--script", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

}  // namespace
