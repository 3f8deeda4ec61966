#pragma once
// Guild players on a data folder's service, as their own clients make them
// (all log in with "guild-pw"): "guild01" masters 달빛기사단 (by application)
// with "guild03" as a member and "guild02" applying; "guild05" masters 별빛
// (immediate join); "guild04" is in no guild and holds 5000 fire; "guild06"
// masters 옛길드, an older record of level 2 with funds, points and the
// experience for its next level.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/typed_value.h"
#include "tests/app/service_seed.h"

namespace app_test {

inline void SeedGuilds(const std::filesystem::path& dir) {
  auto service = OpenSeedService(dir);
  auto player = [&](const char* id, const char* nickname) {
    return SeedPlayer(service, id, "guild-pw", nickname, backend::Param().Add("불꽃", "5000").Add("전투력", 500));
  };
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
  player("guild06", "옛길드장");
  service->SeedGuild({.name = "옛길드", .generation = backend::GuildGeneration::kPrevious, .level = 2,
                      .members = {"guild06"}, .goods = {{1, 5'000'000}, {2, 30}, {3, 2500}}});
}

}  // namespace app_test
