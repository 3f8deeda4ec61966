// The game server's own rules, with clients on loopback: sessions and their
// tokens, two players on one server, login lockout, rate limits, the request
// cap, and the push channel.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

// Waits for a condition another thread makes true, for at most ten seconds.
bool WaitUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

class GameServerTest : public BackendTest {
 protected:
  GameServerTest() {
    kind_ = ClientKind::kRemote;
    server_options_.now = [this] { return game_server::Clock::time_point(std::chrono::seconds(now_.load())); };
  }
  RemoteClient& Remote(BackendClient& client) { return dynamic_cast<RemoteClient&>(client); }
  void Advance(std::chrono::seconds by) { now_ += by.count(); }

  std::atomic<std::int64_t> now_{1000};
};

TEST_F(GameServerTest, TwoPlayersMeetOnOneServerAndEachWritesOnlyItsOwnRow) {
  auto a = Player("alice");
  auto b = Player("bob");
  const std::string a_row = a->Insert("character", Param().Add("Level", 7)).body["inDate"];
  Reply read = b->GetPublicRows("character", AccountOf(*a));
  ASSERT_TRUE(read.success) << read.Describe();
  ASSERT_EQ(read.Rows().size(), 1u);
  EXPECT_EQ(ReadInt(read.Rows()[0], "Level"), 7);
  EXPECT_EQ(b->Update("character", a_row, Param().Add("Level", 99)).status_code, "403");
  EXPECT_EQ(b->GetPublicRows("PVPRANK", AccountOf(*a)).status_code, "403");
  EXPECT_EQ(ReadInt(a->GetMyPrivateRows("character").Rows()[0], "Level"), 7);
}

TEST_F(GameServerTest, ForgedExpiredAndEndedTokensAreRefused) {
  auto hero = Player("hero");
  ASSERT_TRUE(hero->GetUserInfo().success);
  auto forger = NewClient();
  Remote(*forger).UseToken(std::string(64, 'a'));
  EXPECT_EQ(forger->GetUserInfo().status_code, "401");
  EXPECT_EQ(forger->Insert("character", Param().Add("n", 1)).status_code, "401");

  // A second login of the same account keeps both sessions.
  auto second = NewClient();
  ASSERT_TRUE(second->CustomLogin("hero", "pw-hero", "").success);
  EXPECT_TRUE(hero->GetUserInfo().success);
  EXPECT_TRUE(second->Logout().success);
  EXPECT_EQ(second->GetUserInfo().status_code, "401");
  EXPECT_TRUE(hero->GetUserInfo().success);

  // Idle for the whole expiry: gone.
  Advance(std::chrono::duration_cast<std::chrono::seconds>(server_options_.sessions.idle_expiry));
  EXPECT_EQ(hero->GetUserInfo().status_code, "401");
}

TEST_F(GameServerTest, FailedLoginsLockTheAccountOrTheAddressWhateverThePassword) {
  auto setup = NewClient();
  for (const char* id : {"hero", "other"}) ASSERT_TRUE(setup->CustomSignUp(id, std::string("pw-") + id, "").success);
  auto client = NewClient();
  const auto& rules = server_options_.lockout;
  for (std::size_t i = 0; i < rules.account_failures; ++i) {
    EXPECT_EQ(client->CustomLogin("hero", "wrong", "").status_code, "401");
  }
  EXPECT_EQ(client->CustomLogin("hero", "pw-hero", "").status_code, "429");
  EXPECT_TRUE(client->CustomLogin("other", "pw-other", "").success);  // another account is not locked
  Advance(std::chrono::duration_cast<std::chrono::seconds>(rules.lock));
  EXPECT_TRUE(client->CustomLogin("hero", "pw-hero", "").success);

  // From one address: failures over many ids lock every login from it.
  for (std::size_t i = 0; i < rules.address_failures; ++i) {
    EXPECT_EQ(client->CustomLogin("guess" + std::to_string(i), "x", "").status_code, "401");
  }
  EXPECT_EQ(client->CustomLogin("other", "pw-other", "").status_code, "429");
}

