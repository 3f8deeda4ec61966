/*
 * Turns a count of 100-nanosecond ticks into calendar fields and text, and back. Dates go through
 * a day number: the civil helpers count days from 1970, and kUnixEpochDays shifts that to the tick
 * origin in year 1. The text readers check shape and digits first, then hand the fields to
 * FromParts, which checks the ranges. Bad fields or texts give none, while the Unix conversion and
 * the Add family clamp to the ends of the range. So ticks_ stays between 0 and kMaxTicks, and the
 * divisions and remainders below rely on it not being negative.
 */
#include "core/date_time.h"

#include <cmath>

#include <fmt/format.h>

namespace core {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;
constexpr std::int64_t kMaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // The year is taken to start in March, so a leap day falls at its end and one formula covers the
  // month lengths. For 1970-01-01 that gives y 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
  // 146097 + 135080 - 719468 is 0.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// Undoes DaysFromCivil, with the same March-based year inside 400-year eras of 146097 days.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days passed so far out of doe before dividing by 365. Day 0 has doe 135080:
  // 135080 - 92 + 3 - 0 is 134991, which gives yoe 369.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return Civil{static_cast<int>(y + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

// Reads exactly `count` digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  // On a false return, value may hold the digits read before the bad one.
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool IsPatternLetter(char c) {
  return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's';
}

}  // namespace

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  // Only real dates may pass, because DaysFromCivil takes the fields unchecked and would turn 30
  // February into 1 or 2 March.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::int64_t days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  return DateTime(days * kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                  second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) || !ReadDigits(text, 6, 4, year) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  return FromParts(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ss
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, year) || !ReadDigits(text, 5, 2, month) || !ReadDigits(text, 8, 2, day) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) || !ReadDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  const auto base = FromParts(year, month, day, hour, minute, second);
  if (!base) return std::nullopt;
  std::size_t pos = 19;
  std::int64_t fraction_ticks = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 * 100000, so
    // 2500000 ticks.
    std::int64_t unit = TimeSpan::kTicksPerSecond;
    const std::size_t start = pos;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      // The seventh digit is worth one tick, so an eighth could not be kept and the text is
      // refused rather than rounded.
      if (pos - start >= 7) return std::nullopt;
      unit /= 10;
      fraction_ticks += (text[pos] - '0') * unit;
    }
    if (pos == start) return std::nullopt;
  }
  std::int64_t offset_ticks = 0;
  if (pos < text.size()) {
    if (text[pos] == 'Z' && pos + 1 == text.size()) {
      ++pos;
    } else if ((text[pos] == '+' || text[pos] == '-') && pos + 6 == text.size() && text[pos + 3] == ':') {
      int oh = 0, om = 0;
      if (!ReadDigits(text, pos + 1, 2, oh) || !ReadDigits(text, pos + 4, 2, om) || oh > 14 || om > 59) {
        return std::nullopt;
      }
      offset_ticks = oh * TimeSpan::kTicksPerHour + om * TimeSpan::kTicksPerMinute;
      if (text[pos] == '-') offset_ticks = -offset_ticks;
      pos = text.size();
    } else {
      return std::nullopt;
    }
  }
  // The local reading minus its offset is UTC.
  const std::int64_t ticks = base->ticks_ + fraction_ticks - offset_ticks;
  // 12:00 at +02:00 becomes 10:00. The shift can leave the range: 0001-01-01T00:00:00+01:00 lies
  // an hour before tick 0 and gives none.
  return FromTicks(ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMinSeconds = -kUnixEpochDays * 86400;
  constexpr std::int64_t kMaxSeconds = kMaxTicks / TimeSpan::kTicksPerSecond + kMinSeconds;
  // Clamping comes first so that neither the subtraction nor the multiplication below can
  // overflow. kMaxSeconds itself gives 23:59:59 with no fraction; only later seconds give
  // MaxValue() with its last tick.
  if (seconds <= kMinSeconds) return DateTime();
  if (seconds > kMaxSeconds) return MaxValue();
  return DateTime((seconds - kMinSeconds) * TimeSpan::kTicksPerSecond);
}

