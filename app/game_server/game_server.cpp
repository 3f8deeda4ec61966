/*
 * Answers game calls over HTTP and sends pushes over WebSocket, with all sockets on one
 * io_context. An accepted socket becomes an HttpConnection, which reads one request at a time,
 * checks session, rate and lockout, runs the call on the worker pool and posts the reply back to
 * its own strand. An upgrade to /push with a valid session moves the socket into a PushConnection,
 * which queues its account's pushes for writing. Connections share ownership of Impl, while Impl
 * holds them weakly, so pending handlers are what keeps a connection alive. Stop closes the
 * acceptor, then the connections, and joins the threads last.
 */
#include "app/game_server/game_server.h"

#include <atomic>
#include <algorithm>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/backend/call_codec.h"
#include "platform/backend/call_dispatch.h"
#include "platform/backend/embedded_service.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/typed_value.h"

namespace game_server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr std::size_t kMaxHeaderBytes = std::size_t{16} * 1024;
constexpr auto kSweepEvery = std::chrono::seconds(60);

// Successes travel as 200 (a "204" reply still has its envelope); a refusal
// as its own status, so a plain HTTP tool reads it too.
http::status HttpStatusOf(const backend::Reply& reply) {
  if (reply.success) return http::status::ok;
  const auto code = backend::ParseInt(reply.status_code);
  // A code that is no number or lies outside 400 to 599 becomes 500, so a refusal marked "204"
  // cannot go out looking like a success.
  if (!code || *code < 400 || *code > 599) return http::status::internal_server_error;
  return static_cast<http::status>(*code);
}

// The scheme must match exactly, case and single space included. A missing header or another
// scheme gives an empty token, which callers pass to the session table as it is.
std::string BearerToken(const http::request<http::string_body>& request) {
  const auto field = request[http::field::authorization];
  const std::string_view header(field.data(), field.size());
  constexpr std::string_view kBearer = "Bearer ";
  if (!header.starts_with(kBearer)) return {};
  return std::string(header.substr(kBearer.size()));
}

backend::Reply Refusal(const char* status, const char* error_code, const char* message) {
  return backend::Reply::Fail(status, error_code, message);
}

class Connection {
 public:
  virtual ~Connection() = default;
  // From any thread: ends the connection once what it is answering is sent.
  virtual void Shutdown() = 0;
};

class PushConnection;

}  // namespace

struct GameServer::Impl : std::enable_shared_from_this<GameServer::Impl> {
  Impl(std::shared_ptr<backend::EmbeddedService> service_in, ServerOptions options_in)
      : service(std::move(service_in)),
        options(std::move(options_in)),
        sessions(options.now, options.sessions, service),
        guard(options.now, options.lockout),
        workers(static_cast<std::size_t>(std::max(1, options.service_threads))),
        acceptor(net::make_strand(io)),
        sweep(acceptor.get_executor()) {}

  // The list holds weak pointers, so it never keeps a connection alive; dead entries are removed
  // on each call, or the list would grow with every connection ever made.
  void Track(const std::shared_ptr<Connection>& connection) {
    {
      std::lock_guard lock(live_mutex);
      std::erase_if(live, [](const auto& weak) { return weak.expired(); });
      live.push_back(connection);
    }
    // Stop sets the flag before it takes the list: one made since is ended here.
    if (stopping) connection->Shutdown();
  }
  void Accept();
  void Sweep();
  // Ends the push channels of sessions that are gone (a logout, an expiry), or all.
  void EndPushes(bool all);

  // Members are initialised in this order: sessions and guard read options, the acceptor needs io,
  // and sweep borrows the acceptor's executor. Moving one above what it reads breaks the
  // constructor.
  std::shared_ptr<backend::EmbeddedService> service;
  ServerOptions options;
  SessionTable sessions;
  LoginGuard guard;
  net::io_context io;
  net::thread_pool workers;
  tcp::acceptor acceptor;
  net::steady_timer sweep;
  // Keeps io.run() from returning while nothing is pending. Stop resets it, and the threads then
  // leave once the remaining handlers are done.
  std::optional<net::executor_work_guard<net::io_context::executor_type>> keep_running;
  std::vector<std::thread> threads;
  std::atomic<bool> stopping{false};
  std::atomic<std::size_t> push_channels{0};
  std::uint16_t port = 0;
  std::mutex live_mutex;
  std::vector<std::weak_ptr<Connection>> live;
  std::vector<std::weak_ptr<PushConnection>> pushes;  // guarded by live_mutex
  // Held for the whole of Stop, so a second caller waits for the first and then finds no threads
  // left to join.
  std::mutex stop_mutex;
};

