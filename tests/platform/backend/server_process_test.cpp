// The game_server executable as an operator runs it: stopped by SIGTERM or
// killed outright in the middle of a stream of writes, it never loses a
// write it acknowledged.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <set>
#include <string>
#include <thread>

#include "platform/backend/embedded_service.h"
#include "platform/backend/param.h"
#include "platform/backend/remote_client.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"
#include "tests/support/child_process.h"

namespace backend::testing {
namespace {

using game::testing::ChildProcess;

// The port of a "listening on HOST:PORT" line; 0 when there is none.
std::uint16_t PortOf(const std::optional<std::string>& line) {
  if (!line) return 0;
  return static_cast<std::uint16_t>(std::stoi(line->substr(line->rfind(':') + 1)));
}

TEST(ServerProcessTest, EveryAcknowledgedWriteOutlivesAStopOrAKill) {
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGKILL");
    TempDir dir;
    const std::string db = (dir.Path() / "server.sqlite3").string();
    ChildProcess server({GAME_SERVER_EXECUTABLE, "--db", db, "--listen", "127.0.0.1:0"});
    ASSERT_TRUE(server.Started());
    RemoteOptions options;
    options.port = PortOf(server.ReadUntil("listening on"));
    ASSERT_NE(options.port, 0);
    RemoteClient client(options);
    ASSERT_TRUE(client.CustomSignUp("hero", "pw-hero-1", "").success);
    ASSERT_TRUE(client.CustomLogin("hero", "pw-hero-1", "").success);

    // Logs are appends: each acknowledged one must be found again by its number.
    std::atomic<int> acknowledged{0};
    std::set<int> acked;
    std::thread writer([&] {
      for (int i = 0; i < 100000; ++i) {
        Reply reply = client.InsertLog("Stream", Param().Add("i", i));
        if (reply.status_code == "429") continue;  // the session's log rate: refused, not written
        if (!reply.success) return;                // the server is gone
        acked.insert(i);
        ++acknowledged;
      }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (acknowledged < 20 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    server.Signal(signal);
    writer.join();
    EXPECT_EQ(server.Wait(), signal == SIGTERM ? 0 : 128 + SIGKILL) << server.Output();

    auto service = EmbeddedService::Open(db);
    std::set<int> stored;
    for (const auto& log : service->LogsOfAccount("hero")) {
      if (auto i = ReadInt(log.fields, "i")) stored.insert(static_cast<int>(*i));
    }
    for (int i : acked) EXPECT_TRUE(stored.count(i)) << "acknowledged log " << i << " is lost";
  }
}

}  // namespace
}  // namespace backend::testing