std::int64_t DateTime::ToUnixSeconds() const {
  // Both terms count from year 1 and the ticks are never negative, so plain division is a floor
  // even before 1970: half a second before the epoch gives -1.
  return ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochDays * 86400;
}

std::string DateTime::ToString() const {
  const Civil c = CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.month, c.day, c.year, Hour(), Minute(), Second());
}

std::string DateTime::Format(std::string_view pattern) const {
  const Civil c = CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays);
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char ch = pattern[i];
    if (ch == '\'' || ch == '"') {
      const std::size_t close = pattern.find(ch, i + 1);
      // An unclosed quote takes the rest of the pattern as text.
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = end == pattern.size() ? end : end + 1;
      continue;
    }
    if (ch == '\\') {
      if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
      i += 2;
      continue;
    }
    if (!IsPatternLetter(ch)) {
      out.push_back(ch);
      ++i;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
    if (ch == 'y') {
      // The year 2005 gives 5 for y, 05 for yy, 2005 for yyyy and 02005 for yyyyy: from three
      // letters on, the run is the padded width.
      if (run == 1) {
        out += fmt::format("{}", c.year % 100);
      } else if (run == 2) {
        out += fmt::format("{:02}", c.year % 100);
      } else {
        out += fmt::format("{:0{}}", c.year, run);
      }
      i += run;
      continue;
    }
    // Two letters at most per field; a longer run repeats the field.
    const std::size_t take = run >= 2 ? 2 : 1;
    int value = 0;
    switch (ch) {
      case 'M': value = c.month; break;
      case 'd': value = c.day; break;
      case 'H': value = Hour(); break;
      case 'm': value = Minute(); break;
      default: value = Second(); break;
    }
    out += take == 2 ? fmt::format("{:02}", value) : fmt::format("{}", value);
    i += take;
  }
  return out;
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays).day; }
// Tick 0 is a midnight, so the time fields are plain remainders and need no calendar step.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }

// 1970-01-01 is day 719162: 719163 % 7 is 4, a Thursday.
int DateTime::DayOfWeek() const {
  // 01/01/0001 was a Monday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const std::int64_t days = ticks_ / kTicksPerDay - kUnixEpochDays;
  const Civil c = CivilFromDays(days);
  return static_cast<int>(days - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

DateTime DateTime::Add(TimeSpan span) const {
  const std::int64_t t = span.Ticks();
  // Compares with the room left instead of adding first, so a huge span cannot overflow the sum.
  if (t > 0 && t > kMaxTicks - ticks_) return MaxValue();
  if (t < 0 && t < -ticks_) return DateTime();
  return DateTime(ticks_ + t);
}

DateTime DateTime::AddScaled(double amount, std::int64_t ticks_per_unit) const {
  // NaN would pass both range tests below, so it is answered first: the date stays as it is.
  if (std::isnan(amount)) return *this;
  const double ticks = amount * static_cast<double>(ticks_per_unit);
  // Amounts out of range, infinities included, are clamped before llround, whose result is
  // unspecified for values that do not fit. Above 2^53 ticks, about 28.5 years, a double cannot
  // hold every tick, so the step is no longer exact to the tick.
  if (ticks >= static_cast<double>(kMaxTicks)) return MaxValue();
  if (ticks <= -static_cast<double>(kMaxTicks)) return DateTime();
  return Add(TimeSpan(std::llround(ticks)));
}

DateTime DateTime::AddMilliseconds(double ms) const { return AddScaled(ms, TimeSpan::kTicksPerMillisecond); }
DateTime DateTime::AddSeconds(double seconds) const { return AddScaled(seconds, TimeSpan::kTicksPerSecond); }
DateTime DateTime::AddMinutes(double minutes) const { return AddScaled(minutes, TimeSpan::kTicksPerMinute); }
DateTime DateTime::AddHours(double hours) const { return AddScaled(hours, TimeSpan::kTicksPerHour); }
DateTime DateTime::AddDays(double days) const { return AddScaled(days, kTicksPerDay); }

}  // namespace core
