#pragma once
// A real SQLite file in a fresh temporary folder, a service with the fast
// password limits and a clock the test sets, and client helpers. A suite
// made with OverBothClients runs each case twice: on embedded clients, and
// on network clients of a game server started on a free loopback port.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/game_server/game_server.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/remote_client.h"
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

enum class ClientKind { kEmbedded, kRemote };

inline std::string ClientKindName(const ::testing::TestParamInfo<ClientKind>& info) {
  return info.param == ClientKind::kEmbedded ? "Embedded" : "Remote";
}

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
  // Closes the file, as at the end of a run; the next Service() reopens it
  // (and a remote suite's next client starts a server on it).
  void CloseService() {
    server_.reset();
    service_.reset();
  }

  // The game server of a remote suite, started on first use.
  game_server::GameServer& Server() {
    Service();
    if (!server_) {
      server_ = std::make_unique<game_server::GameServer>(service_, server_options_);
      server_->Start();
    }
    return *server_;
  }
  backend::RemoteOptions RemoteOptionsOf(const game_server::GameServer& server) const {
    backend::RemoteOptions options;
    options.port = server.Port();
    return options;
  }

  std::unique_ptr<BackendClient> NewClient() {
    Service();
    if (kind_ == ClientKind::kRemote) return std::make_unique<RemoteClient>(RemoteOptionsOf(Server()));
    return std::make_unique<EmbeddedClient>(service_);
  }

  static bool LoggedIn(BackendClient& client) {
    if (auto* remote = dynamic_cast<RemoteClient*>(&client)) return remote->LoggedIn();
    return dynamic_cast<EmbeddedClient&>(client).CurrentSession().has_value();
  }

  // A client logged in to a fresh account with that id (password "pw-" + id).
  std::unique_ptr<BackendClient> Player(const std::string& id) {
    auto client = NewClient();
    EXPECT_TRUE(client->CustomSignUp(id, "pw-" + id, "").success);
    EXPECT_TRUE(client->CustomLogin(id, "pw-" + id, "").success);
    return client;
  }

  static std::string AccountOf(BackendClient& client) {
    return client.GetUserInfo().body["row"]["inDate"].get<std::string>();
  }

  TempDir dir_;
  std::shared_ptr<ManualServerClock> clock_;
  std::shared_ptr<EmbeddedService> service_;
  ClientKind kind_ = ClientKind::kEmbedded;
  game_server::ServerOptions server_options_;
  std::unique_ptr<game_server::GameServer> server_;  // declared last: stopped before the service closes
};

// The same cases on both kinds of client (TEST_P; instantiate with
// BACKEND_ON_BOTH_CLIENTS(Suite)).
template <class Base>
class OverBothClients : public Base, public ::testing::WithParamInterface<ClientKind> {
 protected:
  OverBothClients() { this->kind_ = this->GetParam(); }
};

#define BACKEND_ON_BOTH_CLIENTS(suite)                                                                       \
  INSTANTIATE_TEST_SUITE_P(Clients, suite, ::testing::Values(ClientKind::kEmbedded, ClientKind::kRemote), \
                           ClientKindName)

}  // namespace backend::testing
