#include "core/time_span.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace core {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  const double ticks = seconds * kTicksPerSecond;
  if (std::isnan(ticks)) return TimeSpan();
  // Clamp before rounding: converting an out-of-range double is undefined.
  if (ticks >= 9.2e18) return TimeSpan(INT64_MAX);
  if (ticks <= -9.2e18) return TimeSpan(INT64_MIN + 1);
  return TimeSpan(std::llround(ticks));
}

std::string TimeSpan::ToString() const {
  std::string out;
  // Work on the magnitude; the tick count of the most negative span is out of reach anyway.
  const std::uint64_t t = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  if (ticks_ < 0) out.push_back('-');
  const std::uint64_t days = t / kTicksPerDay;
  if (days != 0) out += fmt::format("{}.", days);
  out += fmt::format("{:02}:{:02}:{:02}", t / kTicksPerHour % 24, t / kTicksPerMinute % 60, t / kTicksPerSecond % 60);
  const std::uint64_t fraction = t % kTicksPerSecond;
  if (fraction != 0) out += fmt::format(".{:07}", fraction);
  return out;
}

}  // namespace core
