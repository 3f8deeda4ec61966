// Every screen of the table, reached by taps from a fresh start and held to
// the layout rules a player's screen needs.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/frontend/script.h"
#include "app/game/game_app.h"
#include "platform/engine/game.h"
#include "platform/engine/layout.h"
#include "platform/engine/layout_check.h"
#include "screen_table.h"
#include "seeded_player.h"

namespace {

// Gives each screen its own data folder, named by process and screen so that parallel runs do not
// share one.
class ScreenLayoutTest : public ::testing::TestWithParam<app_test::Screen> {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("screen_layout_" + std::to_string(::getpid()) + "_" +
                                                     GetParam().name);
    // Leftovers of an earlier run would break the fresh start the scripts count on.
    std::filesystem::remove_all(dir_);
  }
  void TearDown() override {
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

TEST_P(ScreenLayoutTest, OpensByTapsAndKeepsToTheLayoutRules) {
  const app_test::Screen& screen = GetParam();
  // Seeding comes before the app is built and started, so the character is there for its automatic
  // login.
  if (screen.level > 0) app_test::SeedPlayerOfLevel(dir_, screen.level);
  game_app::AppOptions options;
  options.data_dir = dir_;
  options.headless = true;
  options.seed = 11;
  if (screen.seed) screen.seed(dir_);
  game_app::GameApp app(options);
  app.Start();
  const frontend::Script script = frontend::ParseScript(screen.script);
  ASSERT_TRUE(script.Ok()) << script.error_line << ": " << script.error;
  std::ostringstream out;
  std::ostringstream err;
  // Stops here on a failed step, since the layout of some other screen would say nothing.
  ASSERT_EQ(app.RunScript(script, out, err), 0) << err.str() << out.str();
  EXPECT_EQ(app.GetGame().CurrentSceneName(), screen.scene);
  engine::Layout layout;
  layout.Compute(app.GetGame().Ui());
  std::string problems;
  // Gathers the problems so that one failure shows them together.
  for (const std::string& p : engine::CheckLayout(layout)) problems += p + "\n";
  EXPECT_EQ(problems, "") << screen.name;
}

// GoogleTest needs these names unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest, ::testing::ValuesIn(app_test::Screens()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
