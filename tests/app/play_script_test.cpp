// The game executable played whole, headless, on a fresh data folder.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/backend_admin/admin_commands.h"
#include "app/game/game_app.h"
#include "platform/backend/chart_files.h"
#include "platform/engine/resources.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "seeded_player.h"
#include "shell/game_setup.h"
#include "shell/game_clock.h"
#include "shell/local_clock.h"
#include "tests/app/arena_seed.h"
#include "tests/app/guild_raid_seed.h"
#include "tests/app/guild_seed.h"

namespace {

// Runs the game inside the test process through game_app::RunMain and keeps its exit code and both
// output streams for the checks. The data folder belongs to one test and lasts across its runs,
// which is how a second start finds the account of the first.
class PlayScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name make the folder unique, so tests can run side by side.
    dir_ = std::filesystem::temp_directory_path() /
           ("app_play_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier process with the same id may have left. The folder is not created
    // here, so a test that puts files into it first has to make it.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    // The form with an error code does not throw, so a folder that cannot be removed does not fail
    // a test that has passed.
    std::filesystem::remove_all(dir_, ec);
  }
  int Main(std::vector<std::string> args) {
    // Put in front of the test's own arguments, so no call can forget it and play on a real data
    // folder.
    args.insert(args.begin(), {"--data-dir", dir_.string()});
    // The views point into args and are made after the insert, which may move the strings. They
    // stay valid through RunMain because args lives until the return.
    std::vector<std::string_view> views(args.begin(), args.end());
    // Both streams are emptied, so the checks after a call see the output of that run alone.
    out_.str("");
    err_.str("");
    return game_app::RunMain(views, out_, err_);
  }

  std::filesystem::path dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(PlayScriptTest, NewAccountFromTheLogoToTheMainSceneAndBack) {
  // The seed is fixed to make the run repeatable.
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/new_account.play", "--seed", "3"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
  EXPECT_NE(out_.str().find("scene \"4.Main\""), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "backend.sqlite3"));
  // The next start on the same device logs in by itself.
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/returning_player.play"}), 0) << err_.str() << out_.str();
}

TEST_F(PlayScriptTest, AFirstHuntFromSignUpToTheOptionsByTapsAPlayerCouldMake) {
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/first_hunt.play", "--seed", "4"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, TheFirstMainQuestFromItsPanelToItsFinishWhateverTheSeed) {
  for (const char* seed : {"1", "8"}) {
    SCOPED_TRACE(seed);
    // Each seed starts from an empty folder; otherwise the second round would meet the account and
    // the quest progress of the first.
    std::filesystem::remove_all(dir_);
    ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/first_quest.play", "--seed", seed}), 0) << err_.str() << out_.str();
  }
}

