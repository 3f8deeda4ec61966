/*
 * Sends backend calls to the game server as HTTP POSTs and turns the answer, or the failure to get
 * one, into a Reply. Call encodes the request, copies the session token and hands both to
 * Exchange, which blocks the calling thread on the one kept connection. Calls that open or close a
 * session then go through UseToken, which also moves the push channel to the new token.
 */
#include "platform/backend/remote_client.h"

#include <limits>
#include <optional>
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>

#include "platform/backend/call_codec.h"
#include "platform/backend/call_dispatch.h"
#include "platform/backend/push_channel.h"

namespace backend {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

// The kept connection, and the loop its operations run on: each call runs
// it on the calling thread until the call's operations are done.
struct RemoteClient::Http {
  net::io_context io;
  std::optional<beast::tcp_stream> stream;
  beast::flat_buffer buffer;
  SteadyClock::time_point last_used{};
};

namespace {

// A transport failure: the stream is given up, and the call answers
// "408" for a timeout, "503" for anything else.
Reply Broken(std::optional<beast::tcp_stream>& stream, const beast::error_code& ec, const std::string& what) {
  // Exchange takes a present stream for a connected one, so a failed connect must drop it too, or
  // the next call would write to a socket that never opened.
  stream.reset();
  if (ec == beast::error::timeout) {
    return Reply::Fail("408", errors::kRequestTimeout, "the game server did not answer in time");
  }
  return Reply::Fail("503", errors::kServiceUnavailable, fmt::format("{}: {}", what, ec.message()));
}

}  // namespace

RemoteClient::RemoteClient(RemoteOptions options)
    : options_(std::move(options)),
      http_(std::make_unique<Http>()),
      push_(std::make_unique<PushChannel>(options_)) {}

RemoteClient::~RemoteClient() = default;

bool RemoteClient::LoggedIn() const {
  std::lock_guard lock(token_mutex_);
  return !token_.empty();
}

bool RemoteClient::PushConnected() const {
  return push_->Connected();
}

void RemoteClient::UseToken(std::string token) {
  std::lock_guard lock(token_mutex_);
  token_ = std::move(token);
  // Called under the lock, so two threads setting tokens leave the channel on the same token that
  // Token answers.
  push_->Follow(token_);
}

std::string RemoteClient::Token() const {
  std::lock_guard lock(token_mutex_);
  return token_;
}

void RemoteClient::SetPushHandler(PushHandler handler) {
  push_->SetHandler(std::move(handler));
}

Reply RemoteClient::Exchange(const std::string& body, const std::string& token, std::string& opened) {
  Http& h = *http_;
  const std::string where = fmt::format("{}:{}", options_.host, options_.port);
  const auto now = SteadyClock::now();
  // Idle time counts from the start of the last answered exchange: with the default window of
  // 20000 ms, a call 25 s later connects anew, one 5 s later reuses the stream.
  if (h.stream && now - h.last_used > options_.reuse_window) h.stream.reset();
  beast::error_code ec;
  if (!h.stream) {
    // Bytes read past the end of an old answer must not be parsed as the start of the new
    // connection's first one.
    h.buffer.clear();
    h.stream.emplace(h.io);
    tcp::resolver resolver(h.io);
    const auto found = resolver.resolve(options_.host, std::to_string(options_.port), ec);
    if (!ec) {
      h.stream->expires_after(options_.connect_timeout);
      h.stream->async_connect(found, [&ec](beast::error_code done, const tcp::endpoint&) { ec = done; });
      // run leaves the loop stopped once its work is done; without restart the next run would
      // return at once, with the operation still pending.
      h.io.restart();
      h.io.run();
    }
    if (ec) return Broken(h.stream, ec, "cannot reach the game server at " + where);
  }
  http::request<http::string_body> request{http::verb::post, "/call", 11};
  request.set(http::field::host, where);
  request.set(http::field::content_type, "application/json");
  if (!token.empty()) request.set(http::field::authorization, "Bearer " + token);
  request.keep_alive(true);
  request.body() = body;
  request.prepare_payload();
  http::response_parser<http::string_body> parser;
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  // One deadline for write and read together: with the default 10000 ms, a write that takes 4 s
  // leaves the answer 6 s.
  h.stream->expires_after(options_.request_timeout);
  http::async_write(*h.stream, request, [&](beast::error_code written, std::size_t) {
    if (written) {
      ec = written;
      return;
    }
    http::async_read(*h.stream, h.buffer, parser, [&ec](beast::error_code read, std::size_t) { ec = read; });
  });
  h.io.restart();
  h.io.run();
  if (ec) return Broken(h.stream, ec, "the connection to the game server at " + where + " broke");
  h.last_used = now;
  if (!parser.get().keep_alive()) h.stream.reset();
  auto reply = DecodeReply(parser.get().body(), &opened);
  if (!reply) return Reply::Fail("503", errors::kServiceUnavailable, "the game server's answer is not readable");
  return std::move(*reply);
}

Reply RemoteClient::Call(const CallRequest& request) {
  const auto body = EncodeCall(request);
  std::string token;
  {
    // Copied out, so token_mutex_ is free during the exchange and Token or LoggedIn need not wait
    // for the server.
    std::lock_guard lock(token_mutex_);
    token = token_;
  }
  std::string opened;
  Reply reply;
  if (!body) {
    reply = Malformed(request.Spec(), "a text of the call is not UTF-8");
  } else {
    std::lock_guard lock(call_mutex_);
    reply = Exchange(*body, token, opened);
  }
  // Holds for failed calls too: a logout that got "503", or a login never sent because its text
  // was malformed, still clears the token.
  const SessionUse use = request.Spec().session;
  if (use == SessionUse::kOpens || use == SessionUse::kCloses) {
    // A failed login leaves the device logged out, as a logout does.
    UseToken(use == SessionUse::kOpens && reply.success ? opened : std::string());
  }
  return reply;
}

}  // namespace backend
