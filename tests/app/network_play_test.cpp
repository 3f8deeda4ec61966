// Two game processes, headless and scripted, on one game_server: both reach
// the main scene and save, and a restart of each finds its own player; two
// players meet in plays of two roles.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/backend_admin/admin_commands.h"
#include "core/number_format.h"
#include "platform/backend/param.h"
#include "platform/backend/remote_client.h"
#include "platform/backend/typed_value.h"
#include "tests/app/service_seed.h"
#include "tests/app/server_play.h"

namespace {

using app_test::ServerPlay;

// The search goes on behind the inserted text, so a replacement that contains the searched word
// ends too: the first player below replaces tester01 with itself. The searched text must not be
// empty, as an empty one is found everywhere and the loop would not end.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The process id keeps test runs going on at the same time apart, and the name does so for the
// tests within one run.
std::filesystem::path PlayDir(const char* name) {
  return std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
}

TEST(NetworkPlayTest, APlayOfTwoSplitsIntoEachPlayersStepsAtTheirLines) {
  const auto roles = app_test::SplitRoles(
      "# both log in\n"
      "A: click LoginTab\n"
      "\n"
      "B: wait_for \"a: b\" 5\n"
      "  A:type IDInput x\n"
      "B: restart \n"
      "B: back\n");
  ASSERT_TRUE(roles.error.empty()) << roles.error;
  // B's restart ends his first game; his second keeps the lines after it.
  const std::map<std::string, std::vector<std::string>> expected = {
      {"A", {"\n click LoginTab\n\n\ntype IDInput x\n\n\n"}},
      {"B", {"\n\n\n wait_for \"a: b\" 5\n\n\n\n", "\n\n\n\n\n\n back\n"}}};
  EXPECT_EQ(roles.scripts, expected);
  struct Case {
    const char* text;
    int line;
  };
  // Refused are a step without a role, a colon that stands only inside quotes, and a colon with no
  // name before it.
  for (const Case& c : {Case{"A: back\nclick LoginTab\n", 2}, Case{"wait_for \"A: x\"\n", 1}, Case{": back\n", 1}}) {
    const auto refused = app_test::SplitRoles(c.text);
    EXPECT_FALSE(refused.error.empty()) << c.text;
    EXPECT_EQ(refused.error_line, c.line) << c.text;
    // An error leaves no scripts at all, not even for the lines before it.
    EXPECT_TRUE(refused.scripts.empty());
  }
}

TEST(NetworkPlayTest, APlayerWhoFailsStopsTheOtherAndTheLogsShowWhere) {
  ServerPlay play(PlayDir("failing_play"));
  ASSERT_TRUE(play.Serving()) << play.ServerOutput();
  const auto file = play.Dir() / "failing.play";
  // B would wait two minutes for what never comes.
  std::ofstream(file) << "A: wait_for 아이디 10\nA: expect text \"없는 글\"\nB: wait_for reply GetFriendList 아무도 120\n";
  const auto result = play.PlayRoles(file);
  EXPECT_FALSE(result.Passed());
  // Checked before the games are indexed; A comes first and B second.
  ASSERT_EQ(result.games.size(), 2U);
  EXPECT_EQ(result.games[0].exit, 1);
  EXPECT_TRUE(result.games[1].stopped);
  const std::string logs = result.Logs();
  for (const char* part : {"---- A (exit 1) ----", "---- screen at line 2 ----", "script failed at line 2", "---- B (stopped) ----"}) {
    EXPECT_NE(logs.find(part), std::string::npos) << part << "\n" << logs;
  }
  EXPECT_EQ(play.Stop(), 0);
}

TEST(NetworkPlayTest, TwoGamesOnOneServerEachKeepTheirOwnPlayer) {
  ServerPlay play(PlayDir("network_play"));
  ASSERT_TRUE(play.Serving()) << play.ServerOutput();
  struct Player {
    std::string id;
    std::string nickname;
  };
  const std::vector<Player> players = {{"tester01", "용사김철수"}, {"tester02", "용사박영희"}};
  // The order matters: the second script logs in to the accounts that the first one made on this
  // same server.
  for (const char* script : {"new_account.play", "returning_player.play"}) {
    SCOPED_TRACE(script);
    // The shipped script for each player's id and nickname.
    std::vector<app_test::GameRun> runs;
    for (std::size_t i = 0; i < players.size(); ++i) {
      const auto file = play.Dir() / (players[i].id + "_" + script);
      // The stream is a temporary, closed at the end of this statement, so the file is complete
      // before a game reads it.
      std::ofstream(file) << Replaced(Replaced(app_test::ReadFile(std::string(APP_TEST_SCRIPTS) + "/" + script),
                                               "tester01", players[i].id),
                                      "용사김철수", players[i].nickname);
      runs.push_back({players[i].id, {file}, static_cast<int>(i) + 1});
    }
    // Both games are handed over in one call, so they play on the server together and not in two
    // separate plays.
    const auto result = play.Play(runs);
    EXPECT_TRUE(result.Passed()) << result.Logs();
  }

  // The server process keeps the game's own rules: another player's copy of
  // a character row holds its looks and gear, never its device or gold.
  auto owner = play.Client();
  auto other = play.Client();
  ASSERT_TRUE(owner->CustomLogin("tester01", "pass word 1", "").success);
  ASSERT_TRUE(other->CustomLogin("tester02", "pass word 1", "").success);
  // The inDate of the owner's own user row is the key by which the other player asks for the
  // owner's public rows.
  const std::string account = owner->GetUserInfo().body["row"]["inDate"].get<std::string>();
  const backend::Reply theirs = other->GetPublicRows("character", account);
  ASSERT_TRUE(theirs.success) << theirs.status_code;
  ASSERT_FALSE(theirs.Rows().empty());
  // The race is present, which shows that a real character row came back; without this the two
  // missing fields below would prove little.
  EXPECT_NE(backend::Field(theirs.Rows()[0], "종족"), nullptr);
  EXPECT_EQ(backend::Field(theirs.Rows()[0], "LoadDevice"), nullptr);
  EXPECT_EQ(backend::Field(theirs.Rows()[0], "골드"), nullptr);

  EXPECT_EQ(play.Stop(), 0);
}

// Two players of level 60 with fire for a guild, on the server already.
void SeedTwoPlayers(ServerPlay& play) {
  // The level number runs 999 ahead of the level: 1059 is level 60, as 1901 is level 902 in the
  // raid test.
  const auto level60 = backend::Param().Add("레벨번호", 1059).Add("불꽃", "5000").Add("전투력", 500);
  app_test::SeedCharacter(*play.Client(), "playerA", "pass word 1", "용사A", level60);
  app_test::SeedCharacter(*play.Client(), "playerB", "pass word 2", "용사B", level60);
}

TEST(NetworkPlayTest, TwoPlayersBecomeFriendsAndChat) {
  ServerPlay play(PlayDir("chat_friends"));
  ASSERT_TRUE(play.Serving()) << play.ServerOutput();
  // The characters have to be on the server before the games start, as the play is between players
  // who already exist.
  SeedTwoPlayers(play);
  const auto result = play.PlayRoles(APP_TEST_SCRIPTS "/chat_friends.play");
  EXPECT_TRUE(result.Passed()) << result.Logs();
  EXPECT_EQ(play.Stop(), 0);
}

TEST(NetworkPlayTest, APlayerJoinsAnothersGuildByApprovalAndIsExpelled) {
  ServerPlay play(PlayDir("guild_two_players"));
  ASSERT_TRUE(play.Serving()) << play.ServerOutput();
  SeedTwoPlayers(play);
  const auto result = play.PlayRoles(APP_TEST_SCRIPTS "/guild_two_players.play");
  EXPECT_TRUE(result.Passed()) << result.Logs();
  EXPECT_EQ(play.Stop(), 0);
}

TEST(NetworkPlayTest, TwoMembersFightTheGuildRaidAndEachMeterShowsBoth) {
  ServerPlay play(PlayDir("guild_raid_two_players"));
  ASSERT_TRUE(play.Serving()) << play.ServerOutput();
  // Level 902: the golem's blows do not fell them within the 20 seconds.
  const auto strong = backend::Param().Add("레벨번호", 1901).Add("전투력", 500);
  app_test::SeedCharacter(*play.Client(), "playerA", "pass word 1", "용사A", strong);
  app_test::SeedCharacter(*play.Client(), "playerB", "pass word 2", "용사B", strong);
  // The default paths are enough, since the database is named on the command line.
  backend::admin::AdminPaths paths;
  std::ostringstream out;
  std::ostringstream err;
  // The guild is written straight into the database file of the server, which is already running,
  // and both players are put into it before the play.
  ASSERT_EQ(backend::admin::RunAdmin({"--db", (play.Dir() / "server.sqlite3").string(), "guild-seed", "은하수", "current",
                                      "3", "playerA", "playerB"},
                                     paths, out, err),
            0)
      << err.str();
  const auto result = play.PlayRoles(APP_TEST_SCRIPTS "/guild_raid_two_players.play");
  EXPECT_TRUE(result.Passed()) << result.Logs();
  // The total is the exact sum of both entries.
  auto a = play.Client();
  ASSERT_TRUE(a->CustomLogin("playerA", "pass word 1", "").success);
  const backend::Json guild = a->GetMyGuildInfo().body["guild"];
  core::Decimal sum;
  const backend::Json* damages = backend::ReadList(guild, "GuildRaidDmgMeterDmg");
  ASSERT_NE(damages, nullptr);
  // One entry for each member who fought.
  EXPECT_EQ(damages->size(), 2U);
  // An entry that cannot be read counts as 0, which leaves the sum short of the stored total and
  // fails the comparison below.
  for (const backend::Json& entry : *damages) sum += core::ParseGroupedDecimal(backend::ReadText(&entry).value_or("")).value_or(0);
  // The parsed total is an optional: one that is missing or unreadable is empty and so does not
  // equal the sum, even a sum of 0.
  EXPECT_EQ(core::ParseGroupedDecimal(backend::ReadText(guild, "GuildRaidMonCurHP").value_or("")), sum);
  EXPECT_EQ(play.Stop(), 0);
}

}  // namespace
