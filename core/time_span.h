#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace core {

// A signed length of time in 100-nanosecond ticks, the unit date-times count in.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan FromMinutes(std::int64_t minutes) { return TimeSpan(minutes * kTicksPerMinute); }
  static constexpr TimeSpan FromDays(std::int64_t days) { return TimeSpan(days * kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }

  // Components, each truncated toward zero and carrying the span's sign:
  // Days is the whole days, Hours 0..23, Minutes and Seconds 0..59.
  constexpr std::int64_t Days() const { return ticks_ / kTicksPerDay; }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  // Invariant form "[-][d.]hh:mm:ss[.fffffff]": days and a point only when
  // there are whole days, seven fraction digits only when there is a fraction.
  std::string ToString() const;

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ + b.ticks_); }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr std::strong_ordering operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace core
