#pragma once
// A data folder's service opened as the game opens it, and players on it
// signed up, logged in and named the way their own clients would do it.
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

// A level-1049 character row; `extra` adds columns to it.
inline std::unique_ptr<backend::EmbeddedClient> SeedPlayer(const std::shared_ptr<backend::EmbeddedService>& service,
                                                           const std::string& id, const std::string& password,
                                                           const std::string& nickname,
                                                           const backend::Param& extra = backend::Param()) {
  auto client = std::make_unique<backend::EmbeddedClient>(service);
  EXPECT_TRUE(client->CustomSignUp(id, password, "").success);
  EXPECT_TRUE(client->CustomLogin(id, password, "").success);
  EXPECT_TRUE(client->CreateNickname(nickname).success);
  backend::Param character = extra;
  character.Add("레벨번호", 1049).Add("종족", 0).Add("성별", 0).Add("CloudCount", 0).Add("CloudTime", 0);
  EXPECT_TRUE(client->Insert("character", character).success);
  return client;
}

}  // namespace app_test
