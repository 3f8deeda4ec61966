#pragma once
// The server's own monotonic clock for sessions, lockouts and rate limits;
// tests step one by hand.
#include <chrono>
#include <functional>

namespace game_server {

using Clock = std::chrono::steady_clock;
using Now = std::function<Clock::time_point()>;

inline Now SystemNow() {
  return [] { return Clock::now(); };
}

}  // namespace game_server
