#pragma once
// A real SQLite file in a fresh temporary folder, a service with the fast
// password limits and a clock the test sets, and client helpers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/server_clock.h"

namespace backend::testing {

class TempDir {
 public:
  TempDir() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("backend_test_" + std::to_string(::getpid()) + "_" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class BackendTest : public ::testing::Test {
 protected:
  BackendTest() : clock_(std::make_shared<ManualServerClock>(UtcTime(2024, 5, 1, 10, 0, 0))) {}

  std::string DbPath() const { return (dir_.Path() / "backend.sqlite3").string(); }

  ServiceOptions Options() const {
    ServiceOptions options;
    options.password_limits = PasswordLimits::Min();
    options.clock = clock_;
    options.busy_timeout_ms = 0;
    options.tables = {{"character", TableVisibility::kPublic}, {"PVPRANK", TableVisibility::kPrivate}};
    return options;
  }

  EmbeddedService& Service() {
    if (!service_) service_ = EmbeddedService::Open(DbPath(), Options());
    return *service_;
  }
  // Closes the file, as at the end of a run; the next Service() reopens it.
  void CloseService() { service_.reset(); }

  std::unique_ptr<EmbeddedClient> NewClient() {
    Service();
    return std::make_unique<EmbeddedClient>(service_);
  }

  // A client logged in to a fresh account with that id (password "pw-" + id).
  std::unique_ptr<EmbeddedClient> Player(const std::string& id) {
    auto client = NewClient();
    EXPECT_TRUE(client->CustomSignUp(id, "pw-" + id, "").success);
    EXPECT_TRUE(client->CustomLogin(id, "pw-" + id, "").success);
    return client;
  }

  static std::string AccountOf(EmbeddedClient& client) {
    return client.GetUserInfo().body["row"]["inDate"].get<std::string>();
  }

  TempDir dir_;
  std::shared_ptr<ManualServerClock> clock_;
  std::shared_ptr<EmbeddedService> service_;
};

}  // namespace backend::testing
