/*
 * Runs one Game on file-backed services, then a second over the same folder, to show that prefs,
 * credentials and the device id outlive the game that wrote them. A Game without
 * InstallAppServices keeps its prefs in memory and has the fixed test id.
 */
#include "platform/engine/app_services.h"

#include <gtest/gtest.h>

#include "platform/engine/credential_store.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "tests/platform/engine/temp_dir.h"

namespace {

TEST(AppServicesTest, RealServicesKeepTheirStateInTheDataFolder) {
  engine_test::TempDir dir;
  const engine::AppServiceOptions options{.data_dir = dir / "data", .version = "1.2.3"};
  std::string id;
  {
    // This scope destroys the first game before the second opens the folder, so the later reads
    // cannot come from its memory.
    engine::Game game;
    engine::InstallAppServices(game, options);
    game.Service<engine::Prefs>().SetString("PlayerID", "hero");
    ASSERT_TRUE(game.Service<engine::Prefs>().Flush());
    ASSERT_TRUE(game.Service<engine::CredentialStore>().Set("PlayerPW", "pw"));
    id = game.Service<engine::Device>().UniqueId();
    EXPECT_NE(id, engine::Device::kTestId);
    EXPECT_EQ(game.Service<engine::Device>().Version(), "1.2.3");
  }
  engine::Game next_run;
  engine::InstallAppServices(next_run, options);
  EXPECT_EQ(next_run.Service<engine::Prefs>().GetString("PlayerID"), "hero");
  EXPECT_EQ(next_run.Service<engine::CredentialStore>().Get("PlayerPW"), "pw");
  EXPECT_EQ(next_run.Service<engine::Device>().UniqueId(), id);
  EXPECT_EQ(engine_test::Mode(dir / "data" / "credentials"), 0700U);
}

TEST(AppServicesTest, DefaultServicesTouchNoFiles) {
  engine::Game game;
  EXPECT_EQ(game.Service<engine::Device>().UniqueId(), engine::Device::kTestId);
  // The pointer cast gives null for any other storage type.
  EXPECT_NE(dynamic_cast<engine::MemoryPrefsStorage*>(&game.Service<engine::Prefs>().Storage()), nullptr);
}

}  // namespace
