#pragma once
// Two chatting players on a data folder's service (both log in with
// "chat-pw"): "chat01" (대화왕) and "chat02" (말동무) are in the channel the
// game joins, and 말동무's lines wait for 대화왕: one with an item link, one
// with the link of 말동무's guild 수다방.
#include <filesystem>

#include "tests/app/service_seed.h"

namespace app_test {

inline void SeedChat(const std::filesystem::path& dir) {
  auto service = OpenSeedService(dir);
  auto reader = SeedPlayer(service, "chat01", "chat-pw", "대화왕");
  auto talker = SeedPlayer(service, "chat02", "chat-pw", "말동무");
  // The last channel of the list, the one the game joins.
  EXPECT_TRUE(reader->JoinChatChannel("0", "public-2").success);
  EXPECT_TRUE(talker->JoinChatChannel("0", "public-2").success);
  EXPECT_TRUE(talker->CreateGuild("수다방", backend::Param().Add("Emblem", 1).Add("GuildMinLV", 10)).success);
  EXPECT_TRUE(talker->SendChatMessage("0", "안녕하세요! <item=1001> 구경하세요").success);
  EXPECT_TRUE(talker->SendChatMessage("0", "<guild=수다방> 가입하세요").success);
}

}  // namespace app_test