TEST_F(PlayScriptTest, ALevelThirtyCharacterClearsTheGoblinCaveAndTheTowersFirstFloor) {
  // The character is written into the data folder before the game starts, so the script does not
  // have to play up to level 30.
  app_test::SeedPlayerOfLevel(dir_, 30);
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/dungeon_and_tower.play", "--seed", "6"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, AWeaponPickedFromTheStarterBoxIsReadAndBrokenByTaps) {
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/starter_boxes.play", "--seed", "5"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, ANewPlayerClaimsFireByPostAndSpendsItInTheVillage) {
  // SetUp leaves no folder behind, and the database file cannot be created in one that does not
  // exist.
  std::filesystem::create_directories(dir_);
  const std::string db = (dir_ / "backend.sqlite3").string();
  backend::admin::AdminPaths paths;
  paths.items_table = engine::Resources::DefaultRoot() / "CSV" / "ItemDatabase.csv";
  std::ostringstream admin_out;
  std::ostringstream admin_err;
  // The tool runs on the same file the game will open, backend.sqlite3 in the data folder; under
  // another name the game would start without the post.
  ASSERT_EQ(backend::admin::RunAdmin({"--db", db, "create"}, paths, admin_out, admin_err), 0) << admin_err.str();
  // The post goes to all players while the new database still has none, so it must also reach an
  // account that signs up later.
  ASSERT_EQ(backend::admin::RunAdmin({"--db", db, "post", "send", "--all", "환영 선물", "10002", "2000"}, paths,
                                     admin_out, admin_err),
            0)
      << admin_err.str();
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/village_and_mail.play", "--seed", "5"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, ANewPlayerShopsChecksInWatchesAVideoAndRedeemsACouponOnce) {
  std::filesystem::create_directories(dir_ / "charts");
  const std::string db = (dir_ / "backend.sqlite3").string();
  backend::admin::AdminPaths paths;
  paths.charts_folder = backend::ServerChartsFolder();
  paths.items_table = engine::Resources::DefaultRoot() / "CSV" / "ItemDatabase.csv";
  // The test's own chart holds a single coupon. The stream closes with this statement, so the file
  // is complete before the tool reads it.
  std::ofstream(dir_ / "charts" / "Coupon.json") << R"([{"couponid": "SPRING2027", "Itemid": "13101", "howmany": "5"}])";
  std::ostringstream admin_out;
  std::ostringstream admin_err;
  // The order counts: the database is made first, then the charts are put in, and last the test's
  // own folder with the coupon. Only the first element spells out its type, which settles the type
  // of the other two.
  for (const std::vector<std::string>& command : {std::vector<std::string>{"--db", db, "create"},
                                                  {"--db", db, "charts"},
                                                  {"--db", db, "charts", (dir_ / "charts").string()}}) {
    ASSERT_EQ(backend::admin::RunAdmin(command, paths, admin_out, admin_err), 0) << admin_err.str();
  }
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/shop_and_rewards.play", "--seed", "7"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, ANewPlayerEnchantsCraftsMeetsAMonsterAndReadsTheOperatorsNotice) {
  std::filesystem::create_directories(dir_);
  const std::string db = (dir_ / "backend.sqlite3").string();
  backend::admin::AdminPaths paths;
  std::ostringstream admin_out;
  std::ostringstream admin_err;
  // The database has to exist before a notice can be added to it.
  ASSERT_EQ(backend::admin::RunAdmin({"--db", db, "create"}, paths, admin_out, admin_err), 0) << admin_err.str();
  // The notice's text has two lines, so a line break has to pass from the command line through the
  // database to the game.
  ASSERT_EQ(backend::admin::RunAdmin({"--db", db, "notice", "add", "정기 점검 안내",
                                      "목요일 오전 점검이 있습니다.\n점검 중에는 접속할 수 없습니다."},
                                     paths, admin_out, admin_err),
            0)
      << admin_err.str();
  // The first enchant may fail; under this seed it succeeds.
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/enchant_and_craft.play", "--seed", "3"}), 0) << err_.str() << out_.str();
}

TEST_F(PlayScriptTest, AGuildMadeSeenAndLeftFromTheTabRow) {
  // The guilds are put into the data folder before the start, so the new player has some to see
  // besides his own.
  app_test::SeedGuilds(dir_);
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/guild.play", "--seed", "7"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, TheGuildRaidFoughtTwiceFromItsMapAndTheGuildQuestRead) {
  // Seeded before the game starts, as the raid needs a state that a new account does not have.
  app_test::SeedGuildRaid(dir_);
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/guild_raid.play", "--seed", "7"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, TheArenaFromTheMapToTheEndOfADuel) {
  // As with the guilds, the arena's data must be in the folder before the game opens it.
  app_test::SeedArena(dir_);
  ASSERT_EQ(Main({"--script", APP_TEST_SCRIPTS "/arena.play", "--seed", "6"}), 0) << err_.str() << out_.str();
  EXPECT_NE(out_.str().find("script passed"), std::string::npos);
}

TEST_F(PlayScriptTest, TheBuiltInDemoPlaysHeadless) {
  // With no script named, the game plays its built-in demo.
  ASSERT_EQ(Main({"--headless"}), 0) << err_.str() << out_.str();
  const std::string shown = out_.str();
  // Each screen once, and compactly: the free bag cells are one line.
  std::size_t screens = 0;
  // Each search starts one character after the last find, so every heading is counted once and the
  // loop ends with the text.
  for (auto at = shown.find("---- screen at line"); at != std::string::npos; at = shown.find("---- screen at line", at + 1)) {
    ++screens;
  }
  EXPECT_EQ(screens, 6U);
  // Cells that look the same are folded into one line ending in this word, so a single free slot
  // such as number 150 must not appear by its name.
  EXPECT_NE(shown.find("alike)"), std::string::npos);
  EXPECT_EQ(shown.find("InvenSlot150\""), std::string::npos);
  // A second run finds the account taken: the database kept it.
  EXPECT_EQ(Main({"--headless"}), 1);
  EXPECT_NE(err_.str().find("script failed at line"), std::string::npos) << err_.str();
}

