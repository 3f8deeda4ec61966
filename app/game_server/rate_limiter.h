#pragma once
// A token bucket: `burst` calls at once, refilled at `per_second`.
#include "app/game_server/server_clock.h"

namespace game_server {

struct Rate {
  double per_second = 20;
  double burst = 40;
};

class RateLimiter {
 public:
  RateLimiter(Rate rate, Clock::time_point now) : rate_(rate), tokens_(rate.burst), last_(now) {}
  // Takes one call's token; false when none is left.
  bool Take(Clock::time_point now);

 private:
  Rate rate_;
  double tokens_;
  Clock::time_point last_;
};

}  // namespace game_server
