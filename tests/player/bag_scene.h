#pragma once
// A character standing in the main scene on the shipped tables, with its
// backend and local store kept across a restart of the game (Restart()).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_data.h"
#include "data/table_set.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/log_store.h"
#include "platform/backend/param.h"
#include "platform/engine/resources.h"
#include "platform/engine/prefs_storage.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/main_scene.h"
#include "shell/save_and_load.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {

class BagSceneTest : public TestGameTest {
 protected:
  static constexpr std::string_view kId = "bag01";
  static constexpr std::string_view kPassword = "pw1234";

  TestGameOptions Options() override {
    TestGameOptions options;
    options.backend_path = (dir_.Path() / "backend.db").string();
    options.prefs_storage = prefs_;
    return options;
  }

  // Changes to the shipped tables a test needs (by resource path), installed
  // in every game it starts.
  virtual std::string EditTable(std::string_view /*path*/, std::string text) { return text; }

  void SetUp() override {
    InstallTables();
    T().CreateAccount(kId, kPassword, "가방주인");
    const std::string row = T().AddCharacterRow(kId, kPassword);
    characterRow_ = row;
    // The cloud-save counters of a row that was never saved from another
    // device, so the single-device guard lets this one through.
    backend::EmbeddedClient client(T().SharedService());
    client.CustomLogin(kId, kPassword, "");
    client.Update("character", row, backend::Param().Add("CloudCount", 0).Add("CloudTime", 0));
    Enter();
  }

  // The road into the main scene; after Restart() it loads the local save.
  void Enter() {
    ReachMainScene(T(), kId, kPassword);
    ASSERT_EQ(T().Scene(), kMainScene);
  }

  // Quits and starts again on the same backend and local store.
  void Relaunch() {
    Restart();
    InstallTables();
    Enter();
  }

  void InstallTables() {
    engine::Resources resources;
    auto tables = TableSet::Load([&](std::string_view path) -> std::optional<std::string> {
      std::optional<std::string> text = resources.LoadText(path);
      if (text) return EditTable(path, std::move(*text));
      return text;
    });
    GameData::Install(T().Game(), std::move(tables));
  }

  Inventory& Bag() { return Inventory::Instance(); }
  InventoryManager& Window() { return InventoryManager::Instance(); }
  Player& P() { return Player::Instance(); }
  std::optional<std::string> Toast() { return T().Toast(); }
  // A value the local store holds for this account, as it would read after a restart.
  std::string Stored(std::string_view word) { return EncryptedPlayerPrefs::GetString(SaveAndLoad::Key(word)); }
  // Saves coalesce: the frames of one real second, after which the store has been written.
  void WaitForFlush() { T().Game().AdvanceReal(engine::Prefs::kFlushInterval); }
  // What reached the storage behind the store (flushed).
  std::optional<engine::PrefValue> FlushedValue(std::string_view word) {
    engine::Prefs fresh(prefs_);
    return fresh.Raw(SaveAndLoad::Key(word));
  }
  bool Flushed(std::string_view word, std::string_view value) {
    auto raw = FlushedValue(word);
    return raw && std::holds_alternative<std::string>(*raw) && std::get<std::string>(*raw) == value;
  }

  // The event logs of one type the service holds for the account (after the background sends).
  std::vector<backend::StoredLog> LogsOf(std::string_view type) {
    T().Settle();
    std::vector<backend::StoredLog> out;
    for (auto& log : T().Service().LogsOfAccount(kId)) {
      if (log.log_type == type) out.push_back(log);
    }
    return out;
  }

  // Another device loaded the account's row last: the single-device guard refuses this one.
  void LoseTheDevice() {
    backend::EmbeddedClient client(T().SharedService());
    client.CustomLogin(kId, kPassword, "");
    client.Update("character", characterRow_, backend::Param().Add("CloudCount", 3));
    BackendInGame::Instance().isCheckRealID = false;
  }

  std::string characterRow_;
  TempDir dir_;
  std::shared_ptr<engine::MemoryPrefsStorage> prefs_ = std::make_shared<engine::MemoryPrefsStorage>();
};

}  // namespace game::testing
