// guild_raid_booking: the members of one guild, each on a network client of
// a game server on loopback, all booking guild-raid fights at once. Prints
// bookings per second and the p99 time of a booking beside a raw baseline
// (the same number of one-row SQLite updates of the guild record's bytes,
// each its own transaction) as a ratio, and fails unless the total and every
// member's entry come out at the exact sums.
//
//   guild_raid_booking [--members N (100)] [--bookings B (10)]
//                      [--postgres CONNINFO [--processes 1|2]]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "app/game_server/game_server.h"
#include "platform/backend/embedded_client.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/remote_client.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kMaxMembers = 100;  // a guild's limit
constexpr int kMaxBookings = 1000;
// The same id ties the rules in Options, the raid the master sets and each booking together.
constexpr std::int64_t kBoss = 160001;
// Every booking deals the same damage, so the sums are known beforehand: 100 members with 10
// bookings each make 7,000 in total and 70 per member.
constexpr int kDamage = 7;

// Accepts a text only if the number fills it: "12x" stops at the x and fails, as do an empty text
// and a value too large for int. After "12x" out already holds 12, so callers must not use it on
// false.
bool ReadInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

double Seconds(SteadyClock::duration d) { return std::chrono::duration<double>(d).count(); }

// Every service opens with these same options, so a booking meets the same boss rules whichever
// server takes it.
backend::ServiceOptions Options() {
  backend::ServiceOptions options;
  options.password_limits = backend::PasswordLimits::Min();
  options.guild_raid_rules.bosses[kBoss] = {1'000'000'000, 7001, 100};
  return options;
}

// The same count of one-row updates of `bytes` bytes, each committed alone, on a SQLite file.
double RawUpdatesPerSecond(const std::filesystem::path& dir, int count, std::size_t bytes) {
  backend::SqliteDatabase db((dir / "raw.sqlite3").string(), 0);
  db.Exec("CREATE TABLE raw(id TEXT PRIMARY KEY, value TEXT NOT NULL)");
  {
    // The row is in place before the clock starts, and the inner scope ends the insert statement
    // before the timed transactions begin.
    auto insert = db.Prepare("INSERT INTO raw(id, value) VALUES('g', '')");
    insert.Run();
  }
  const auto start = SteadyClock::now();
  for (int i = 0; i < count; ++i) {
    backend::Transaction tx(db, backend::Transaction::Kind::kWrite);
    // Prepared anew for each update, so the baseline includes that cost.
    auto update = db.Prepare("UPDATE raw SET value = ?1 WHERE id = 'g'");
    // The fill letter runs from a to z and starts over at i = 26, so each update writes a value
    // different from the one before.
    update.Bind(1, std::string(bytes, static_cast<char>('a' + i % 26))).Run();
    tx.Commit();
  }
  return count / Seconds(SteadyClock::now() - start);
}

}  // namespace

