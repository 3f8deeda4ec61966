/*
 * Refuses bad time scales and advances frames whose game time is given.
 */
#include "platform/engine/clock.h"

#include <cmath>

namespace engine {

bool Clock::SetTimeScale(double scale) {
  if (!std::isfinite(scale) || scale < 0) return false;
  time_scale_ = scale;
  return true;
}

void Clock::AdvanceGameFrame(double game_seconds) {
  if (!(game_seconds > 0) || time_scale_ <= 0) {
    Advance(0);
    return;
  }
  game_dt_ = game_seconds;
  // At scale 2, 0.5 game seconds take 0.25 real seconds; the guard above keeps the divisor
  // positive.
  real_dt_ = game_seconds / time_scale_;
  real_time_ += real_dt_;
  game_time_ += game_dt_;
  ++frames_;
}

}  // namespace engine
