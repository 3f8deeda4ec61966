/*
 * Takes UTC from the utcNow function when one is set, otherwise from the system clock in whole
 * seconds.
 */
#include "shell/local_clock.h"

#include <chrono>

namespace game {

core::DateTime LocalClock::UtcNow() const {
  if (utcNow) return utcNow();
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  return core::DateTime::FromUnixSeconds(seconds.count());
}

}  // namespace game
