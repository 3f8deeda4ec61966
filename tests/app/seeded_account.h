#pragma once
// A player made on a service by his own client, as a game would leave him:
// signed up, logged in (the client stays so), his nickname and a "character"
// row of his job row (1049 is level 50) and fire.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/backend_client.h"
#include "platform/backend/param.h"

namespace app_test {

struct SeededCharacter {
  std::string id;
  std::string password;
  std::string nickname;
  int job_row = 1049;
  std::string fire = "5000";
};

inline void SeedCharacter(backend::BackendClient& client, const SeededCharacter& who) {
  EXPECT_TRUE(client.CustomSignUp(who.id, who.password, "").success) << who.id;
  EXPECT_TRUE(client.CustomLogin(who.id, who.password, "").success) << who.id;
  EXPECT_TRUE(client.CreateNickname(who.nickname).success) << who.nickname;
  backend::Param character;
  character.Add("Name", who.nickname).Add("레벨번호", who.job_row).Add("종족", 0).Add("성별", 0);
  character.Add("CloudCount", 0).Add("CloudTime", 0).Add("불꽃", who.fire).Add("전투력", 500);
  EXPECT_TRUE(client.Insert("character", character).success) << who.id;
}

}  // namespace app_test
