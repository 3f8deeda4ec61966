#pragma once
// A character in the real main scene among other players of its service:
// accounts made with a nickname and a "character" row of chosen columns,
// clients of their own, and a hook on the game's client for error paths.
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/embedded_client.h"
#include "platform/backend/param.h"
#include "social/players/friend_system.h"
#include "social/players/ranking_system.h"
#include "social/players/user_info.h"
#include "tests/player/bag_scene.h"
#include "tests/support/hooked_client.h"

namespace game::testing {

class PlayersSceneTest : public BagSceneTest {
 protected:
  TestGameOptions Options() override {
    TestGameOptions options = BagSceneTest::Options();
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      hooked_ = std::make_shared<HookedClient>(std::move(inner));
      return hooked_;
    };
    return options;
  }
  void SetUp() override {
    BagSceneTest::SetUp();
    T().Settle();
  }

  // A client of the account (password "pw-" + id), logged in.
  std::unique_ptr<backend::EmbeddedClient> As(const std::string& id) {
    auto client = std::make_unique<backend::EmbeddedClient>(T().SharedService());
    EXPECT_TRUE(client->CustomLogin(id, "pw-" + id, "").success);
    return client;
  }
  // Another player, with a "character" row of those columns unless none; returns its account id.
  std::string Other(const std::string& id, const std::string& nickname,
                    const std::optional<backend::Param>& row = backend::Param().Add("레벨번호", 1000)) {
    const std::string account = T().CreateAccount(id, "pw-" + id, nickname);
    if (row) {
      EXPECT_TRUE(As(id)->Insert("character", *row).success);
    }
    return account;
  }
  std::string Me() { return P().LoginuserIndate.get<std::string>(); }

  RankingSystem& Ranks() { return RankingSystem::Instance(); }
  FriendSystem& Friends() { return FriendSystem::Instance(); }
  UserInfo& Profile() { return UserInfo::Instance(); }
  HookedClient& Hooked() { return *hooked_; }

 private:
  std::shared_ptr<HookedClient> hooked_;
};

}  // namespace game::testing
