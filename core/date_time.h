#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time_span.h"

namespace core {

// A calendar date-time (proleptic Gregorian, years 1..9999) counted in
// 100-nanosecond ticks from 01/01/0001 00:00:00. It carries no zone: the
// caller knows whether a value is local or UTC. There is no Now() here;
// clocks belong to the engine.
//
// Adding past either end of the range clamps to Empty() / MaxValue().
class DateTime {
 public:
  // The empty date, 01/01/0001 00:00:00.
  constexpr DateTime() = default;
  static constexpr DateTime Empty() { return DateTime(); }
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue();

  // None when a field is out of range (month 13, 30 February, hour 24...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  static std::optional<DateTime> FromTicks(std::int64_t ticks);

  // Strict "MM/dd/yyyy HH:mm:ss" (24-hour, every field zero-padded).
  static std::optional<DateTime> Parse(std::string_view text);
  // "yyyy-MM-ddTHH:mm:ss" with an optional fraction of 1 to 7 digits and an
  // optional zone ("Z" or "+hh:mm" / "-hh:mm"). A zoned text is converted
  // to UTC; a text without zone is taken as it stands.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  // Whole seconds since 1970-01-01 00:00:00 (the value is taken as UTC).
  static DateTime FromUnixSeconds(std::int64_t seconds);
  std::int64_t ToUnixSeconds() const;  // floor of the seconds

  // "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Display pattern: yyyy, MM, dd, HH, mm, ss (zero-padded) and M, d, H, m,
  // s (unpadded); text in single or double quotes and a character after a
  // backslash are copied; every other character is copied as it stands.
  std::string Format(std::string_view pattern) const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
  int DayOfYear() const;  // 1..366
  DateTime Date() const;  // the same day at midnight
  TimeSpan TimeOfDay() const;

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  DateTime Add(TimeSpan span) const;
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;

  // a - b; SecondsSince is (a - b).TotalSeconds(), WholeDaysSince the whole
  // days of that span (truncated toward zero).
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
  double SecondsSince(DateTime earlier) const { return (*this - earlier).TotalSeconds(); }
  std::int64_t WholeDaysSince(DateTime earlier) const { return (*this - earlier).Days(); }

  friend constexpr bool operator==(DateTime a, DateTime b) = default;
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) = default;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  DateTime AddScaled(double amount, std::int64_t ticks_per_unit) const;

  std::int64_t ticks_ = 0;
};

}  // namespace core
