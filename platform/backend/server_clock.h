#pragma once
// The embedded service's clock: the system's UTC time in play, a settable one in tests.
#include <chrono>
#include <mutex>
#include <string>

#include "core/date_time.h"

namespace backend {

using TimePoint = std::chrono::system_clock::time_point;

class ServerClock {
 public:
  virtual ~ServerClock() = default;
  virtual TimePoint Now() const = 0;
};

class SystemServerClock final : public ServerClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
};

// Stands still until set or advanced; safe to read from worker threads.
class ManualServerClock final : public ServerClock {
 public:
  explicit ManualServerClock(TimePoint start = TimePoint{}) : now_(start) {}
  TimePoint Now() const override;
  void Set(TimePoint now);
  void Advance(std::chrono::milliseconds by);

 private:
  mutable std::mutex mutex_;
  TimePoint now_;
};

// The time as a calendar value (UTC), to the millisecond.
core::DateTime ToUtcDateTime(TimePoint time);
// "2024-05-01T10:00:00.000Z": the UTC time text of "utcTime".
std::string FormatUtc(TimePoint time);
// Milliseconds since 1970-01-01 UTC, as stored.
std::int64_t ToUnixMillis(TimePoint time);
// FormatUtc of a stored millisecond time.
std::string FormatUnixMillis(std::int64_t ms);
// A UTC time from calendar fields (tests and tools).
TimePoint UtcTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);

}  // namespace backend
