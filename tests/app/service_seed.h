#pragma once
// A data folder's service opened as the game opens it, and players on it (or
// on any service) signed up, logged in and named the way their own clients
// would do it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/database_path.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/param.h"
#include "shell/game_setup.h"

namespace app_test {

inline std::shared_ptr<backend::EmbeddedService> OpenSeedService(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  backend::ServiceOptions options;
  game::AddServerRules(options);
  options.password_limits = backend::PasswordLimits::Min();
  return backend::EmbeddedService::Open(backend::DatabasePathIn(dir).string(), std::move(options));
}

// A player made by his own client (logged in after): signed up, named, and a
// "character" row of level 50 (job row 1049) under his nickname; `extra` adds
// columns or takes the place of those.
inline void SeedCharacter(backend::BackendClient& client, const std::string& id, const std::string& password,
                          const std::string& nickname, const backend::Param& extra = backend::Param()) {
  EXPECT_TRUE(client.CustomSignUp(id, password, "").success) << id;
  EXPECT_TRUE(client.CustomLogin(id, password, "").success) << id;
  EXPECT_TRUE(client.CreateNickname(nickname).success) << nickname;
  backend::Param character = extra;
  const auto fill = [&character](const char* column, auto value) {
    if (!character.Contains(column)) character.Add(column, value);
  };
  fill("Name", nickname);
  fill("레벨번호", 1049);
  for (const char* zero : {"종족", "성별", "CloudCount", "CloudTime"}) fill(zero, 0);
  EXPECT_TRUE(client.Insert("character", character).success) << id;
}

// The same on a data folder's service, with the client kept.
inline std::unique_ptr<backend::EmbeddedClient> SeedPlayer(const std::shared_ptr<backend::EmbeddedService>& service,
                                                           const std::string& id, const std::string& password,
                                                           const std::string& nickname,
                                                           const backend::Param& extra = backend::Param()) {
  auto client = std::make_unique<backend::EmbeddedClient>(service);
  SeedCharacter(*client, id, password, nickname, extra);
  return client;
}

}  // namespace app_test