TEST_F(PlayScriptTest, AFailedExpectationExitsNonZeroWithItsLine) {
  // The script lies beside the data folder, which does not exist yet at this point. TearDown does
  // not reach it there, so the test removes it itself at the end.
  const auto script = dir_.parent_path() / ("app_play_test_fail_" + std::to_string(::getpid()) + ".play");
  {
    // The first step is meant to pass and the second to fail, so the reported line must be 2.
    std::ofstream(script) << "wait_for 아이디 5\nexpect text \"없는 글\"\n";
  }
  EXPECT_EQ(Main({"--script", script.string()}), 1);
  EXPECT_NE(err_.str().find("script failed at line 2"), std::string::npos) << err_.str();
  EXPECT_NE(out_.str().find("scene \"1.StartScene\""), std::string::npos);  // the screen at the failure
  std::filesystem::remove(script);
}

TEST_F(PlayScriptTest, RefusesBadInvocations) {
  EXPECT_EQ(Main({"--help"}), 0);
  EXPECT_NE(out_.str().find("usage:"), std::string::npos);
  // Exit code 2 stands for a run that could not begin, through a bad option or an unreadable
  // script; 1 is kept for a script that failed on the way.
  EXPECT_EQ(Main({"--seed", "x"}), 2);
  EXPECT_EQ(Main({"--script", (dir_ / "missing.play").string()}), 2);
  // Main empties the streams at each call, so this text comes from the missing script and not from
  // the bad seed before it.
  EXPECT_NE(err_.str().find("cannot read the script"), std::string::npos);
}

TEST_F(PlayScriptTest, ADamagedDatabaseStopsTheStartAndSaysSo) {
  std::filesystem::create_directories(dir_);
  // The file has a plausible size but lacks the header of a SQLite database, so opening it must
  // fail instead of starting over with a new one.
  std::ofstream(dir_ / "backend.sqlite3", std::ios::binary) << std::string(8192, '\x5a');
  EXPECT_EQ(Main({"--headless"}), 2);
  EXPECT_NE(err_.str().find("the game cannot start"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("is damaged"), std::string::npos) << err_.str();
}

TEST_F(PlayScriptTest, SettingsReachTheGame) {
  // The options are filled in directly and given to GameApp, without the command line, so the test
  // can look into the running game.
  game_app::AppOptions options;
  options.data_dir = dir_ / "data";
  // Deliberately outside data_dir, to show below that the named file is used and none is made in
  // the default place.
  options.database = dir_ / "elsewhere" / "service.sqlite3";
  std::filesystem::create_directories(options.database.parent_path());
  options.seed = 99;
  options.utc_offset = core::TimeSpan::FromMinutes(-300);
  options.headless = true;
  game_app::GameApp app(options);
  app.Start();
  // One frame is enough to bring up the first scene.
  app.GetGame().RunFrames(1);
  EXPECT_EQ(app.GetGame().CurrentSceneName(), game::kLogoScene);
  EXPECT_TRUE(std::filesystem::exists(options.database));
  EXPECT_FALSE(std::filesystem::exists(options.data_dir / "backend.sqlite3"));
  // An offset of -300 minutes is five hours behind UTC. It is checked in the service and again
  // through GameClock, which game code can ask for the zone.
  EXPECT_EQ(app.GetGame().Service<game::LocalClock>().utcOffset, core::TimeSpan::FromMinutes(-300));
  EXPECT_EQ(game::GameClock::ZoneOffset(app.GetGame()), core::TimeSpan::FromMinutes(-300));
  // A second generator with the same seed must give the same first number. This also needs the
  // start and the one frame to draw nothing from the game's generator, as the two would then be
  // out of step.
  engine::Random same(99);
  EXPECT_EQ(app.GetGame().Service<engine::Random>().Range(0, 1'000'000), same.Range(0, 1'000'000));
}

}  // namespace
