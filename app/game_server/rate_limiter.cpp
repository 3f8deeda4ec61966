/*
 * Refills by elapsed time up to burst, then takes one token; at 20 per second, 50 ms restore one
 * call.
 */
#include "app/game_server/rate_limiter.h"

#include <algorithm>

namespace game_server {

bool RateLimiter::Take(Clock::time_point now) {
  if (now > last_) {
    const double seconds = std::chrono::duration<double>(now - last_).count();
    tokens_ = std::min(rate_.burst, tokens_ + seconds * rate_.per_second);
    last_ = now;
  }
  if (tokens_ < 1) return false;
  tokens_ -= 1;
  return true;
}

}  // namespace game_server
