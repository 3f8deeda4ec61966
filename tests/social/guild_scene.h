#pragma once
// A character in the real main scene beside a guild service: its client
// behind a FaultyClient, other players as clients of their own, and the
// guild objects the screen holds.
#include <memory>
#include <string>

#include "platform/backend/embedded_client.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "shell/game_managers.h"
#include "social/guild/guild_function.h"
#include "social/guild/guild_info.h"
#include "social/guild/guild_skill.h"
#include "social/guild/guild_system.h"
#include "social/guild/guild_ui_controllor.h"
#include "tests/economy/village_scene.h"

namespace game::testing {

class GuildSceneTest : public VillageSceneTest {
 protected:
  GuildInfo& Info() { return GuildInfo::Instance(); }
  GuildSystem& System() { return GuildSystem::Instance(); }
  GuildSkill& Skills() { return GuildSkill::Instance(); }
  GuildUIControllor& Entry() { return GuildUIControllor::Instance(); }
  std::string Account() { return P().LoginuserIndate.get<std::string>(); }

  // Another player with a character row fit to join (level 51, battle point 500).
  std::unique_ptr<backend::EmbeddedClient> Other(const std::string& id, const std::string& nickname) {
    T().CreateAccount(id, "pw-" + id, nickname);
    auto client = std::make_unique<backend::EmbeddedClient>(T().SharedService());
    client->CustomLogin(id, "pw-" + id, "");
    client->Insert("character", backend::Param().Add("레벨번호", 1050).Add("전투력", 500));
    return client;
  }
  // This account on a second device, for what another screen would do.
  std::unique_ptr<backend::EmbeddedClient> SecondDevice() {
    auto client = std::make_unique<backend::EmbeddedClient>(T().SharedService());
    client->CustomLogin(kId, kPassword, "");
    return client;
  }
  // The player's own row may join guilds with no limits but a battle point above 0.
  void FitToJoin() {
    SecondDevice()->Update("character", characterRow_, backend::Param().Add("전투력", 100));
    P().BattlePoint = 100;
    P().Lv = 10;
  }
  // Creates a guild through the creation panel, as a player does.
  void CreateThroughPanel(const std::string& name) {
    System().Bt_CreOpenPanel();
    ASSERT_TRUE(T().Type("GuildNameInput", name));
    ASSERT_TRUE(T().Click("Bt_CreGuild"));
    T().Settle();
  }
  std::string GuildIdOf(backend::BackendClient& client) {
    const backend::Reply reply = client.GetMyGuildInfo();
    return backend::ReadText(reply.body.value("guild", backend::Json::object()), "inDate").value_or("");
  }
};

}  // namespace game::testing