namespace {

using ServerImpl = GameServer::Impl;

// After the handshake starts, the queue and its flags are touched only on the socket's strand;
// Send and Shutdown post there instead of taking a lock.
class PushConnection final : public Connection, public std::enable_shared_from_this<PushConnection> {
 public:
  PushConnection(tcp::socket socket, std::shared_ptr<ServerImpl> server, std::string token, std::string account)
      : ws_(std::move(socket)), server_(std::move(server)), token_(std::move(token)), account_(std::move(account)) {}
  ~PushConnection() override {
    // The id is still 0 when the handshake failed, so only a channel that was counted in OnAccept
    // is taken off the count.
    if (listen_id_ != 0) {
      server_->service->Pushes().Unlisten(listen_id_);
      --server_->push_channels;
    }
  }

  void Run(http::request<http::string_body> upgrade) {
    // Kept as a member because async_accept does not take ownership of the request.
    upgrade_ = std::move(upgrade);
    // The websocket stream brings its own timeouts, and the deadline of the tcp_stream below it
    // must be off or the two would interfere.
    beast::get_lowest_layer(ws_).expires_never();
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.async_accept(upgrade_, beast::bind_front_handler(&PushConnection::OnAccept, shared_from_this()));
  }

  void Shutdown() override {
    net::post(ws_.get_executor(), [self = shared_from_this()] { self->Drop(); });
  }

  // From any thread.
  void Send(std::string text) {
    net::post(ws_.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
      if (self->closed_) return;
      // The message being written still counts, as it leaves the queue only when sent: at the
      // default of 256, one in flight and 255 waiting mean that the next push ends the channel.
      if (self->queue_.size() >= self->server_->options.max_push_queue) {
        self->Drop();  // a reader this far behind is not buffered for without end
        return;
      }
      self->queue_.push_back(std::move(text));
      if (!self->writing_) self->Write();
    });
  }

  const std::string& Token() const { return token_; }

 private:
  void OnAccept(beast::error_code ec) {
    if (ec) return Drop();
    // The listener gets a weak pointer. A strong one would let the service keep this object alive,
    // and the destructor, which is what unlistens, would not run.
    std::weak_ptr<PushConnection> weak = shared_from_this();
    listen_id_ = server_->service->Pushes().Listen(account_, [weak](const backend::Json& push) {
      if (auto self = weak.lock()) self->Send(push.dump());
    });
    ++server_->push_channels;
    Read();
  }
  // The client sends nothing but control frames; reading keeps them answered.
  void Read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Drop();
      // Without this the buffer would grow with every message a client sends.
      self->buffer_.consume(self->buffer_.size());
      self->Read();
    });
  }
  // A websocket stream allows one outstanding write, so writing_ makes later messages wait in the
  // queue and the handler starts the next one.
  void Write() {
    writing_ = true;
    ws_.text(true);
    ws_.async_write(net::buffer(queue_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->writing_ = false;
      if (ec) return self->Drop();
      self->queue_.pop_front();
      if (!self->queue_.empty() && !self->closed_) self->Write();
    });
  }
  // Ends the channel at the TCP level, with no WebSocket close frame. The pending read then fails
  // and calls Drop again, which closed_ turns into a no-op.
  void Drop() {
    if (closed_) return;
    closed_ = true;
    queue_.clear();
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).close();
  }

  websocket::stream<beast::tcp_stream> ws_;
  std::shared_ptr<ServerImpl> server_;
  std::string token_;
  std::string account_;
  http::request<http::string_body> upgrade_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  bool writing_ = false;
  bool closed_ = false;
  std::uint64_t listen_id_ = 0;
};

// The next read starts only after the last reply is written, and the handlers run on the socket's
// strand, so the parser, the response and the flags need no lock.
class HttpConnection final : public Connection, public std::enable_shared_from_this<HttpConnection> {
 public:
  HttpConnection(tcp::socket socket, std::shared_ptr<ServerImpl> server)
      : stream_(std::move(socket)), server_(std::move(server)) {
    beast::error_code ec;
    // Only the address is kept, without the port, so failed logins add up across reconnects. It
    // stays empty when the peer is already gone.
    const auto peer = stream_.socket().remote_endpoint(ec);
    if (!ec) address_ = peer.address().to_string();
  }

