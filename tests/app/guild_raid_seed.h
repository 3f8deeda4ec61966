#pragma once
// A guild raid under way on a data folder's service, as the members' own
// clients made it (both log in with "guild-pw"): "raid01" masters 은하수
// (level 3) with "raid02"; today's boss is set, both have fought it, and a
// hunting quest runs at 30 of 100.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backend/typed_value.h"
#include "tests/app/service_seed.h"

namespace app_test {

inline void SeedGuildRaid(const std::filesystem::path& dir) {
  auto service = OpenSeedService(dir);
  auto player = [&](const char* id, const char* nickname) { return SeedPlayer(service, id, "guild-pw", nickname); };
  auto master = player("raid01", "레이드장");
  auto member = player("raid02", "레이드원");
  service->SeedGuild({.name = "은하수", .generation = backend::GuildGeneration::kCurrent, .level = 3,
                      .members = {"raid01", "raid02"}, .goods = {}});
  const backend::Reply set = master->SetGuildRaid("160001");
  ASSERT_TRUE(set.success) << set.message;
  const std::string day = backend::ReadText(set.body, "GuildRaidStartTime").value_or("");
  EXPECT_TRUE(member->BookGuildRaid("160001", day, "12,345,678").success);
  EXPECT_TRUE(master->BookGuildRaid("160001", day, "2,000,000").success);
  EXPECT_EQ(master->AcceptGuildQuest("1").status_code, "204");
  EXPECT_TRUE(member->AddGuildQuest("1", "30").success);
}

}  // namespace app_test
