/*
 * Sets up whole games from a GameSettings and checks where their data goes and where the embedded
 * service takes its charts from. One settings object carries the data folder and the worker into
 * SetUpGame, after which the tests look up services and scenes in the game. The first test runs
 * two games in turn on the same folder, so what the second one reads must have come from disk.
 */
#include "shell/game_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <memory>

#include "platform/backend/backend_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/main_thread_queue.h"
#include "platform/backend/manual_executor.h"
#include "platform/engine/credential_store.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/resources.h"
#include "shell/encrypted_player_prefs.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

TEST(GameSetupTest, AppSetUpKeepsEverythingInTheDataFolder) {
  // Declared first so that the folder outlives the games that keep their files in it.
  testing::TempDir dir;
  std::ofstream(dir.Path() / "settings.json") << R"({"app_version":"2.3","store_url":"https://example.org/store"})";
  GameSettings settings = ReadGameSettings(dir.Path() / "settings.json");
  // A named file that is not there is an error, never the defaults.
  EXPECT_THROW(ReadGameSettings(dir.Path() / "missing.json"), std::runtime_error);
  // The test does not create this folder; setup has to do so before it can put the database there.
  settings.data_dir = dir.Path() / "data";
  settings.worker = std::make_shared<backend::ManualExecutor>();
  {
    engine::Game game;
    SetUpGame(game, settings);
    EXPECT_EQ(game.Service<engine::Device>().Version(), "2.3");
    EXPECT_EQ(game.Service<backend::EmbeddedService>().GetLatestVersion(), "2.3");
    EXPECT_EQ(game.Service<GameSettings>().store_url, "https://example.org/store");
    EXPECT_TRUE(game.HasFrameHook(kBackendDrainHook));
    for (auto name : {kLogoScene, kStartScene, kSelectCharacterScene, kLoadingScene}) {
      EXPECT_NE(game.Scenes().Find(name), nullptr) << name;
    }
    EncryptedPlayerPrefs::SetString("PlayerID", "hero");
    // The flush and the credential write are asserted because the second game can find only what
    // has been stored.
    ASSERT_TRUE(game.Service<engine::Prefs>().Flush());
    ASSERT_TRUE(game.Service<engine::CredentialStore>().Set("PlayerPW", "secret"));

    // A completion handed to the main thread runs in the next frame.
    int ran = 0;
    // Post only queues the callback; it runs when the next frame drains the queue.
    game.Service<backend::MainThreadQueue>().Post([&] { ++ran; });
    game.RunFrames(1);
    EXPECT_EQ(ran, 1);
  }
  EXPECT_TRUE(std::filesystem::exists(settings.data_dir / "backend.sqlite3"));

  engine::Game again;
  SetUpGame(again, settings);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("PlayerID"), "hero");
  EXPECT_EQ(again.Service<engine::CredentialStore>().Get("PlayerPW"), "secret");
}

// The embedded service is the server: a new database takes the server's
// charts, never a chart folder in the resources a client ships.
TEST(GameSetupTest, ANewDatabaseTakesTheServersChartsAndNotTheClientsResources) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "resources" / "charts");
  std::ofstream(dir.Path() / "resources" / "charts" / "Coupon.json")
      << R"([{"couponid": "INCLIENT", "Itemid": "1001", "howmany": "1"}])";
  GameSettings settings;
  settings.data_dir = dir.Path() / "data";
  settings.worker = std::make_shared<backend::ManualExecutor>();
  engine::Game game;
  // Set before SetUpGame so that setup meets a resources folder with the INCLIENT coupon in it;
  // otherwise the 404 below would prove nothing.
  game.SetService<engine::Resources>(std::make_shared<engine::Resources>(dir.Path() / "resources"));
  SetUpGame(game, settings);
  backend::BackendClient& client = game.Service<backend::BackendClient>();
  // Sign-up and login are asserted so that a failed session cannot pass for a refused coupon.
  ASSERT_TRUE(client.CustomSignUp("charts01", "charts-pw", "").success);
  ASSERT_TRUE(client.CustomLogin("charts01", "charts-pw", "").success);
  EXPECT_EQ(client.RedeemCoupon("INCLIENT").status_code, "404");
  // WELCOME is accepted, so a coupon chart was loaded and the 404 above is not just the answer of
  // an empty table.
  const backend::Reply server = client.RedeemCoupon("WELCOME");
  EXPECT_TRUE(server.success) << server.status_code << " " << server.message;
}

}  // namespace
}  // namespace game
