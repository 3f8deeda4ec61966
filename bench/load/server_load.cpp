// server_load: concurrent sessions against a game server on loopback, each
// logging in, then reading rows, updating its row and writing logs at a
// steady pace; prints requests per second, latencies and errors, and checks
// afterwards that every acknowledged write is stored. The same operations
// are then timed through the embedded client for comparison.
//
//   server_load [--sessions N (200)] [--seconds S (30)] [--interval-ms M (50)]
//               [--postgres CONNINFO [--servers K (1)]]
//
// With --postgres the service runs on that PostgreSQL database instead of a
// scratch SQLite file, as K servers, each with its own service and
// connection as a server process has; the sessions are dealt out among them.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/game_server/game_server.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/param.h"
#include "platform/backend/remote_client.h"
#include "platform/backend/typed_value.h"
#include "shell/game_setup.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// main clamps larger values to these limits instead of refusing them: --sessions 5000 runs 1000
// sessions.
constexpr int kMaxSessions = 1000;
constexpr int kMaxSeconds = 300;

constexpr int kMaxServers = 4;

struct Settings {
  int sessions = 200;
  int seconds = 30;
  int interval_ms = 50;
  std::string postgres;  // a conninfo; never printed (it may hold a password)
  int servers = 1;
};

// One per session. The thread of session i writes only element i, so the vector needs no lock, and
// totals are taken after the threads are joined. During play a neighbour's thread also reads
// account, which is set at login and must not change afterwards.
struct SessionResult {
  std::vector<double> latencies_us;
  int errors = 0;
  std::string first_error;
  // Starts at the same -1 that Players inserts as n, so a session without an acknowledged update
  // still matches its stored row.
  std::int64_t last_n = -1;  // the last acknowledged update
  int logs = 0;              // acknowledged logs
  std::string account;
  std::string row;
};

// True only when the whole text is one number that fits an int: "12" passes, while "", "12x" and
// an overflowing value fail.
bool ReadInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// One player's loop: a tenth of the calls read another's row, three tenths
// its own rows, four tenths update its row, two tenths write a log.
void Play(backend::BackendClient& client, const std::string& other_account, SteadyClock::time_point until,
          const Settings& settings, SessionResult& result) {
  // Times one call and records its latency whether or not it succeeded. The returned flag lets the
  // caller count a write as acknowledged only when the reply says so.
  auto timed = [&](auto&& call) {
    const auto start = SteadyClock::now();
    backend::Reply reply = call();
    result.latencies_us.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count());
    if (!reply.success) {
      if (result.errors++ == 0) result.first_error = reply.Describe();
    }
    return reply.success;
  };
  auto next = SteadyClock::now();
  // The deadline is checked only between calls, so a call already under way runs to its end.
  // Updates fall on steps ending in 2, 5, 6 and 9, and each writes its own step number; if all
  // succeed, last_n is 9 after ten steps and 12 after thirteen.
  for (std::int64_t step = 0; SteadyClock::now() < until; ++step) {
    switch (step % 10) {
      case 0:
        timed([&] { return client.GetPublicRows("character", other_account); });
        break;
      case 1:
      case 4:
      case 7:
        timed([&] { return client.GetMyPrivateRows("character"); });
        break;
      case 3:
      case 8:
        if (timed([&] { return client.InsertLog("Load", backend::Param().Add("step", step)); })) ++result.logs;
        break;
      default:
        if (timed([&] { return client.Update("character", result.row, backend::Param().Add("n", step)); })) {
          result.last_n = step;
        }
    }
    // The schedule advances from its own previous value, not from the end of the call, so slow
    // replies do not lower the planned rate. At 50 ms, a first call taking 120 ms leaves next at
    // 50; the following calls go out at once until next is ahead of the clock again.
    next += std::chrono::milliseconds(settings.interval_ms);
    std::this_thread::sleep_until(next);  // the pace of a player, not of a benchmark
  }
}

struct Totals {
  std::size_t requests = 0;
  int errors = 0;
  double p50_us = 0;
  double p99_us = 0;
  std::string first_error;
};

// Merges the samples of all sessions before ranking them, so the percentiles are those of single
// requests, not averages of per-session figures. The error text kept comes from the
// lowest-numbered session that had one, which need not be the earliest in time.
Totals Sum(const std::vector<SessionResult>& results) {
  Totals totals;
  std::vector<double> all;
  for (const auto& r : results) {
    all.insert(all.end(), r.latencies_us.begin(), r.latencies_us.end());
    totals.errors += r.errors;
    if (totals.first_error.empty()) totals.first_error = r.first_error;
  }
  std::sort(all.begin(), all.end());
  totals.requests = all.size();
  if (!all.empty()) {
    // With 200 samples, p50 is the element at index 100 and p99 the one at index 198; a single
    // sample serves as both.
    totals.p50_us = all[all.size() / 2];
    totals.p99_us = all[std::min(all.size() - 1, all.size() * 99 / 100)];
  }
  return totals;
}