TEST_F(GameServerTest, WritesAndLogsHaveRatesOfTheirOwnAndReadsNone) {
  server_options_.sessions.writes = {0, 3};  // no refill: the clock does not move
  server_options_.sessions.logs = {0, 2};
  auto hero = Player("hero");
  const std::string row = hero->Insert("character", Param().Add("n", 0)).body["inDate"];
  EXPECT_TRUE(hero->Update("character", row, Param().Add("n", 1)).success);
  EXPECT_TRUE(hero->Update("character", row, Param().Add("n", 2)).success);
  EXPECT_EQ(hero->Update("character", row, Param().Add("n", 3)).status_code, "429");
  EXPECT_TRUE(hero->InsertLog("T", Param().Add("a", 1)).success);
  EXPECT_TRUE(hero->InsertLog("T", Param().Add("a", 2)).success);
  EXPECT_EQ(hero->InsertLog("T", Param().Add("a", 3)).status_code, "429");
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(hero->GetMyPrivateRows("character").success);
  EXPECT_EQ(ReadInt(hero->GetMyPrivateRows("character").Rows()[0], "n"), 2);  // the refused write changed nothing
}

// A raw HTTP exchange, for what the client never sends.
std::string RawPost(std::uint16_t port, const std::string& head, const std::string& body) {
  net::io_context io;
  tcp::socket socket(io);
  socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  net::write(socket, net::buffer(head + body));
  beast::flat_buffer buffer;
  beast::http::response<beast::http::string_body> response;
  beast::error_code ec;
  beast::http::read(socket, buffer, response, ec);
  return std::to_string(response.result_int()) + " " + response.body();
}

TEST_F(GameServerTest, AnOversizedRequestIsRefusedWithoutHoldingUpOthers) {
  server_options_.max_request_bytes = 4096;
  auto hero = Player("hero");
  const std::uint16_t port = Server().Port();
  // Only the head of a huge request: the server refuses it from the length alone.
  const std::string head =
      "POST /call HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: 100000000\r\n\r\n";
  std::thread oversized([&] {
    const std::string answer = RawPost(port, head, std::string(8192, 'x'));
    EXPECT_EQ(answer.substr(0, 4), "413 ") << answer;
  });
  EXPECT_TRUE(hero->GetUserInfo().success);
  oversized.join();
  EXPECT_NE(RawPost(port, "POST /call HTTP/1.1\r\nHost: x\r\nContent-Length: 7\r\n\r\n", "{\"x\":1}").find("400 "),
            std::string::npos);
  EXPECT_TRUE(hero->GetUserInfo().success);
}

TEST_F(GameServerTest, AClientGoesOnWhileTheServerIsGoneAndReachesItWhenBack) {
  auto hero = Player("hero");
  const std::uint16_t port = Server().Port();
  ASSERT_TRUE(hero->GetServerTime().success);
  server_.reset();
  Reply gone = hero->GetServerTime();
  EXPECT_FALSE(gone.success);
  EXPECT_EQ(gone.status_code, "503");
  // Back on the same port: the kept connection died with the old server, the next call makes a new one.
  server_options_.port = port;
  ASSERT_EQ(Server().Port(), port);
  EXPECT_TRUE(hero->GetServerTime().success);
  // The sessions are kept in the store: the device goes on without a new login, until it logs out.
  EXPECT_TRUE(hero->GetUserInfo().success);
  ASSERT_TRUE(hero->Logout().success);
  EXPECT_EQ(hero->GetUserInfo().status_code, "401");
  ASSERT_TRUE(hero->CustomLogin("hero", "pw-hero", "").success);
  EXPECT_TRUE(hero->GetUserInfo().success);
}

class PushTest : public OverBothClients<GameServerTest> {};
BACKEND_ON_BOTH_CLIENTS(PushTest);

TEST_P(PushTest, APushToAnAccountReachesEachOfItsSessionsOnly) {
  auto hero = Player("hero");
  auto other = Player("other");
  std::mutex mutex;
  std::vector<std::string> got;
  std::vector<std::string> other_got;
  hero->SetPushHandler([&](const Json& push) {
    std::lock_guard lock(mutex);
    got.push_back(push.value("text", ""));
  });
  other->SetPushHandler([&](const Json& push) {
    std::lock_guard lock(mutex);
    other_got.push_back(push.value("text", ""));
  });
  if (kind_ == ClientKind::kRemote) {
    ASSERT_TRUE(WaitUntil([&] { return Server().OpenPushChannels() == 2; }));
  }
  for (const char* text : {"안녕", "again"}) Service().Pushes().Publish(AccountOf(*hero), Json{{"text", text}});
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard lock(mutex);
    return got.size() == 2;
  }));
  std::lock_guard lock(mutex);
  EXPECT_EQ(got, (std::vector<std::string>{"안녕", "again"}));
  EXPECT_TRUE(other_got.empty());
}

