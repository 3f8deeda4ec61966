#pragma once
// A logged-in character standing in the main scene, on a client that can be
// made to fail call by call. The game's clock is stepped by the test and the
// service's clock is set by it; nothing sleeps.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "data/game_data.h"
#include "platform/backend/faulty_client.h"
#include "platform/backend/server_clock.h"
#include "platform/backend/typed_value.h"
#include "player/player.h"
#include "shell/backend_link.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {

class MainSceneTest : public ::testing::Test {
 protected:
  static constexpr std::string_view kId = "svc01";
  static constexpr std::string_view kPassword = "pw1234";

  // Builds the game (with `tables` when given) and stops at the main scene's first frames.
  void Enter(std::shared_ptr<const TableSet> tables = nullptr) {
    TestGameOptions options;
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = std::move(inner);
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    game_ = std::make_unique<TestGame>(options);
    if (tables) GameData::Install(game_->Game(), std::move(tables));
    game_->CreateAccount(kId, kPassword, "서비스");
    LogInDirect(*game_, kId, kPassword);
    BeforeMainScene();
    ReachMainScene(*game_, kId, kPassword);
    ASSERT_EQ(game_->Scene(), kMainScene);
  }
  // Runs after login, before the main scene's objects exist.
  virtual void BeforeMainScene() {}

  TestGame& T() { return *game_; }
  backend::FaultyClient& Faulty() { return *faulty_; }
  backend::BackendClient& Client() { return BackendLink::Client(game_->Game()); }

  // The service's clock, in UTC.
  void SetServerTime(int year, unsigned month, unsigned day, int hour, int minute = 0, int second = 0) {
    game_->ServerClock().Set(backend::UtcTime(year, month, day, hour, minute, second));
  }
  // The account's row as the service holds it.
  backend::Json Row() {
    const backend::Reply reply = inner_->GetPublicRows("character", Player::Instance().PlayerName);
    return reply.Rows().empty() ? backend::Json() : reply.Rows().front();
  }
  void WriteRow(const backend::Param& columns) {
    ASSERT_TRUE(inner_->Update("character", Player::Instance().GameIndate, columns).success);
  }

 private:
  std::unique_ptr<TestGame> game_;
  std::shared_ptr<backend::BackendClient> inner_;
  std::shared_ptr<backend::FaultyClient> faulty_;
};

}  // namespace game::testing
