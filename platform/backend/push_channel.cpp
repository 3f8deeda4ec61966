/*
 * Keeps one WebSocket open for a session token and passes its pushes to a handler. Public calls
 * post to a single io thread, where a try runs through resolve, connect, handshake and a read
 * loop; a failed step goes to Retry, which waits and connects again. Each Follow raises a
 * generation number that the callbacks compare with their own, so leftovers of an older try do
 * nothing. The handler, behind its mutex, and the atomic connected flag are what other threads
 * touch directly.
 */
#include "platform/backend/push_channel.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace backend {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

struct PushChannel::Impl : std::enable_shared_from_this<PushChannel::Impl> {
  explicit Impl(RemoteOptions options_in) : options(std::move(options_in)), timer(io), resolver(io) {}

  // Runs on the io thread. The generation rises before anything is cancelled, so callbacks ended
  // by the cancelling see a newer number and stop. Following the same token again also reconnects,
  // with the wait back at its first length.
  void Follow(std::string new_token) {
    token = std::move(new_token);
    ++generation;
    Drop();
    timer.cancel();
    resolver.cancel();
    delay = options.push_retry_first;
    if (!token.empty()) Connect(generation);
  }

  using Ws = websocket::stream<beast::tcp_stream>;

  // Each try has a socket of its own, kept by its handlers, so a try that is
  // given up ends on its own socket while the next one starts.
  void Connect(std::uint64_t gen) {
    auto socket = std::make_shared<Ws>(io);
    ws = socket;
    resolver.async_resolve(
        options.host, std::to_string(options.port),
        [self = shared_from_this(), gen, socket](beast::error_code ec, const tcp::resolver::results_type& found) {
          // Checked before the error: a cancelled older try ends with one too, and its Retry would
          // drop the newer try's socket.
          if (gen != self->generation) return;
          if (ec) return self->Retry(gen);
          auto& layer = beast::get_lowest_layer(*socket);
          layer.expires_after(self->options.connect_timeout);
          layer.async_connect(found, [self, gen, socket](beast::error_code done, const tcp::endpoint&) {
            if (gen != self->generation) return;
            if (done) return self->Retry(gen);
            self->Handshake(gen, socket);
          });
        });
  }

  void Handshake(std::uint64_t gen, const std::shared_ptr<Ws>& socket) {
    // The WebSocket layer keeps its own timeouts from here on; the connect deadline left in place
    // would cut the open channel.
    beast::get_lowest_layer(*socket).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = options.connect_timeout;
    timeouts.idle_timeout = std::chrono::seconds(30);  // a silent server is pinged, then dropped
    timeouts.keep_alive_pings = true;
    socket->set_option(timeouts);
    socket->set_option(websocket::stream_base::decorator([auth = "Bearer " + token](websocket::request_type& request) {
      request.set(beast::http::field::authorization, auth);
    }));
    socket->async_handshake(options.host + ":" + std::to_string(options.port), "/push",
                            [self = shared_from_this(), gen, socket](beast::error_code ec) {
                              if (gen != self->generation) return;
                              if (ec) return self->Retry(gen);
                              self->connected = true;
                              // Only a finished handshake shortens the wait again, so a server
                              // that accepts connections but refuses the upgrade is still tried
                              // more and more slowly.
                              self->delay = self->options.push_retry_first;
                              self->Read(gen, socket);
                            });
  }

  void Read(std::uint64_t gen, const std::shared_ptr<Ws>& socket) {
    socket->async_read(buffer, [self = shared_from_this(), gen, socket](beast::error_code ec, std::size_t) {
      if (gen != self->generation) return;
      if (ec) return self->Retry(gen);
      Json push = Json::parse(beast::buffers_to_string(self->buffer.data()), nullptr, false);
      self->buffer.consume(self->buffer.size());
      BackendClient::PushHandler handler;
      {
        // Copied under the lock and called outside it, so a handler may call SetHandler. A
        // replaced handler can still get the push being handed over.
        std::lock_guard lock(self->handler_mutex);
        handler = self->handler;
      }
      // Text that is not JSON is skipped and the loop reads on. The next read starts once the
      // handler returns, so a slow handler holds up later pushes.
      if (handler && !push.is_discarded()) handler(push);
      self->Read(gen, socket);
    });
  }

  void Retry(std::uint64_t gen) {
    Drop();
    timer.expires_after(delay);
    // The doubled value is for the next failure. With a first wait of 500 ms and a bound of 3000
    // ms the waits are 500, 1000, 2000, 3000, 3000.
    delay = std::min(delay * 2, options.push_retry_last);
    timer.async_wait([self = shared_from_this(), gen](beast::error_code ec) {
      if (!ec && gen == self->generation) self->Connect(gen);
    });
  }

  void Drop() {
    connected = false;
    buffer.clear();
    if (!ws) return;
    beast::error_code ignored;
    beast::get_lowest_layer(*ws).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(*ws).close();
    ws.reset();
  }

  RemoteOptions options;
  net::io_context io;
  net::steady_timer timer;
  tcp::resolver resolver;
  // Keeps run() from returning while nothing is pending, such as before the first token.
  std::optional<net::executor_work_guard<net::io_context::executor_type>> keep_running{io.get_executor()};
  std::shared_ptr<Ws> ws;
  beast::flat_buffer buffer;
  std::string token;
  std::uint64_t generation = 0;
  std::chrono::milliseconds delay{0};
  std::atomic<bool> connected{false};
  std::mutex handler_mutex;
  BackendClient::PushHandler handler;
};

PushChannel::PushChannel(RemoteOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {
  thread_ = std::thread([impl = impl_] { impl->io.run(); });
}

PushChannel::~PushChannel() {
  // Every operation ends cancelled, so the thread's run returns by itself
  // and no handler is left holding the channel.
  net::post(impl_->io, [impl = impl_] {
    impl->Follow("");
    impl->keep_running.reset();
  });
  // A thread cannot join itself, so the channel must not be destroyed from inside its own push
  // handler.
  thread_.join();
}

void PushChannel::SetHandler(BackendClient::PushHandler handler) {
  std::lock_guard lock(impl_->handler_mutex);
  impl_->handler = std::move(handler);
}

void PushChannel::Follow(std::string token) {
  net::post(impl_->io, [impl = impl_, token = std::move(token)]() mutable { impl->Follow(std::move(token)); });
}

bool PushChannel::Connected() const {
  return impl_->connected;
}

}  // namespace backend