TEST_F(GameServerTest, ASlowPushReaderIsDroppedAndOthersGoOn) {
  server_options_.max_push_queue = 4;
  auto hero = Player("hero");
  auto other = Player("other");
  ASSERT_TRUE(WaitUntil([&] { return Server().OpenPushChannels() == 2; }));
  // A push channel of a second session of hero's that never reads: a login and a WebSocket by hand.
  net::io_context io;
  beast::websocket::stream<tcp::socket> never_reads(io);
  {
    std::string token;
    const std::string login = R"({"call":"CustomLogin","args":{"id":"hero","password":"pw-hero","extra":""}})";
    const std::string head = "POST /call HTTP/1.1\r\nHost: x\r\nContent-Length: " + std::to_string(login.size()) +
                             "\r\n\r\n";
    const std::string answer = RawPost(Server().Port(), head, login);
    const Json reply = Json::parse(answer.substr(answer.find(' ') + 1));
    token = reply.value("session", "");
    ASSERT_FALSE(token.empty());
    never_reads.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), Server().Port()));
    never_reads.set_option(beast::websocket::stream_base::decorator(
        [token](beast::websocket::request_type& request) { request.set("Authorization", "Bearer " + token); }));
    never_reads.handshake("127.0.0.1", "/push");
  }
  ASSERT_TRUE(WaitUntil([&] { return Server().OpenPushChannels() == 3; }));
  const std::string big(std::size_t{256} * 1024, 'x');
  for (int i = 0; i < 400 && Server().OpenPushChannels() == 3; ++i) {
    Service().Pushes().Publish(AccountOf(*hero), Json{{"text", big}});
  }
  EXPECT_TRUE(WaitUntil([&] { return Server().OpenPushChannels() == 2; }));
  EXPECT_TRUE(other->GetUserInfo().success);
  EXPECT_TRUE(hero->GetUserInfo().success);
}

TEST_F(GameServerTest, APushChannelComesBackByItselfAfterADrop) {
  auto hero = Player("hero");
  auto& remote = Remote(*hero);
  ASSERT_TRUE(WaitUntil([&] { return remote.PushConnected() && Server().OpenPushChannels() == 1; }));
  // The server ends the channel but not the session.
  Server().DropPushChannels();
  ASSERT_TRUE(WaitUntil([&] { return !remote.PushConnected(); }));
  EXPECT_TRUE(WaitUntil([&] { return remote.PushConnected() && Server().OpenPushChannels() == 1; }));
}

}  // namespace
}  // namespace backend::testing

namespace backend::testing {
namespace {

TEST(RemoteClientTest, AnAbsentOrSilentServerAnswersAFailureAndNothingThrows) {
  net::io_context io;
  // Bound and listening, never answering: the connection is made, the reply never comes.
  tcp::acceptor silent(io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
  RemoteOptions options;
  options.port = silent.local_endpoint().port();
  options.request_timeout = std::chrono::milliseconds(200);
  EXPECT_EQ(RemoteClient(options).GetServerTime().status_code, "408");

  // Closed: nobody listens on the port any more.
  silent.close();
  Reply refused = RemoteClient(options).GetServerTime();
  EXPECT_EQ(refused.status_code, "503");
  EXPECT_NE(refused.message.find("cannot reach the game server at 127.0.0.1:"), std::string::npos) << refused.message;
}

TEST(RemoteClientTest, ServerAddressesAreReadStrictly) {
  struct Case {
    const char* url;
    const char* host;  // empty: refused
    std::uint16_t port;
  };
  const Case cases[] = {
      {"http://127.0.0.1:7000", "127.0.0.1", 7000}, {"127.0.0.1:7000/", "127.0.0.1", 7000},
      {"ws://game.example:80", "game.example", 80}, {"http://[::1]:9", "::1", 9},
      {"http://127.0.0.1", "", 0},                  {"http://127.0.0.1:0", "", 0},
      {"http://127.0.0.1:70000", "", 0},           {"http://a/b:1", "", 0},
      {":7000", "", 0},
  };
  for (const auto& c : cases) {
    auto parsed = ParseServerUrl(c.url);
    EXPECT_EQ(parsed.has_value(), *c.host != '\0') << c.url;
    if (!parsed || *c.host == '\0') continue;
    EXPECT_EQ(parsed->host, c.host) << c.url;
    EXPECT_EQ(parsed->port, c.port) << c.url;
  }
}

}  // namespace
}  // namespace backend::testing