  void Run() {
    // Run is called on the acceptor's strand; this moves the first read to the socket's own.
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->Read(); });
  }

  void Shutdown() override {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      // A busy connection is left open: Respond sees closing_, turns keep-alive off and closes
      // after the write. An idle one is only waiting for a request and closes now.
      self->closing_ = true;
      if (!self->busy_) self->Close();
    });
  }

 private:
  void Read() {
    // A reply already being written when the shutdown came may have promised keep-alive, so the
    // flags are checked again here.
    if (closing_ || server_->stopping) return Close();
    // A parser handles a single message, so each request gets a new one. buffer_ is kept, as it
    // may already hold the start of the next request.
    parser_.emplace();
    parser_->body_limit(server_->options.max_request_bytes);
    parser_->header_limit(kMaxHeaderBytes);
    stream_.expires_after(server_->options.idle_timeout);
    http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&HttpConnection::OnRead, shared_from_this()));
  }

  void OnRead(beast::error_code ec, std::size_t /*bytes*/) {
    if (ec == http::error::body_limit || ec == http::error::header_limit) {
      // Set before answering, so that a Shutdown arriving meanwhile does not close the socket
      // under the reply.
      busy_ = true;
      keep_alive_ = false;
      drain_ = true;  // the rest of the request is read and dropped, so the client reads the answer
      return Respond(Refusal("413", "RequestEntityTooLargeException", "the request is too large"));
    }
    // The client's close, a timeout and malformed HTTP all end here, without a reply.
    if (ec) return Close();
    busy_ = true;
    Handle(parser_->release());
  }

  // Decides the early refusals on the socket's strand and hands what passes to a worker. Each
  // return path must lead to Respond or Upgrade, since nothing else starts the next read or clears
  // busy_.
  void Handle(http::request<http::string_body> request) {
    keep_alive_ = request.keep_alive();
    if (websocket::is_upgrade(request)) return Upgrade(std::move(request));
    if (request.method() != http::verb::post || request.target() != "/call") {
      return Respond(Refusal("404", backend::errors::kNotFound, "no such address"));
    }
    backend::Reply refusal;
    auto decoded = backend::DecodedCall::Decode(request.body(), refusal);
    if (!decoded) return Respond(refusal);
    const backend::CallSpec& spec = decoded->Spec();
    const std::string token = BearerToken(request);

    backend::Session session;
    if (spec.session == backend::SessionUse::kNeeded) {
      try {
        session = server_->sessions.Account(token);
      } catch (const backend::StorageError& e) {
        return Respond(Refusal("503", backend::errors::kServiceUnavailable, e.what()));
      }
      if (!session) return Respond(Refusal("401", backend::errors::kBadUnauthorized, "the session is not valid"));
      // Charged only after the session proved valid, so an unknown token gets 401 and not 429.
      if (!server_->sessions.TakeRate(token, spec.rate)) {
        return Respond(Refusal("429", "TooManyRequestException", "too many calls"));
      }
    }
    std::string login_id;
    if (spec.session == backend::SessionUse::kOpens) {
      login_id = std::string(decoded->Request().TextAt(0));
      // Checked before a job is queued, so a locked login neither reaches the service nor adds a
      // failure that would prolong the lock.
      if (server_->guard.Locked(login_id, address_)) {
        return Respond(Refusal("429", "TooManyRequestException", "too many failed logins; try again later"));
      }
    }
    // The session is closed before the call itself runs on a worker; push channels are looked
    // through only if Close reports that it ended one.
    if (spec.session == backend::SessionUse::kCloses && server_->sessions.Close(token)) EndPushes();

    struct Job {
      backend::DecodedCall call;
      // Empty at first for a login. The worker reads it after RunCall to learn which account to
      // open a session for.
      backend::Session session;
      std::string login_id;
    };
    auto job = std::make_shared<Job>(Job{std::move(*decoded), std::move(session), std::move(login_id)});
    // The guard keeps the sockets' threads running until the reply is posted back.
    net::post(server_->workers, [self = shared_from_this(), job, hold = net::make_work_guard(server_->io)] {
      backend::Reply reply;
      try {
        // Whatever derives from std::exception becomes a 500, so the client still gets an answer
        // and the connection can go on to its next request.
        reply = backend::RunCall(*self->server_->service, job->session, job->call.Request());
      } catch (const std::exception& e) {
        reply = Refusal("500", "ServerErrorException", e.what());
      }
      std::string opened;
      if (job->call.Spec().session == backend::SessionUse::kOpens) {
        if (reply.success && job->session) {
          try {
            // The token is made only after the login succeeded. If that fails, the whole reply
            // turns into a 503, because a success without a token could not be used.
            opened = self->server_->sessions.Open(*job->session);
          } catch (const backend::StorageError& e) {
            reply = Refusal("503", backend::errors::kServiceUnavailable, e.what());
          }
        } else if (reply.status_code == "401") {
          // Only a 401 counts against the account and address; a malformed call or a storage
          // failure says nothing about the credentials.
          self->server_->guard.Failed(job->login_id, self->address_);
        }
      }
      // The stream and the flags belong to the socket's strand, so the worker must not call
      // Respond directly.
      net::post(self->stream_.get_executor(),
                [self, reply = std::move(reply), opened = std::move(opened)] { self->Respond(reply, opened); });
    });
  }

  void Upgrade(http::request<http::string_body> request) {
    const std::string token = BearerToken(request);
    std::optional<std::string> account;
    try {
      // Another target leaves the account empty and gets the same 401 as a bad token.
      if (request.target() == "/push") account = server_->sessions.Account(token);
    } catch (const backend::StorageError& e) {
      keep_alive_ = false;
      return Respond(Refusal("503", backend::errors::kServiceUnavailable, e.what()));
    }
    if (!account) {
      keep_alive_ = false;
      return Respond(Refusal("401", backend::errors::kBadUnauthorized, "the session is not valid"));
    }
    // The socket leaves this stream still open. This object starts no further read and goes away
    // with its last handler.
    auto push = std::make_shared<PushConnection>(stream_.release_socket(), server_, token, *account);
    // Tracked before the handshake starts, so Stop can end the channel during it too.
    server_->Track(push);
    {
      std::lock_guard lock(server_->live_mutex);
      std::erase_if(server_->pushes, [](const auto& weak) { return weak.expired(); });
      server_->pushes.push_back(push);
    }
    push->Run(std::move(request));
    busy_ = false;
  }

  // Runs on the acceptor's strand, which the periodic sweep uses as well, so the two passes do not
  // overlap.
  void EndPushes() { net::post(server_->acceptor.get_executor(), [server = server_] { server->EndPushes(false); }); }

  void Respond(const backend::Reply& reply, const std::string& session = {}) {
    response_.emplace(HttpStatusOf(reply), 11);
    response_->set(http::field::content_type, "application/json");
    // Decided as late as possible, to notice a stop that came while the call ran. With keep-alive
    // off, need_eof() below is true and the handler closes the socket.
    response_->keep_alive(keep_alive_ && !closing_ && !server_->stopping);
    response_->body() = backend::EncodeReply(reply, session);
    response_->prepare_payload();
    stream_.expires_after(server_->options.io_timeout);
    // The write refers to response_ until its handler runs, so the reply lives in a member and is
    // reset only there.
    http::async_write(stream_, *response_,
                      [self = shared_from_this(), close = response_->need_eof()](beast::error_code ec, std::size_t) {
                        self->busy_ = false;
                        self->response_.reset();
                        if (!ec && self->drain_) return self->Drain();
                        if (ec || close) return self->Close();
                        self->Read();
                      });
  }

  // After a refused request: no more answers, the rest of what the client
  // sends is read and dropped until it stops, for at most one I/O timeout.
  void Drain() {
    beast::error_code ignored;
    // Closing with unread input can make TCP send a reset, which may discard the answer before the
    // client reads it. So only the sending half is shut at first.
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    // Set once for the whole drain and not in DrainSome, or a client that keeps sending could
    // prolong it forever.
    stream_.expires_after(server_->options.io_timeout);
    DrainSome();
  }
  void DrainSome() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(std::size_t{64} * 1024), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) return self->Close();
      self->DrainSome();
    });
  }

  void Close() {
    // Shutdown and a failing handler can both lead here, and after an upgrade the socket is gone;
    // a closed socket is left alone.
    if (!stream_.socket().is_open()) return;
    beast::error_code ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.close();
  }

  beast::tcp_stream stream_;
  std::shared_ptr<ServerImpl> server_;
  std::string address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::optional<http::response<http::string_body>> response_;
  bool keep_alive_ = true;
  bool busy_ = false;
  bool closing_ = false;
  bool drain_ = false;
};

}  // namespace

