// The game executable's start and quit around its data folder: what it
// refuses to start on, and a quit whose save could not be written.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/frontend/script.h"
#include "app/game/game_app.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_file_storage.h"
#include "tests/platform/engine/temp_dir.h"

namespace {

// Gives each test its own temporary folder. Options and Main name the same data folder in it,
// which is how two games can be made to compete for one.
class GameAppTest : public ::testing::Test {
 protected:
  game_app::AppOptions Options() const {
    game_app::AppOptions options;
    options.data_dir = dir_ / "data";
    options.headless = true;
    return options;
  }
  int Main(std::vector<std::string> args) {
    // The fixture's arguments go first, so a case can give its own --data-dir after them, as the
    // settings case does.
    args.insert(args.begin(), {"--data-dir", (dir_ / "data").string(), "--headless"});
    // The views point into args, which lives until RunMain returns.
    std::vector<std::string_view> views(args.begin(), args.end());
    // Emptied so that a message from an earlier run cannot satisfy a later check.
    err_.str("");
    return game_app::RunMain(views, out_, err_);
  }

  engine_test::TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(GameAppTest, RefusesToStartOnWhatItCannotUse) {
  // A second game on a data folder another one holds.
  game_app::GameApp first(Options());
  struct Case {
    const char* what;
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {"a settings file that is not there", {"--data-dir", (dir_ / "other").string(), "--settings",
                                             (dir_ / "missing.json").string()},
       "cannot read the settings file"},
      {"a data folder already in use", {}, "another game is already running on the data folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first game stays alive through the loop, so the folder is still held when the second
    // case runs.
    EXPECT_EQ(Main(c.args), 2);
    EXPECT_NE(err_.str().find(c.said), std::string::npos) << err_.str();
  }
  // The constructor itself throws; through RunMain the same refusal shows as exit code 2.
  EXPECT_THROW(game_app::GameApp second(Options()), std::runtime_error);
}

TEST_F(GameAppTest, AQuitWhoseSaveCannotBeWrittenSaysSoAndExitsNonZero) {
  game_app::GameApp app(Options());
  app.Start();
  app.GetGame().RunFrames(2);
  engine::Prefs& prefs = app.GetGame().Service<engine::Prefs>();
  auto& file = dynamic_cast<engine::FilePrefsStorage&>(prefs.Storage());
  // The value looked for on disk at the end.
  prefs.SetInt("progress", 1);
  engine::AtomicWriteOptions failing;
  // Answers false at every stage, which makes the write fail without touching the disk's
  // permissions.
  failing.fault = [](engine::AtomicWriteStage) { return false; };
  file.SetWriteOptions(failing);
  EXPECT_FALSE(app.SaveForQuit());

  const frontend::Script script = frontend::ParseScript("frames 1\n");
  ASSERT_TRUE(script.Ok());
  // The script parsed without error, so the 1 comes from the failed save at quit.
  EXPECT_EQ(app.RunScript(script, out_, err_), 1);
  EXPECT_NE(err_.str().find("the local save could not be written to " + file.Path().string()), std::string::npos)
      << err_.str();

  // Default options drop the fault, and the same app can then save and exit with 0.
  file.SetWriteOptions({});
  err_.str("");
  EXPECT_EQ(app.RunScript(script, out_, err_), 0) << err_.str();
  // A second Prefs on the same path reads the file itself, not the values the running app holds in
  // memory.
  EXPECT_EQ(engine::Prefs(std::make_shared<engine::FilePrefsStorage>(file.Path())).GetInt("progress"), 1);
}

}  // namespace
