#pragma once
// Guild players on a data folder's service, as their own clients make them
// (all log in with "guild-pw"): "guild01" masters 달빛기사단 (by application)
// with "guild03" as a member and "guild02" applying; "guild05" masters 별빛
// (immediate join); "guild04" is in no guild and holds 5000 fire.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/database_path.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "shell/game_setup.h"

namespace app_test {

// A service on the data folder's database, with the game's own rules.
inline std::shared_ptr<backend::EmbeddedService> GuildSeedService(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  backend::ServiceOptions options;
  game::AddServerRules(options);
  options.password_limits = backend::PasswordLimits::Min();
  return backend::EmbeddedService::Open(backend::DatabasePathIn(dir).string(), std::move(options));
}

// A player logged in with "guild-pw", a nickname and a level-50 character holding 5000 fire.
inline std::unique_ptr<backend::EmbeddedClient> GuildSeedPlayer(const std::shared_ptr<backend::EmbeddedService>& service,
                                                                const char* id, const char* nickname) {
  auto client = std::make_unique<backend::EmbeddedClient>(service);
  EXPECT_TRUE(client->CustomSignUp(id, "guild-pw", "").success);
  EXPECT_TRUE(client->CustomLogin(id, "guild-pw", "").success);
  EXPECT_TRUE(client->CreateNickname(nickname).success);
  backend::Param character;
  character.Add("레벨번호", 1049).Add("종족", 0).Add("성별", 0).Add("CloudCount", 0).Add("CloudTime", 0);
  character.Add("불꽃", "5000").Add("전투력", 500);
  EXPECT_TRUE(client->Insert("character", character).success);
  return client;
}

inline void SeedGuilds(const std::filesystem::path& dir) {
  auto service = GuildSeedService(dir);
  auto player = [&](const char* id, const char* nickname) { return GuildSeedPlayer(service, id, nickname); };
  auto id_of = [](backend::BackendClient& client) {
    return backend::ReadText(client.GetMyGuildInfo().body.value("guild", backend::Json::object()), "inDate")
        .value_or("");
  };
  auto master = player("guild01", "길드장");
  EXPECT_TRUE(master->CreateGuild("달빛기사단", backend::Param().Add("Emblem", 2).Add("GuildMinLV", 10)).success);
  EXPECT_TRUE(master->ModifyGuildKeys(backend::Param().Add("GuildInfo", "매일 레이드 갑니다.")).success);
  EXPECT_TRUE(master->SetGuildImmediateRegistration("true").success);
  EXPECT_TRUE(player("guild03", "길드원")->ApplyGuild(id_of(*master)).success);
  EXPECT_TRUE(master->SetGuildImmediateRegistration("false").success);
  EXPECT_TRUE(player("guild02", "신청자")->ApplyGuild(id_of(*master)).success);
  auto other = player("guild05", "별빛장");
  EXPECT_TRUE(other->CreateGuild("별빛", backend::Param().Add("Emblem", 4).Add("GuildMinLV", 10)).success);
  EXPECT_TRUE(other->SetGuildImmediateRegistration("true").success);
  player("guild04", "새내기");
}

}  // namespace app_test
