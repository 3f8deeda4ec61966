// Several game_server processes on one PostgreSQL store: what one writes
// another reads, concurrent additions from both lose nothing, a push sent on
// one reaches a client on the other, a killed process's clients go on at
// another, and a database restart under load costs "503"s but no
// acknowledged write. The store is the run's scratch server (or, for the
// restart, one the test starts itself); without one these are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/guild_service.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"
#include "tests/support/child_process.h"

namespace backend::testing {
namespace {

using game::testing::ChildProcess;

constexpr auto kPatience = std::chrono::seconds(20);

// Spins (no sleep) until the condition holds or the bound passes.
bool WaitFor(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

std::uint16_t PortOf(const std::optional<std::string>& line) {
  if (!line) return 0;
  return static_cast<std::uint16_t>(std::stoi(line->substr(line->rfind(':') + 1)));
}

// A game_server process of its own over a conninfo, on a free loopback port.
struct ServerProcess {
  explicit ServerProcess(const std::string& conninfo)
      : child({GAME_SERVER_EXECUTABLE, "--postgres", conninfo, "--listen", "127.0.0.1:0"}) {
    port = PortOf(child.ReadUntil("listening on"));
  }
  RemoteOptions Options() const {
    RemoteOptions options;
    options.port = port;
    return options;
  }
  ChildProcess child;
  std::uint16_t port = 0;
};

class PostgresClusterTest : public BackendTest {
 protected:
  PostgresClusterTest() {
    store_ = StoreKind::kPostgres;
    kind_ = ClientKind::kRemote;
    // The server processes keep the system's time; this one's service must agree on session ages.
    clock_->Set(std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()));
  }
  void SetUp() override {
    if (ScratchPostgres().empty()) GTEST_SKIP() << kNoPostgres;
  }
  std::string Conninfo() {
    if (!schema_) schema_ = std::make_unique<ScratchSchema>();
    return schema_->Conninfo();
  }
  // An account made through this process's service, so the other processes
  // only ever log it in.
  void SignUp(const std::string& id) {
    Service();
    EmbeddedClient maker(service_);
    ASSERT_TRUE(maker.CustomSignUp(id, "pw-" + id, "").success);
  }
  // Each client makes `times` calls, all clients at once; the calls that failed.
  static int CallConcurrently(const std::vector<std::unique_ptr<RemoteClient>>& clients, int times,
                              const std::function<bool(RemoteClient&)>& call) {
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    threads.reserve(clients.size());
    for (const auto& client : clients) {
      threads.emplace_back([&, c = client.get()] {
        for (int i = 0; i < times; ++i) {
          if (!call(*c)) ++failed;
        }
      });
    }
    for (auto& t : threads) t.join();
    return failed;
  }
  static std::unique_ptr<RemoteClient> LoggedIn(const RemoteOptions& options, const std::string& id) {
    auto client = std::make_unique<RemoteClient>(options);
    EXPECT_TRUE(client->CustomLogin(id, "pw-" + id, "").success);
    return client;
  }
};

// Process 1 is this test's own server over the store, process 2 a game_server.
TEST_F(PostgresClusterTest, TwoProcessesShareRowsSessionsAndPushes) {
  Service();
  ServerProcess other(Conninfo());
  ASSERT_NE(other.port, 0) << other.child.Output();
  SignUp("hero");
  SignUp("friend");
  auto hero = LoggedIn(RemoteOptionsOf(Server()), "hero");
  auto friend_there = LoggedIn(other.Options(), "friend");
  const Reply info = hero->GetUserInfo();
  ASSERT_TRUE(info.success) << info.Describe();
  const std::string hero_account = info.body["row"]["inDate"];

  // A's write is read by B through the other process.
  ASSERT_TRUE(hero->Insert("character", Param().Add("종족", "엘프")).success);
  const Reply read = friend_there->GetPublicRows("character", hero_account);
  ASSERT_EQ(read.Rows().size(), 1U) << read.message;
  EXPECT_EQ(ReadText(read.Rows()[0], "종족"), "엘프");

  // The session opened on process 1 serves on process 2.
  RemoteClient hero_there(other.Options());
  hero_there.UseToken(hero->Token());
  const Reply there = hero_there.GetUserInfo();
  ASSERT_TRUE(there.success) << there.Describe();
  EXPECT_EQ(there.body["row"]["inDate"], hero_account);

  // A push published on process 1 reaches hero's channel on process 2, a
  // small one inline and a large one by its stored copy.
  std::mutex mutex;
  std::vector<std::string> got;
  hero_there.SetPushHandler([&](const Json& push) {
    std::lock_guard lock(mutex);
    got.push_back(push.value("text", ""));
  });
  ASSERT_TRUE(WaitFor([&] { return hero_there.PushConnected(); }));
  for (const std::string& text : {std::string("건너편에서"), std::string(20000, 'x')}) {
    SCOPED_TRACE(text.size());
    const auto had = [&] {
      std::lock_guard lock(mutex);
      return std::find(got.begin(), got.end(), text) != got.end();
    };
    // A channel just opened may miss the first: publish until one arrives.
    ASSERT_TRUE(WaitFor([&] {
      Service().Pushes().Publish(hero_account, Json{{"kind", "chat"}, {"text", text}});
      const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
      while (std::chrono::steady_clock::now() < until && !had()) std::this_thread::yield();
      return had();
    }));
  }
  {
    std::lock_guard lock(mutex);
    for (const std::string& text : got) EXPECT_TRUE(text == "건너편에서" || text.size() == 20000);
  }
  // A logout on process 2 ends the session on process 1 as well.
  ASSERT_TRUE(hero_there.Logout().success);
  EXPECT_EQ(hero->GetUserInfo().status_code, "401");
}

TEST_F(PostgresClusterTest, ConcurrentAdditionsFromBothProcessesEndAtTheExactSum) {
  ServerProcess first(Conninfo());
  ServerProcess second(Conninfo());
  ASSERT_NE(first.port, 0) << first.child.Output();
  ASSERT_NE(second.port, 0) << second.child.Output();
  SignUp("hero");
  // Five sessions of the one owner on each process, twenty additions each.
  constexpr int kSessionsEach = 5;
  constexpr int kAdditionsEach = 20;
  std::vector<std::unique_ptr<RemoteClient>> clients;
  for (int i = 0; i < kSessionsEach; ++i) {
    clients.push_back(LoggedIn(first.Options(), "hero"));
    clients.push_back(LoggedIn(second.Options(), "hero"));
  }
  const Reply made = clients[0]->Insert("character", Param().Add("골드", 0));
  ASSERT_TRUE(made.success) << made.message;
  const std::string row_id = made.body["inDate"];
  EXPECT_EQ(CallConcurrently(clients, kAdditionsEach,
                             [&](RemoteClient& c) {
                               return c.UpdateWithAddition("character", row_id, Param().Add("골드", 1)).success;
                             }),
            0);
  const Reply rows = clients[1]->GetMyPrivateRows("character");
  ASSERT_EQ(rows.Rows().size(), 1U);
  EXPECT_EQ(ReadInt(rows.Rows()[0], "골드"), 2 * kSessionsEach * kAdditionsEach);
}

// Two guild members each add experience 100 times, half through each process.
TEST_F(PostgresClusterTest, GuildExperienceFromTwoMembersOnTwoProcessesEndsAtTheExactSum) {
  ServerProcess first(Conninfo());
  ServerProcess second(Conninfo());
  ASSERT_NE(first.port, 0) << first.child.Output();
  ASSERT_NE(second.port, 0) << second.child.Output();
  SignUp("hero");
  SignUp("friend");
  Service().SeedGuild({.name = "달빛", .generation = GuildGeneration::kCurrent, .level = 1,
                       .members = {"hero", "friend"}, .goods = {}});
  // Five sessions of each member on each process, ten additions each: 100 a member.
  constexpr int kSessionsEach = 5;
  constexpr int kAdditionsEach = 10;
  std::vector<std::unique_ptr<RemoteClient>> clients;
  for (int i = 0; i < kSessionsEach; ++i) {
    for (const char* id : {"hero", "friend"}) {
      clients.push_back(LoggedIn(first.Options(), id));
      clients.push_back(LoggedIn(second.Options(), id));
    }
  }
  EXPECT_EQ(CallConcurrently(clients, kAdditionsEach, [](RemoteClient& c) { return c.AddGuildExp("3").success; }), 0);
  const Reply guild = clients[1]->GetMyGuildInfo();
  ASSERT_TRUE(guild.success) << guild.Describe();
  EXPECT_EQ(ReadInt(guild.body["guild"], "GuildEXP"), 2 * 100 * 3);
}

TEST_F(PostgresClusterTest, AKilledProcessLosesNoAcknowledgedWriteAndItsClientsGoOnElsewhere) {
  auto doomed = std::make_unique<ServerProcess>(Conninfo());
  ServerProcess survivor(Conninfo());
  ASSERT_NE(doomed->port, 0) << doomed->child.Output();
  ASSERT_NE(survivor.port, 0) << survivor.child.Output();
  SignUp("hero");
  auto hero = LoggedIn(doomed->Options(), "hero");
  std::atomic<int> acknowledged{0};
  std::set<int> acked;
  std::thread writer([&] {
    for (int i = 0; i < 100000; ++i) {
      const Reply reply = hero->InsertLog("Stream", Param().Add("i", i));
      if (reply.status_code == "429") continue;  // the session's log rate: refused, not written
      if (!reply.success) return;                // the process is gone
      acked.insert(i);
      ++acknowledged;
    }
  });
  WaitFor([&] { return acknowledged >= 20; });
  doomed->child.Signal(SIGKILL);
  writer.join();
  doomed.reset();
  ASSERT_GE(acknowledged, 20);

  // The device goes on at the other process with its session, and a new login works there too.
  RemoteClient moved(survivor.Options());
  moved.UseToken(hero->Token());
  EXPECT_TRUE(moved.GetUserInfo().success);
  EXPECT_TRUE(moved.InsertLog("Stream", Param().Add("i", -1)).success);
  EXPECT_TRUE(LoggedIn(survivor.Options(), "hero")->GetUserInfo().success);
  std::set<int> stored;
  for (const auto& log : Service().LogsOfAccount("hero")) {
    if (auto i = ReadInt(log.fields, "i")) stored.insert(static_cast<int>(*i));
  }
  for (int i : acked) EXPECT_TRUE(stored.count(i)) << "acknowledged log " << i << " is lost";
  EXPECT_TRUE(stored.count(-1));
}

// The database stopped and started again under a stream of writes: the calls
// meanwhile answer "503", later ones succeed, every acknowledged one is kept.
TEST_F(PostgresClusterTest, ADatabaseRestartUnderLoadAnswers503AndLosesNothing) {
  TempDir own;  // a server of the test's own: others' tests keep theirs
  const std::string dir = own.Path().string();
  auto control = [&](const char* what) {
    ChildProcess run({SCRATCH_POSTGRES_SCRIPT, what, dir});
    const int code = run.Wait();
    EXPECT_EQ(code, 0) << run.Output();
    return code == 0;
  };
  ASSERT_TRUE(control("start"));
  struct StopAtEnd {
    std::function<void()> stop;
    ~StopAtEnd() { stop(); }
  } stop_at_end{[&] { control("stop"); }};
  const std::string conninfo = "host=" + dir + " user=postgres dbname=postgres";
  server_options_.sessions.logs = game_server::Rate{1e6, 1e6};
  service_ = EmbeddedService::OpenPostgres(conninfo, Options());
  ASSERT_TRUE(EmbeddedClient(service_).CustomSignUp("hero", "pw-hero", "").success);
  auto hero = LoggedIn(RemoteOptionsOf(Server()), "hero");

  std::atomic<bool> stop{false};
  std::atomic<int> acknowledged{0};
  std::atomic<int> unavailable{0};
  std::atomic<int> after_outage{0};
  std::mutex mutex;
  std::set<int> acked;
  std::set<std::string> other_statuses;
  std::thread writer([&] {
    for (int i = 0; !stop; ++i) {
      const Reply reply = hero->InsertLog("Stream", Param().Add("i", i));
      std::lock_guard lock(mutex);
      if (reply.success) {
        acked.insert(i);
        ++acknowledged;
        if (unavailable > 0) ++after_outage;
      } else if (reply.status_code == "503") {
        ++unavailable;
      } else {
        other_statuses.insert(reply.status_code);
      }
    }
  });
  EXPECT_TRUE(WaitFor([&] { return acknowledged >= 20; }));
  control("stop");
  EXPECT_TRUE(WaitFor([&] { return unavailable >= 3; }));
  control("start");
  EXPECT_TRUE(WaitFor([&] { return after_outage >= 20; }));
  stop = true;
  writer.join();
  EXPECT_TRUE(other_statuses.empty()) << *other_statuses.begin();

  std::set<int> stored;
  for (const auto& log : Service().LogsOfAccount("hero")) {
    if (auto i = ReadInt(log.fields, "i")) stored.insert(static_cast<int>(*i));
  }
  for (int i : acked) EXPECT_TRUE(stored.count(i)) << "acknowledged log " << i << " is lost";
  server_.reset();
  service_.reset();
}

}  // namespace
}  // namespace backend::testing
