#pragma once
// A real store, a service with the fast password limits and a clock the test
// sets, and client helpers. The store is a SQLite file in a fresh temporary
// folder, or a fresh schema of the throwaway PostgreSQL server that
// tools/scratch_postgres starts for the run (GAME_TEST_POSTGRES). A suite made
// with OverBothClients runs each case on both stores, each on embedded clients
// and on network clients of a game server started on a free loopback port.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "app/game_server/game_server.h"
#include "platform/backend/postgres_database.h"
#include "platform/backend/sqlite_database.h"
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
enum class StoreKind { kSqlite, kPostgres };

struct BackendCase {
  ClientKind client;
  StoreKind store;
};

inline std::string BackendCaseName(const ::testing::TestParamInfo<BackendCase>& info) {
  return std::string(info.param.client == ClientKind::kEmbedded ? "Embedded" : "Remote") +
         (info.param.store == StoreKind::kSqlite ? "Sqlite" : "Postgres");
}

// The conninfo of the run's throwaway PostgreSQL server; empty without one.
inline std::string ScratchPostgres() {
  const char* conninfo = std::getenv("GAME_TEST_POSTGRES");
  return conninfo != nullptr ? conninfo : "";
}

inline constexpr const char* kNoPostgres =
    "no PostgreSQL server for the tests: run them under tools/scratch_postgres run (tools/test does)";

// A schema of its own on the scratch server, dropped with everything in it
// at the end; its conninfo reaches only that schema.
class ScratchSchema {
 public:
  ScratchSchema() {
    std::random_device seed;
    name_ = "test_" + std::to_string(::getpid()) + "_" + std::to_string(seed());
    PostgresDatabase(ScratchPostgres()).Exec("CREATE SCHEMA " + name_);
  }
  ~ScratchSchema() {
    try {
      PostgresDatabase(ScratchPostgres()).Exec("DROP SCHEMA " + name_ + " CASCADE");
    } catch (const std::exception&) {  // the server went with the run
    }
  }
  ScratchSchema(const ScratchSchema&) = delete;
  ScratchSchema& operator=(const ScratchSchema&) = delete;
  std::string Conninfo() const { return ScratchPostgres() + " options='-csearch_path=" + name_ + "'"; }

 private:
  std::string name_;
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

  // A new connection to the test's store, as another process would have.
  std::unique_ptr<Database> Connect() {
    if (store_ == StoreKind::kPostgres) {
      if (!schema_) schema_ = std::make_unique<ScratchSchema>();
      return std::make_unique<PostgresDatabase>(schema_->Conninfo());
    }
    return std::make_unique<SqliteDatabase>(DbPath(), 0);
  }
  std::shared_ptr<EmbeddedService> OpenService(ServiceOptions options) {
    if (store_ == StoreKind::kSqlite) return EmbeddedService::Open(DbPath(), std::move(options));
    if (!schema_) schema_ = std::make_unique<ScratchSchema>();
    return EmbeddedService::OpenPostgres(schema_->Conninfo(), std::move(options));
  }
  EmbeddedService& Service() {
    if (!service_) service_ = OpenService(Options());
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
  StoreKind store_ = StoreKind::kSqlite;
  std::unique_ptr<ScratchSchema> schema_;  // declared before the service: dropped after it closes
  std::shared_ptr<ManualServerClock> clock_;
  std::shared_ptr<EmbeddedService> service_;
  ClientKind kind_ = ClientKind::kEmbedded;
  game_server::ServerOptions server_options_;
  std::unique_ptr<game_server::GameServer> server_;  // declared last: stopped before the service closes
};

// The same cases on both kinds of client over both stores (TEST_P;
// instantiate with BACKEND_ON_BOTH_CLIENTS(Suite)). A suite's own SetUp
// calls this one first and returns when it skipped.
template <class Base>
class OverBothClients : public Base, public ::testing::WithParamInterface<BackendCase> {
 protected:
  OverBothClients() {
    this->kind_ = this->GetParam().client;
    this->store_ = this->GetParam().store;
  }
  void SetUp() override {
    if (this->store_ == StoreKind::kPostgres && ScratchPostgres().empty()) GTEST_SKIP() << kNoPostgres;
    Base::SetUp();
  }
};

#define BACKEND_ON_BOTH_CLIENTS(suite)                                                        \
  INSTANTIATE_TEST_SUITE_P(                                                                   \
      Clients, suite,                                                                         \
      ::testing::Values(                                                                      \
          ::backend::testing::BackendCase{::backend::testing::ClientKind::kEmbedded,          \
                                          ::backend::testing::StoreKind::kSqlite},            \
          ::backend::testing::BackendCase{::backend::testing::ClientKind::kRemote,            \
                                          ::backend::testing::StoreKind::kSqlite},            \
          ::backend::testing::BackendCase{::backend::testing::ClientKind::kEmbedded,          \
                                          ::backend::testing::StoreKind::kPostgres},          \
          ::backend::testing::BackendCase{::backend::testing::ClientKind::kRemote,            \
                                          ::backend::testing::StoreKind::kPostgres}),         \
      ::backend::testing::BackendCaseName)

}  // namespace backend::testing
