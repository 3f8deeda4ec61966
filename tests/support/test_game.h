#pragma once
// A whole game for tests: a fresh engine::Game on in-memory prefs and
// credentials, the embedded backend (in memory, or in a file that outlives
// the game) with a hand-stepped worker and a settable server clock, the
// shipped tables, and SetUpGame run. Helpers step the clocks, click, type and
// read widgets and toasts; nothing sleeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/manual_executor.h"
#include "platform/backend/server_clock.h"
#include "platform/engine/credential_store.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_auto_flush.h"
#include "platform/engine/prefs_storage.h"
#include "shell/game_settings.h"

namespace game::testing {

// A temporary folder removed with the object, under `base` (the system's
// temp folder by default).
class TempDir {
 public:
  TempDir();
  explicit TempDir(const std::filesystem::path& base);
  // A folder in memory where there is one (/dev/shm): for tests that sync
  // files often and need no disk behind them.
  static std::filesystem::path InMemoryBase();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct TestGameOptions {
  // The backend database file; empty: in memory.
  std::string backend_path;
  // The prefs storage; null: a fresh in-memory one. Share one between two
  // games to see what a restart would.
  std::shared_ptr<engine::PrefsStorage> prefs_storage;
  std::shared_ptr<engine::CredentialStore> credentials;
  std::string app_version = "1.0";
  // The service's latest version when its database is new.
  std::string latest_version = "1.0";
  std::uint64_t seed = 1234;
  // The device's install id (two devices on one account need two).
  std::string device_id = std::string(engine::Device::kTestId);
  // A service another TestGame already opened, to share one backend; null: open one.
  std::shared_ptr<backend::EmbeddedService> shared_service;
  // Wraps the game's client (a FaultyClient for error paths); the wrapper is
  // kept alive by the game.
  std::function<std::shared_ptr<backend::BackendClient>(std::shared_ptr<backend::BackendClient>)> wrap_client;
};

class TestGame {
 public:
  explicit TestGame(TestGameOptions options = {});
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  engine::Game& Game() { return *game_; }
  backend::EmbeddedService& Service() { return *service_; }
  std::shared_ptr<backend::EmbeddedService> SharedService() const { return service_; }
  backend::ManualExecutor& Worker() { return *worker_; }
  backend::ManualServerClock& ServerClock() { return *clock_; }
  engine::Prefs& Prefs();
  engine::CredentialStore& Credentials();
  engine::Device& Device();
  const GameSettings& Settings() const { return settings_; }

  // ---- Stepping ------------------------------------------------------------
  void Frames(int n = 1) { game_->RunFrames(n); }
  void AdvanceGame(double seconds) { game_->AdvanceGame(seconds); }
  // Runs every pending worker job and the frames that hand their results to
  // the main thread, until nothing is left.
  void Settle();
  bool LoadScene(std::string_view name);
  std::string Scene() const { return game_->CurrentSceneName(); }

  // ---- Widgets ---------------------------------------------------------------
  bool Click(std::string_view name) { return game_->Click(name); }
  bool Type(std::string_view name, std::string text) { return game_->Type(name, std::move(text)); }
  // The text of a Text widget, a button's caption or an input's content; none when missing.
  std::optional<std::string> TextOf(std::string_view name) const;
  bool IsActive(std::string_view name) const;
  // Opens a panel of the main scene on its overlay stack, as its menu button does.
  void Open(std::string_view panel);

  // ---- Toasts -----------------------------------------------------------------
  // The main / second toast line while shown, else none.
  std::optional<std::string> Toast() const;
  std::optional<std::string> ToastSub() const;

  // ---- Accounts on the service ----------------------------------------------------
  // Signs up (and names, when given) an account through a client of its own;
  // returns the account's "inDate".
  std::string CreateAccount(std::string_view id, std::string_view password,
                            std::optional<std::string_view> nickname = std::nullopt);
  // Gives the account a "character" row; returns its row id.
  std::string AddCharacterRow(std::string_view id, std::string_view password);

 private:
  TestGameOptions options_;
  std::shared_ptr<backend::ManualServerClock> clock_;
  std::shared_ptr<backend::EmbeddedService> service_;
  std::shared_ptr<backend::ManualExecutor> worker_;
  GameSettings settings_;
  std::unique_ptr<engine::Game> game_;
};

// gtest base: a TestGame per test.
class TestGameTest : public ::testing::Test {
 protected:
  TestGame& T() {
    if (!game_) game_ = std::make_unique<TestGame>(Options());
    return *game_;
  }
  virtual TestGameOptions Options() { return {}; }
  // Quits (the store written as a quit writes it) and starts again on the next T().
  void Restart() {
    if (game_) engine::FlushPrefsNow(game_->Game());
    game_.reset();
  }

 private:
  std::unique_ptr<TestGame> game_;
};

}  // namespace game::testing