void GameServer::Impl::Accept() {
  // Each socket gets its own strand: handlers of one connection never overlap, while different
  // connections run in parallel on the io threads.
  acceptor.async_accept(net::make_strand(io), [self = shared_from_this()](beast::error_code ec, tcp::socket socket) {
    // Stop closes the acceptor, and returning here without another Accept ends the chain.
    if (!self->acceptor.is_open()) return;
    if (!ec) {
      auto connection = std::make_shared<HttpConnection>(std::move(socket), self);
      self->Track(connection);
      connection->Run();
    }
    self->Accept();
  });
}

// Strong references are gathered under the lock and used after it, so the session table is not
// called, and no channel destroyed, while live_mutex is held.
void GameServer::Impl::EndPushes(bool all) {
  std::vector<std::shared_ptr<PushConnection>> open;
  {
    std::lock_guard lock(live_mutex);
    for (const auto& weak : pushes) {
      if (auto channel = weak.lock()) open.push_back(std::move(channel));
    }
  }
  for (const auto& channel : open) {
    if (all || !sessions.Contains(channel->Token())) channel->Shutdown();
  }
}

void GameServer::Impl::Sweep() {
  sweep.expires_after(kSweepEvery);
  sweep.async_wait([self = shared_from_this()](beast::error_code ec) {
    // Cancelling sets ec; the flag covers a timer that had already fired when Stop cancelled it.
    if (ec || self->stopping) return;
    // Sessions go first, so channels of those removed in this pass are ended in the same pass.
    self->sessions.Sweep();
    self->EndPushes(false);
    self->Sweep();
  });
}

