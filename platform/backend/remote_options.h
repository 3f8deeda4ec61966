#pragma once
// Where a network client finds the game server, and how long it waits.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

struct RemoteOptions {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  std::chrono::milliseconds connect_timeout{3000};
  std::chrono::milliseconds request_timeout{10000};
  // A kept connection idle longer than this is opened anew (the server
  // closes idle ones after a minute).
  std::chrono::milliseconds reuse_window{20000};
  // The push channel's waits between tries after a drop: the first, doubling up to the last.
  std::chrono::milliseconds push_retry_first{200};
  std::chrono::milliseconds push_retry_last{5000};
};

// "http://HOST:PORT", "HOST:PORT" or "ws://HOST:PORT", a trailing "/" allowed;
// none for anything else.
std::optional<RemoteOptions> ParseServerUrl(std::string_view url, RemoteOptions defaults = {});

}  // namespace backend