// Every acknowledged write is in the database: each row holds its last
// acknowledged update, each account at least its acknowledged logs.
int LostWrites(backend::EmbeddedService& service, const std::vector<SessionResult>& results, int sessions) {
  // Counts failed checks, not sessions: one session can add two, one for its row and one for its
  // logs.
  int lost = 0;
  for (int i = 0; i < sessions; ++i) {
    const auto& r = results[static_cast<std::size_t>(i)];
    const std::string id = fmt::format("load{:04}", i);
    // A row that has gone missing after an acknowledged update leaves -1 here, which differs from
    // last_n and is counted.
    std::int64_t stored_n = -1;
    for (const auto& row : service.RowsOfAccount(id)) {
      if (row.row_id == r.row) stored_n = backend::ReadInt(row.columns, "n").value_or(-1);
    }
    if (stored_n != r.last_n) ++lost;
    // Logs are compared as a minimum because the account may hold more from an earlier run: main
    // plays both runs with the same account names on the same database.
    if (static_cast<int>(service.LogsOfAccount(id).size()) < r.logs) ++lost;
  }
  return lost;
}

// Signs every session up, logs it in and gives it its row.
std::vector<std::unique_ptr<backend::BackendClient>> Players(
    const std::function<std::unique_ptr<backend::BackendClient>()>& make, int sessions,
    std::vector<SessionResult>& results, double& login_ms) {
  // Sized up front so that each thread fills its own slot and the vector never moves while they
  // run.
  std::vector<std::unique_ptr<backend::BackendClient>> clients(static_cast<std::size_t>(sessions));
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(sessions));
  std::atomic<int> failed{0};
  const auto start = SteadyClock::now();
  for (int i = 0; i < sessions; ++i) {
    // i is copied because the loop goes on changing it; the rest is captured by reference and
    // stays valid because the threads are joined before the function returns. make is called from
    // many threads at once, so it must tolerate that.
    threads.emplace_back([&, i] {
      auto& client = clients[static_cast<std::size_t>(i)];
      client = make();
      const std::string id = fmt::format("load{:04}", i);
      auto& r = results[static_cast<std::size_t>(i)];
      client->CustomSignUp(id, "load-pass", "");  // "409" on a second run: the account is there
      if (!client->CustomLogin(id, "load-pass", "").success) ++failed;
      const backend::Reply info = client->GetUserInfo();
      if (info.success) r.account = info.body["row"].value("inDate", "");
      r.row = client->Insert("character", backend::Param().Add("n", -1)).body.value("inDate", "");
      if (r.account.empty() || r.row.empty()) ++failed;
    });
  }
  for (auto& t : threads) t.join();
  // Wall time for the whole batch, including sign-up, user info and the first insert, not the
  // login call alone.
  login_ms = std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
  // One failed session gives up the whole run; the empty vector is how RunLoad learns of it.
  if (failed > 0) clients.clear();
  return clients;
}

struct Run {
  Totals totals;
  double seconds = 0;
  double login_ms = 0;
  int lost = 0;
};

// Calls go through the clients from make, but the final check reads service directly, so service
// must be on the same database those clients write to.
Run RunLoad(const std::function<std::unique_ptr<backend::BackendClient>()>& make, backend::EmbeddedService& service,
            const Settings& settings) {
  Run run;
  std::vector<SessionResult> results(static_cast<std::size_t>(settings.sessions));
  auto clients = Players(make, settings.sessions, results, run.login_ms);
  if (clients.empty()) {
    // -1 marks a run that never started; its totals and seconds stay zero.
    run.lost = -1;
    return run;
  }
  // The clock starts after all logins, and every session shares the one deadline.
  const auto start = SteadyClock::now();
  const auto until = start + std::chrono::seconds(settings.seconds);
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(settings.sessions));
  for (int i = 0; i < settings.sessions; ++i) {
    threads.emplace_back([&, i] {
      // The last session wraps round to the first: of 200, session 199 reads session 0's row. A
      // single session reads its own.
      const auto& other = results[static_cast<std::size_t>((i + 1) % settings.sessions)].account;
      Play(*clients[static_cast<std::size_t>(i)], other, until, settings, results[static_cast<std::size_t>(i)]);
    });
  }
  for (auto& t : threads) t.join();
  // Measured rather than taken from the settings, since the last calls and sleeps can end after
  // the deadline.
  run.seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  run.totals = Sum(results);
  run.lost = LostWrites(service, results, settings.sessions);
  return run;
}

