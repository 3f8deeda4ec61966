/*
 * Builds the arena's starting state through ordinary client calls (sign-up, login, nickname,
 * character row), so the seeded data passes the same service rules as a player's.
 */
#pragma once
// Two characters of level 50 on a data folder's service, as their own
// clients make them: the challenger "arena01" with arena tickets, the
// defender "arena02" in the arena's ranking. Both log in with "arena-pw".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/database_path.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/param.h"
#include "shell/game_setup.h"

namespace app_test {

// The ASSERT macros return from this function only, so a caller that must stop on a failed seed
// has to check for the failure itself.
inline void SeedArena(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  backend::ServiceOptions options;
  game::AddServerRules(options);
  options.password_limits = backend::PasswordLimits::Min();
  auto service = backend::EmbeddedService::Open(backend::DatabasePathIn(dir).string(), std::move(options));
  struct Seat {
    const char* id;
    const char* nickname;
    bool ranked;
  };
  for (const Seat& s : {Seat{"arena01", "도전자", false}, Seat{"arena02", "수비자", true}}) {
    // A new client for each seat, so the second sign-up does not run in the first one's session.
    backend::EmbeddedClient client(service);
    ASSERT_TRUE(client.CustomSignUp(s.id, "arena-pw", "").success);
    ASSERT_TRUE(client.CustomLogin(s.id, "arena-pw", "").success);
    ASSERT_TRUE(client.CreateNickname(s.nickname).success);
    backend::Param character;
    character.Add("레벨번호", 1049).Add("종족", 0).Add("성별", 0).Add("CloudCount", 0).Add("CloudTime", 0);
    // Two parallel lists: item 91026 is held with a count of 3.
    character.Add("인벤토리", std::vector<int>{91026}).Add("인벤토리개수", std::vector<int>{3});
    character.Add("PVPSpec0", "1000,1003,1006,1011,1016,1018,1020,1022");
    ASSERT_TRUE(client.Insert("character", character).success);
    // The challenger stops here and so has no arena row.
    if (!s.ranked) continue;
    const backend::Reply row = client.Insert(
        "PVPRANK", backend::Param().Add("PVPRATING2", 300).Add("PVPSEASON", 1).Add("Win", 0).Add("Lose", 0));
    ASSERT_TRUE(row.success);
    // The ranking entry refers to the inserted row by its inDate, so the insert has to come first.
    ASSERT_TRUE(client.UpdateRTRankTable(game::GameSettings().arena_ranking_uuid, row.body["inDate"].get<std::string>()).success);
  }
}

}  // namespace app_test