// Sets up accounts, guild and raid directly on the service, then times the bookings over the
// network and checks the stored sums. Returns 0 when they are exact, 1 when they are not and 2 for
// bad arguments.
int main(int argc, char** argv) {
  int members = kMaxMembers;
  int bookings = 10;
  int processes = 1;
  std::string postgres;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    // The checks run left to right: has_value guards the step to the next argument, and a value
    // that is malformed or out of range, such as 101 members, falls through to the usage text.
    if (arg == "--members" && has_value && ReadInt(argv[++i], members) && members >= 1 && members <= kMaxMembers) continue;
    if (arg == "--bookings" && has_value && ReadInt(argv[++i], bookings) && bookings >= 1 && bookings <= kMaxBookings) continue;
    if (arg == "--processes" && has_value && ReadInt(argv[++i], processes) && processes >= 1 && processes <= 2) continue;
    if (arg == "--postgres" && has_value) {
      postgres = argv[++i];
      continue;
    }
    std::fprintf(stderr, "usage: guild_raid_booking [--members 1-100] [--bookings 1-1000] [--postgres CONNINFO [--processes 1|2]]\n");
    return 2;
  }
  if (postgres.empty() && processes != 1) {
    std::fprintf(stderr, "two processes need --postgres\n");
    return 2;
  }
  // Needed with PostgreSQL too, since the raw baseline writes its SQLite file here.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / fmt::format("guild_raid_booking_{}", ::getpid());
  std::filesystem::create_directories(dir);
  int failed = 0;
  {
    // Services, servers and clients are declared in this order so that they are destroyed in
    // reverse, clients first, and all are gone before the directory is removed below.
    std::vector<std::shared_ptr<backend::EmbeddedService>> services;
    services.reserve(static_cast<std::size_t>(processes));
    for (int p = 0; p < processes; ++p) {
      // Each of the "processes" is a service with a game server of its own inside this one
      // program; with two, they meet only in the PostgreSQL database.
      services.push_back(postgres.empty() ? backend::EmbeddedService::Open((dir / "world.sqlite3").string(), Options())
                                          : backend::EmbeddedService::OpenPostgres(postgres, Options()));
    }
    const std::string run = fmt::format("{}", ::getpid());
    std::vector<std::string> ids;
    for (int m = 0; m < members; ++m) {
      // The process id in the names keeps this run's accounts apart from those an earlier run left
      // in a lasting database.
      const std::string id = fmt::format("raid{}m{}", run, m);
      backend::EmbeddedClient client(services[0]);
      client.CustomSignUp(id, "bench-pw", "");
      client.CustomLogin(id, "bench-pw", "");
      client.CreateNickname(fmt::format("공격{}_{}", run, m));
      ids.push_back(id);
    }
    services[0]->SeedGuild({.name = "벤치" + run, .generation = backend::GuildGeneration::kCurrent, .level = 3,
                            .members = ids, .goods = {}});
    backend::EmbeddedClient master(services[0]);
    master.CustomLogin(ids[0], "bench-pw", "");
    const backend::Reply set = master.SetGuildRaid(std::to_string(kBoss));
    // The start time comes from the server's own reply and is sent back with every booking, not
    // worked out from the local clock.
    const std::string day = backend::ReadText(set.body, "GuildRaidStartTime").value_or("");

    game_server::ServerOptions server_options;
    // One member's session makes at most 1,000 bookings, so both figures are set to twice that,
    // 2,000.
    server_options.sessions.writes = {kMaxBookings * 2, kMaxBookings * 2};
    std::vector<std::unique_ptr<game_server::GameServer>> servers;
    for (const auto& service : services) {
      servers.push_back(std::make_unique<game_server::GameServer>(service, server_options));
      servers.back()->Start();
    }
    std::vector<std::unique_ptr<backend::RemoteClient>> clients;
    for (int m = 0; m < members; ++m) {
      backend::RemoteOptions options;
      // Members are dealt out in turn: with two servers the even ones go to the first and the odd
      // ones to the second, so both write to the same guild at once. The port is read after Start.
      options.port = servers[static_cast<std::size_t>(m % processes)]->Port();
      clients.push_back(std::make_unique<backend::RemoteClient>(options));
      // Logging in here, before the threads exist, keeps it out of the timed span.
      clients.back()->CustomLogin(ids[static_cast<std::size_t>(m)], "bench-pw", "");
    }

    // Guards latencies_ms alone; the refusal count and the start signal are atomic.
    std::mutex mutex;
    std::vector<double> latencies_ms;
    std::atomic<int> refused = 0;
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    threads.reserve(clients.size());
    for (auto& client : clients) {
      // The client pointer is copied because the loop's reference ends with each pass; the rest is
      // captured by reference and outlives the threads, which are joined below.
      threads.emplace_back([&, c = client.get()] {
        while (!go) std::this_thread::yield();
        // Each thread collects its own times and merges them once at the end, so no booking waits
        // for the lock.
        std::vector<double> mine;
        for (int b = 0; b < bookings; ++b) {
          const auto start = SteadyClock::now();
          // A refused booking still adds its time to the latencies, but a single one makes the run
          // fail.
          if (!c->BookGuildRaid(std::to_string(kBoss), day, std::to_string(kDamage)).success) ++refused;
          mine.push_back(Seconds(SteadyClock::now() - start) * 1000);
        }
        std::lock_guard lock(mutex);
        latencies_ms.insert(latencies_ms.end(), mine.begin(), mine.end());
      });
    }
    // Taken before the signal, so the wall time covers the whole span from release to the last
    // join.
    const auto start = SteadyClock::now();
    go = true;
    for (auto& thread : threads) thread.join();
    const double wall = Seconds(SteadyClock::now() - start);

    // Read only after every thread has joined, so no booking is still under way.
    const backend::Json guild = master.GetMyGuildInfo().body["guild"];
    const std::string total = backend::ReadText(guild, "GuildRaidMonCurHP").value_or("?");
    const std::string expected_total = fmt::format("{}", static_cast<long long>(members) * bookings * kDamage);
    int exact_entries = 0;
    // With no damage list the count stays at zero, which can't equal members, as there is at least
    // one.
    if (const backend::Json* damages = backend::ReadList(guild, "GuildRaidDmgMeterDmg")) {
      for (const backend::Json& entry : *damages) {
        if (backend::ReadText(&entry) == std::to_string(bookings * kDamage)) ++exact_entries;
      }
    }
    // The total may carry thousands separators: "7,000" becomes "7000" for the comparison, while
    // the printed line keeps the text as received.
    std::string plain_total = total;
    plain_total.erase(std::remove(plain_total.begin(), plain_total.end(), ','), plain_total.end());
    const bool exact = refused == 0 && plain_total == expected_total && exact_entries == members;
    if (!exact) failed = 1;

    std::sort(latencies_ms.begin(), latencies_ms.end());
    // With 1,000 sorted times this takes index 990, so nine are slower; the bound keeps the index
    // on the last element at most.
    const double p99 = latencies_ms.empty() ? 0
                                            : latencies_ms[std::min(latencies_ms.size() - 1,
                                                                    static_cast<std::size_t>(0.99 * static_cast<double>(latencies_ms.size())))];
    const int count = members * bookings;
    const double per_second = count / wall;
    // Runs after the bookings so that the two don't compete for the disk, and uses the length of
    // the guild's JSON as it stands after them.
    const double raw = RawUpdatesPerSecond(dir, count, guild.dump().size());
    std::printf("guild_raid_booking store=%s processes=%d members=%d bookings=%d\n",
                postgres.empty() ? "sqlite" : "postgres", processes, members, bookings);
    std::printf("bookings/s=%.0f p99_ms=%.2f refused=%d total=%s entries_exact=%d/%d\n", per_second, p99,
                refused.load(), total.c_str(), exact_entries, members);
    std::printf("raw_sqlite_updates/s=%.0f ratio=%.3f %s\n", raw, per_second / raw, exact ? "exact" : "NOT EXACT");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return failed;
}
