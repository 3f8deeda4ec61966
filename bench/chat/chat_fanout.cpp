// chat_fanout: sessions in one public channel of a game server on loopback,
// each sending a line about once a second; every line is pushed to every
// member. Prints lines fanned out per second, the p50/p99 time from send to
// delivery and how many deliveries were lost, beside the same bytes through
// a bare loopback WebSocket echo, as a ratio. Runs on SQLite and, when
// GAME_TEST_POSTGRES names a server (tools/scratch_postgres run), on a
// schema of its own there.
//
//   chat_fanout [--sessions N (200)] [--seconds S (10)]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

#include "app/game_server/game_server.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/postgres_database.h"
#include "platform/backend/remote_client.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

// Both the cap on --sessions and a field of the channel set up in Options, so the two move
// together.
constexpr int kMaxSessions = 1000;
constexpr int kMaxSeconds = 120;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch()).count();
}

// The whole text has to be the number: "12s" fails because parsing stops before the s, and empty
// or overflowing text fails through ec. After a failure like "12s", out has already been written,
// so callers must look at the result first.
bool ReadInt(std::string_view text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

double Percentile(std::vector<double>& values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

// What every member's push handler records: when each line arrived.
struct Deliveries {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<double> latencies_us;
  std::size_t bytes = 0;
  std::size_t count = 0;

  void Add(const backend::Json& push) {
    const auto& event = push["chat"];
    if (event.value("type", "") != "message" || !event.value("success", false)) return;
    const std::string text = event.value("text", "");
    std::int64_t sent = 0;
    // The text starts with the send time, as in "1234 줄 5 0"; from_chars stops at the space and
    // leaves 1234. Sender and receiver share one process and one steady clock, so the difference
    // is a true elapsed time.
    std::from_chars(text.data(), text.data() + text.size(), sent);
    // Taken before the lock, so waiting for other handlers is not counted as delivery time.
    const double us = static_cast<double>(NowNs() - sent) / 1000.0;
    std::lock_guard lock(mutex);
    latencies_us.push_back(us);
    bytes = push.dump().size();
    ++count;
    changed.notify_all();
  }
};

// The baseline: one loopback WebSocket echoing the same bytes, round trips per second.
double EchoMessagesPerSecond(std::size_t bytes, int messages, double& p50_us) {
  net::io_context io;
  // Port 0 lets the system choose a free port. The acceptor listens from here on, so the client
  // below can connect even before the server thread reaches accept.
  tcp::acceptor acceptor(io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
  const auto port = acceptor.local_endpoint().port();
  std::thread server([&] {
    websocket::stream<tcp::socket> ws(acceptor.accept());
    ws.accept();
    boost::beast::flat_buffer buffer;
    boost::system::error_code ec;
    while (!ec) {
      ws.read(buffer, ec);
      if (ec) break;
      ws.text(true);
      ws.write(buffer.data(), ec);
      // A read appends to the buffer; without this, each echo would also carry the messages before
      // it.
      buffer.consume(buffer.size());
    }
  });
  websocket::stream<tcp::socket> client(io);
  client.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  client.handshake("127.0.0.1", "/");
  const std::string payload(bytes, 'x');
  boost::beast::flat_buffer buffer;
  std::vector<double> latencies;
  const auto start = SteadyClock::now();
  for (int i = 0; i < messages; ++i) {
    const auto sent = SteadyClock::now();
    client.write(net::buffer(payload));
    client.read(buffer);
    buffer.consume(buffer.size());
    latencies.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - sent).count());
  }
  const double seconds = std::chrono::duration<double>(SteadyClock::now() - start).count();
  // The close makes the server's read fail, which ends its loop; the join would wait forever
  // without it.
  client.close(websocket::close_code::normal);
  server.join();
  p50_us = Percentile(latencies, 0.5);
  // Only one message is under way at a time, so this is the inverse of the mean round trip: 20,000
  // messages in 2 s give 10,000 per second.
  return static_cast<double>(messages) / seconds;
}

// One run on a service; answers the deliveries lost.
int Run(const char* store, const std::shared_ptr<backend::EmbeddedService>& service, int sessions, int seconds) {
  int lost = 0;
  {
    game_server::ServerOptions server_options;
    server_options.service_threads = 8;
    server_options.max_push_queue = 1U << 16U;
    game_server::GameServer server(service, server_options);
    backend::RemoteOptions remote;
    remote.request_timeout = std::chrono::seconds(60);
    remote.port = server.Start();

    // Declared before the clients because their push handlers hold a reference to it, so it is
    // destroyed after them.
    Deliveries deliveries;
    std::vector<std::unique_ptr<backend::RemoteClient>> clients;
    clients.reserve(static_cast<std::size_t>(sessions));
    for (int i = 0; i < sessions; ++i) {
      auto client = std::make_unique<backend::RemoteClient>(remote);
      const std::string id = fmt::format("chat{}", i);
      client->CustomSignUp(id, "pw-" + id, "");
      client->CustomLogin(id, "pw-" + id, "");
      client->CreateNickname(id);
      // Set before the client joins the channel, so that its first line already finds the handler.
      client->SetPushHandler([&deliveries](const backend::Json& push) { deliveries.Add(push); });
      clients.push_back(std::move(client));
    }
    while (server.OpenPushChannels() < static_cast<std::size_t>(sessions)) std::this_thread::yield();
    for (auto& client : clients) client->JoinChatChannel("0", "bench");

    // Each session sends a line about once a second, the sessions spread over the second.
    std::atomic<std::size_t> sent{0};
    std::atomic<int> refused{0};
    const auto start = SteadyClock::now();
    const auto until = start + std::chrono::seconds(seconds);
    constexpr int kSenders = 8;
    std::vector<std::thread> senders;
    senders.reserve(kSenders);
    for (int t = 0; t < kSenders; ++t) {
      senders.emplace_back([&, t] {
        for (int round = 0;; ++round) {
          // Rounds are counted from the common start, not from the last send, so a slow reply does
          // not shift later rounds; a send already overdue goes at once. With 10 seconds, rounds 0
          // to 9 run.
          const auto due = start + std::chrono::seconds(round);
          if (due >= until) return;
          // Sender t serves sessions t, t + 8, t + 16 and so on, so no two senders use the same
          // client. Of 200 sessions, session 50 sends 250,000 us into each round.
          for (int i = t; i < sessions; i += kSenders) {
            std::this_thread::sleep_until(due + std::chrono::microseconds(1'000'000LL * i / sessions));
            // The time is read after the sleep, so waiting for the slot is not part of the
            // latency. Add reads it back from the head of the text.
            const backend::Reply reply = clients[static_cast<std::size_t>(i)]->SendChatMessage(
                "0", fmt::format("{} 줄 {} {}", NowNs(), i, round));
            if (reply.success) {
              ++sent;
            } else {
              ++refused;
            }
          }
        }
      });
    }
    for (auto& thread : senders) thread.join();
    // The sender receives its own line too: 200 sessions sending 2,000 accepted lines expect
    // 400,000 deliveries.
    const std::size_t expected = sent * static_cast<std::size_t>(sessions);
    {
      std::unique_lock lock(deliveries.mutex);
      // Returns as soon as the last expected line is in; after 30 s, whatever is still absent
      // counts as lost.
      deliveries.changed.wait_for(lock, std::chrono::seconds(30), [&] { return deliveries.count >= expected; });
    }
    // Includes the wait for the last deliveries, so a run that loses some has the full 30 s in its
    // rate.
    const double elapsed = std::chrono::duration<double>(SteadyClock::now() - start).count();
    std::lock_guard lock(deliveries.mutex);
    // The min keeps the unsigned subtraction from wrapping if more arrived than expected. A
    // refused send adds one, not one per member: 10 deliveries short and 2 refusals make 12.
    lost = static_cast<int>(expected - std::min(expected, deliveries.count)) + refused;
    const double per_second = static_cast<double>(deliveries.count) / elapsed;
    const double p50 = Percentile(deliveries.latencies_us, 0.5);
    const double p99 = Percentile(deliveries.latencies_us, 0.99);
    double echo_p50 = 0;
    // Runs after the senders have finished, so the two loads do not compete. If nothing was
    // delivered, bytes is 0 and a one-byte payload stands in.
    const double echo = EchoMessagesPerSecond(std::max<std::size_t>(deliveries.bytes, 1), 20'000, echo_p50);
    std::printf("%s: %d sessions in one channel for %d s: %zu lines sent, %zu deliveries of %zu bytes\n", store,
                sessions, seconds, sent.load(), deliveries.count, deliveries.bytes);
    std::printf("chat fan-out: %.0f deliveries/s, p50 %.0f us, p99 %.0f us, lost %d (refused sends %d)\n", per_second,
                p50, p99, lost, refused.load());
    std::printf("raw websocket echo of the same bytes: %.0f messages/s, p50 %.0f us\n", echo, echo_p50);
    std::printf("ratio fan-out/echo messages per second: %.2f; p50 latency fan-out/echo: %.1f\n", per_second / echo,
                echo_p50 > 0 ? p50 / echo_p50 : 0.0);
    for (auto& client : clients) client.reset();
    server.Stop();
  }
  return lost;
}

backend::ServiceOptions Options() {
  backend::ServiceOptions options;
  options.password_limits = backend::PasswordLimits::Min();
  options.chat.channels = {{"bench", "벤치", kMaxSessions}};
  // 120 * 10,000 ms is 20 minutes, ten times the longest run allowed.
  options.chat.idle_ms = std::int64_t{kMaxSeconds} * 10'000;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  int sessions = 200;
  int seconds = 10;
  // Arguments are taken as pairs of name and value, and the value is checked before the name. Too
  // large a value is lowered to the cap: --sessions 5000 runs 1000.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    int value = 0;
    if (!ReadInt(argv[i + 1], value) || value <= 0) {
      std::fprintf(stderr, "%s needs a positive whole number\n", argv[i]);
      return 2;
    }
    if (name == "--sessions") {
      sessions = std::min(value, kMaxSessions);
    } else if (name == "--seconds") {
      seconds = std::min(value, kMaxSeconds);
    } else {
      std::fprintf(stderr, "usage: chat_fanout [--sessions N] [--seconds S]\n");
      return 2;
    }
  }
  const auto dir = std::filesystem::temp_directory_path() / fmt::format("chat_fanout_{}", ::getpid());
  std::filesystem::create_directories(dir);
  int lost = Run("SQLite", backend::EmbeddedService::Open((dir / "chat.sqlite3").string(), Options()), sessions,
                 seconds);
  // The service was a temporary of the statement above and is released by now, so its database
  // file is no longer in use here.
  std::filesystem::remove_all(dir);
  const char* postgres = std::getenv("GAME_TEST_POSTGRES");
  if (postgres == nullptr) {
    std::printf("PostgreSQL: skipped (no GAME_TEST_POSTGRES; run under tools/scratch_postgres run)\n");
    return lost == 0 ? 0 : 1;
  }
  // A schema of its own, dropped after.
  const std::string schema = fmt::format("chat_fanout_{}", ::getpid());
  backend::PostgresDatabase(postgres).Exec("CREATE SCHEMA " + schema);
  // The search_path puts the service's tables into the new schema. It is appended as a further
  // key=value pair, so GAME_TEST_POSTGRES has to be in that form and not a URI.
  lost += Run("PostgreSQL", backend::EmbeddedService::OpenPostgres(
                                fmt::format("{} options='-csearch_path={}'", postgres, schema), Options()),
              sessions, seconds);
  backend::PostgresDatabase(postgres).Exec("DROP SCHEMA " + schema + " CASCADE");
  // The status is 1 if either store lost a delivery or refused a send; 2 is kept for bad
  // arguments.
  return lost == 0 ? 0 : 1;
}
