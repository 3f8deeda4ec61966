#pragma once
// The device's local calendar time, for the fallbacks that need "today" when
// the server cannot be asked. A game service: the system clock with the
// device's zone offset by default; tests set a fixed time.
#include <functional>

#include "core/date_time.h"
#include "core/time_span.h"

namespace game {

struct LocalClock {
  // Local time = UTC + offset.
  core::TimeSpan utcOffset;
  // UTC now; the system clock when empty.
  std::function<core::DateTime()> utcNow;

  core::DateTime UtcNow() const;
  core::DateTime Now() const { return ToLocal(UtcNow()); }
  core::DateTime ToLocal(core::DateTime utc) const { return utc + utcOffset; }
};

}  // namespace game
