#pragma once
// The game-server service on the network: HTTP/1.1 calls ("POST /call",
// the call list's wire form, the session token as "Authorization: Bearer")
// and one WebSocket per session for pushes ("GET /push"), over one
// EmbeddedService. Sockets run on a small Asio pool, calls on a pool of
// service threads; the service stays the one place that serialises and
// checks. The account always comes from the session token.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/game_server/login_guard.h"
#include "app/game_server/server_clock.h"
#include "app/game_server/session_table.h"
#include "platform/backend/column_rules.h"

namespace backend {
class EmbeddedService;
}

namespace game_server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;  // 0: a free one
  int io_threads = 2;
  int service_threads = 4;
  // "413" above: a row at the service's own limit fits, with room for the
  // call around it, so the service's "400" answers such rows as it does in process.
  std::size_t max_request_bytes = std::size_t{2} * backend::kMaxRowBytes + std::size_t{64} * 1024;
  std::size_t max_push_queue = 256;                      // a push reader this far behind is dropped
  std::chrono::seconds idle_timeout{60};                 // a connection with no request is closed
  std::chrono::seconds io_timeout{15};                   // to read a started request or write a reply
  SessionLimits sessions;
  LockoutRules lockout;
  Now now = SystemNow();
};

class GameServer {
 public:
  GameServer(std::shared_ptr<backend::EmbeddedService> service, ServerOptions options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds and serves; the bound port. Throws std::runtime_error when the
  // address cannot be bound.
  std::uint16_t Start();
  // Stops accepting, answers the calls in flight, closes every connection
  // and waits for the threads. Idempotent.
  void Stop();

  std::uint16_t Port() const;
  SessionTable& Sessions();
  std::size_t OpenPushChannels() const;
  // Ends every push channel and keeps the sessions; their clients come back by themselves.
  void DropPushChannels();

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace game_server