GameServer::GameServer(std::shared_ptr<backend::EmbeddedService> service, ServerOptions options)
    : impl_(std::make_shared<Impl>(std::move(service), std::move(options))) {
  if (!impl_->service) throw std::invalid_argument("a game server needs a service");
}

GameServer::~GameServer() {
  Stop();
}

std::uint16_t GameServer::Start() {
  Impl& s = *impl_;
  try {
    const tcp::endpoint endpoint(net::ip::make_address(s.options.host), s.options.port);
    s.acceptor.open(endpoint.protocol());
    // Lets a restarted server bind its port again while old connections linger in TIME_WAIT.
    s.acceptor.set_option(net::socket_base::reuse_address(true));
    s.acceptor.bind(endpoint);
    s.acceptor.listen(net::socket_base::max_listen_connections);
  } catch (const std::exception& e) {
    throw std::runtime_error("cannot listen on " + s.options.host + ":" + std::to_string(s.options.port) + ": " +
                             e.what());
  }
  // With port 0 the system has chosen the real port by now, so it is read back from the socket.
  s.port = s.acceptor.local_endpoint().port();
  // Chat channel records name where the pushes are served.
  s.service->SetChatEndpoint(s.options.host, s.port);
  s.keep_running.emplace(s.io.get_executor());
  // Accept and Sweep are armed before any thread runs, so calling them off their strand is no race
  // here.
  s.Accept();
  s.Sweep();
  // The threads borrow s by reference; the destructor calls Stop, which joins them before this
  // object's hold on Impl ends.
  for (int i = 0; i < std::max(1, s.options.io_threads); ++i) s.threads.emplace_back([&s] { s.io.run(); });
  return s.port;
}

// Must not be called from an io thread: it waits for a handler those threads run and then joins
// them.
void GameServer::Stop() {
  Impl& s = *impl_;
  std::lock_guard stop_lock(s.stop_mutex);
  if (s.threads.empty()) return;
  s.stopping = true;
  std::promise<void> closed;
  // The acceptor and timer are not thread-safe, so they are closed on their strand. Waiting for
  // the promise also keeps the captured locals valid.
  net::post(s.acceptor.get_executor(), [&s, &closed] {
    beast::error_code ignored;
    s.acceptor.close(ignored);
    s.sweep.cancel();
    closed.set_value();
  });
  closed.get_future().wait();
  std::vector<std::shared_ptr<Connection>> open;
  {
    std::lock_guard lock(s.live_mutex);
    for (const auto& weak : s.live) {
      if (auto connection = weak.lock()) open.push_back(std::move(connection));
    }
    s.pushes.clear();
  }
  for (const auto& connection : open) connection->Shutdown();
  // Lets finished connections be destroyed by the io threads instead of being held here until
  // after the joins.
  open.clear();
  // The threads end when the last connection has sent its reply and closed.
  s.keep_running.reset();
  for (auto& thread : s.threads) thread.join();
  s.threads.clear();
  // Each job holds a work guard on io until its reply is posted, so the io threads could not end
  // before the workers' answers were handled.
  s.workers.join();
}

std::uint16_t GameServer::Port() const {
  return impl_->port;
}

SessionTable& GameServer::Sessions() {
  return impl_->sessions;
}

void GameServer::DropPushChannels() {
  impl_->EndPushes(true);
}

std::size_t GameServer::OpenPushChannels() const {
  return impl_->push_channels;
}

}  // namespace game_server
