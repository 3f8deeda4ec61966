/*
 * Turns service times into calendar values and text through one unit, milliseconds since 1970, so
 * anything finer is cut off on the way. The settable clock guards its time with a mutex, so a read
 * on one thread cannot overlap a Set or Advance on another.
 */
#include "platform/backend/server_clock.h"

#include <fmt/format.h>

namespace backend {

TimePoint ManualServerClock::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void ManualServerClock::Set(TimePoint now) {
  std::lock_guard lock(mutex_);
  now_ = now;
}

void ManualServerClock::Advance(std::chrono::milliseconds by) {
  std::lock_guard lock(mutex_);
  now_ += by;
}

core::DateTime ToUtcDateTime(TimePoint time) {
  const std::int64_t ms = ToUnixMillis(time);
  // Rounds down, not toward zero, so the remainder stays within 0..999 before 1970 too: -1 ms
  // gives second -1 and 999 ms, where plain division would give second 0 and -1 ms.
  const std::int64_t seconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
  return core::DateTime::FromUnixSeconds(seconds).AddMilliseconds(static_cast<double>(ms - seconds * 1000));
}

std::string FormatUtc(TimePoint time) {
  const core::DateTime utc = ToUtcDateTime(time);
  return fmt::format("{}.{:03}Z", utc.Format("yyyy-MM-dd'T'HH:mm:ss"), utc.Millisecond());
}

std::int64_t ToUnixMillis(TimePoint time) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

std::string FormatUnixMillis(std::int64_t ms) { return FormatUtc(TimePoint{} + std::chrono::milliseconds(ms)); }

TimePoint UtcTime(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  return time_point_cast<system_clock::duration>(date + hours{hour} + minutes{minute} + seconds{second});
}

}  // namespace backend