void Print(const char* name, const Run& run) {
  std::printf("%-9s logins %.0f ms, %zu requests in %.1f s: %.0f req/s, p50 %.0f us, p99 %.0f us, errors %d%s%s\n",
              name, run.login_ms, run.totals.requests, run.seconds,
              run.seconds > 0 ? static_cast<double>(run.totals.requests) / run.seconds : 0.0, run.totals.p50_us,
              run.totals.p99_us, run.totals.errors, run.totals.first_error.empty() ? "" : " first: ",
              run.totals.first_error.c_str());
  std::printf("%-9s acknowledged writes missing: %d\n", name, run.lost);
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    // Handled before the number check because its value is text.
    if (name == "--postgres") {
      settings.postgres = argv[i + 1];
      continue;
    }
    int value = 0;
    if (!ReadInt(argv[i + 1], value) || value <= 0) {
      std::fprintf(stderr, "%s needs a positive whole number\n", argv[i]);
      return 2;
    }
    if (name == "--sessions") {
      settings.sessions = std::min(value, kMaxSessions);
    } else if (name == "--seconds") {
      settings.seconds = std::min(value, kMaxSeconds);
    } else if (name == "--interval-ms") {
      settings.interval_ms = value;
    } else if (name == "--servers") {
      settings.servers = std::min(value, kMaxServers);
    } else {
      std::fprintf(stderr,
                   "usage: server_load [--sessions N] [--seconds S] [--interval-ms M] "
                   "[--postgres CONNINFO [--servers K]]\n");
      return 2;
    }
  }
  // Several servers apply only to PostgreSQL; the SQLite file is opened by one service.
  if (settings.postgres.empty()) settings.servers = 1;
  // The process id keeps simultaneous runs in separate folders.
  const auto dir = std::filesystem::temp_directory_path() / fmt::format("server_load_{}", ::getpid());
  std::filesystem::create_directories(dir);
  int failed = 0;
  double network_p50 = 0;
  {
    backend::ServiceOptions options;
    game::AddServerRules(options);  // the rules game_server opens its service with
    std::vector<std::shared_ptr<backend::EmbeddedService>> services;
    services.reserve(static_cast<std::size_t>(settings.servers));
    for (int i = 0; i < settings.servers; ++i) {
      services.push_back(settings.postgres.empty()
                             ? backend::EmbeddedService::Open((dir / "load.sqlite3").string(), options)
                             : backend::EmbeddedService::OpenPostgres(settings.postgres, options));
    }
    backend::EmbeddedService& service = *services.front();
    std::printf("%d sessions for %d s, one call every %d ms each, on %s (%d server%s)\n", settings.sessions,
                settings.seconds, settings.interval_ms, settings.postgres.empty() ? "SQLite" : "PostgreSQL",
                settings.servers, settings.servers == 1 ? "" : "s");
    {
      // Servers live only in this block, so they are destroyed before the embedded run is timed,
      // while the services they share live on outside it.
      std::vector<std::unique_ptr<game_server::GameServer>> servers;
      std::vector<backend::RemoteOptions> remotes;
      servers.reserve(services.size());
      remotes.reserve(services.size());
      for (const auto& each : services) {
        game_server::ServerOptions server_options;
        server_options.service_threads = 8;
        servers.push_back(std::make_unique<game_server::GameServer>(each, server_options));
        backend::RemoteOptions remote;
        remote.request_timeout = std::chrono::seconds(60);  // the sign-ups' hashing queues up at the start
        // The port is known only once the server has started, so each client's options are
        // completed here.
        remote.port = servers.back()->Start();
        remotes.push_back(remote);
      }
      // Deals clients out in turn, atomically because the session threads call the maker: 200
      // sessions on 3 servers give 67, 67 and 66. Which session lands where depends on thread
      // timing.
      std::atomic<std::size_t> dealt{0};
      const Run run = RunLoad(
          [&] { return std::make_unique<backend::RemoteClient>(remotes[dealt++ % remotes.size()]); }, service,
          settings);
      Print("network", run);
      network_p50 = run.totals.p50_us;
      failed += run.totals.errors + run.lost;
    }
    // Reuses the accounts of the network run but inserts new rows, so the row check is not
    // confused by earlier updates. All sessions share the first service, however many servers ran
    // before.
    const Run embedded = RunLoad([&] { return std::make_unique<backend::EmbeddedClient>(services.front()); }, service,
                                 settings);
    Print("embedded", embedded);
    failed += embedded.totals.errors + embedded.lost;
    // Skipped when the embedded run has no samples to divide by. A network p50 of 800 us against
    // 200 us prints 4.00.
    if (embedded.totals.p50_us > 0) std::printf("ratio network/embedded p50: %.2f\n", network_p50 / embedded.totals.p50_us);
  }
  // Comes after the block that holds the services, so they are released before their folder is
  // deleted.
  std::filesystem::remove_all(dir);
  return failed == 0 ? 0 : 1;
}
