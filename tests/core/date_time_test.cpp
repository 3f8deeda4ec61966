/*
 * Checks a calendar type against fixed examples: its two text readers, its display patterns, its
 * calendar fields, its arithmetic and its conversion to Unix seconds. The tests share no state and
 * can run in any order; most build their instants from parts through one helper and compare values
 * or text. The range runs from the start of year 1 to the end of year 9999, and its ends come up
 * repeatedly because they are treated in two ways. Reading text that falls outside the range
 * fails, while arithmetic and Unix conversion stop at the nearest end.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

namespace {

using core::DateTime;
using core::TimeSpan;

// Parts that form no date are reported as a failure, and the test goes on with a default value.
// EXPECT is needed here because gtest's ASSERT macros work only in functions that return void.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  auto t = DateTime::FromParts(y, mo, d, h, mi, s, ms);
  EXPECT_TRUE(t.has_value());
  return t.value_or(DateTime());
}

TEST(DateTimeText, StoredFormRoundTrips) {
  const char* texts[] = {"01/01/0001 00:00:00", "12/31/9999 23:59:59", "02/29/2024 13:05:09",
                         "02/29/2000 00:00:00", "07/04/1970 12:00:00"};
  for (const char* text : texts) {
    auto t = DateTime::Parse(text);
    ASSERT_TRUE(t.has_value()) << text;
    EXPECT_EQ(t->ToString(), text);
  }
  EXPECT_EQ(DateTime::Empty().ToString(), "01/01/0001 00:00:00");
  // The empty value is the first instant of the range, so it cannot be told apart from a stored
  // date of that same moment.
  EXPECT_EQ(DateTime::Parse("01/01/0001 00:00:00"), DateTime::Empty());
}

// Some rows break the form: a missing leading zero, an AM suffix, a trailing space. Others have
// the right form but an impossible value, such as hour 24 or 29 February 1900. Nothing is trimmed
// or carried over into the next unit.
TEST(DateTimeText, StrictParseRejects) {
  const char* bad[] = {"",
                       "1/1/2024 00:00:00",
                       "01/01/2024 0:00:00",
                       "01/01/2024 12:00:00 AM",
                       "2024-01-01 00:00:00",
                       "13/01/2024 00:00:00",
                       "02/29/2023 00:00:00",
                       "02/29/1900 00:00:00",
                       "04/31/2024 00:00:00",
                       "01/01/0000 00:00:00",
                       "01/01/2024 24:00:00",
                       "01/01/2024 23:60:00",
                       "01/01/2024 23:59:60",
                       "01/01/2024 00:00:00 ",
                       "0a/01/2024 00:00:00"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
}

// An offset is taken away to reach UTC, which can change the date: 08:30 at +09:00 is 23:30 the
// day before, and 20:00 at -05:30 is 01:30 the day after. Text without a zone keeps its time as
// written. The digits after the point are a fraction, so .5 means 500 ms.
TEST(DateTimeText, Iso8601ServerTime) {
  struct Case {
    const char* in;
    const char* out;
    int ms;
  };
  const Case cases[] = {
      {"2026-12-31T01:56:00.000Z", "12/31/2026 01:56:00", 0},
      {"2026-12-31T01:56:00.123Z", "12/31/2026 01:56:00", 123},
      {"2026-12-31T01:56:00Z", "12/31/2026 01:56:00", 0},
      {"2026-12-31T01:56:00", "12/31/2026 01:56:00", 0},
      {"2026-12-31T01:56:00.5", "12/31/2026 01:56:00", 500},
      {"2027-01-01T08:30:00+09:00", "12/31/2026 23:30:00", 0},
      {"2026-12-31T20:00:00-05:30", "01/01/2027 01:30:00", 0},
  };
  for (const auto& c : cases) {
    auto t = DateTime::ParseIso8601(c.in);
    ASSERT_TRUE(t.has_value()) << c.in;
    EXPECT_EQ(t->ToString(), c.out) << c.in;
    // Checked separately because ToString leaves the milliseconds out.
    EXPECT_EQ(t->Millisecond(), c.ms) << c.in;
  }
  // The last row is well formed, but its offset moves it to an hour before year 1; it is refused,
  // not clamped.
  const char* bad[] = {"2026-12-31", "2026-12-31 01:56:00Z", "2026-12-31T01:56:00.Z", "2026-12-31T01:56:00.12345678Z",
                       "2026-12-31T01:56:00ZZ", "2026-13-01T00:00:00Z", "2026-12-31T01:56:00+0900",
                       "0001-01-01T00:00:00+01:00"};
  for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
}

// Weekdays count from Sunday as 0, days of the year from 1. 15 March 2026 is day 31 + 28 + 15 =
// 74.
TEST(DateTimeCalendar, FieldsAndDayOfWeek) {
  struct Case {
    DateTime t;
    int dow;
    int doy;
  };
  const Case cases[] = {
      {At(1, 1, 1), 1, 1},           // Monday
      {At(1970, 1, 1), 4, 1},        // Thursday
      {At(2000, 2, 29), 2, 60},      // Tuesday
      {At(2024, 12, 31), 2, 366},    // Tuesday
      {At(2026, 3, 15), 0, 74},      // Sunday
      {At(9999, 12, 31), 5, 365},    // Friday
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.DayOfWeek(), c.dow) << c.t.ToString();
    EXPECT_EQ(c.t.DayOfYear(), c.doy) << c.t.ToString();
  }
  const DateTime t = At(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 13);
  EXPECT_EQ(t.Minute(), 45);
  EXPECT_EQ(t.Second(), 30);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(t.Date(), At(2024, 2, 29));
  EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromSeconds(13 * 3600 + 45 * 60 + 30.25));
  // A century year is a leap year only when 400 divides it: 2000 is, 1900 is not.
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
  EXPECT_FALSE(DateTime::FromParts(2024, 2, 30).has_value());
}

TEST(DateTimeArithmetic, AddAcrossBoundaries) {
  EXPECT_EQ(At(2024, 2, 28, 23, 59, 59).AddSeconds(1), At(2024, 2, 29));
  EXPECT_EQ(At(2023, 2, 28, 12).AddHours(12), At(2023, 3, 1));
  EXPECT_EQ(At(2026, 12, 31, 23, 50).AddMinutes(10), At(2027, 1, 1));
  EXPECT_EQ(At(2026, 1, 10).AddDays(-10), At(2025, 12, 31));
  // Fractions of a unit count: half a day becomes 12 hours.
  EXPECT_EQ(At(2026, 1, 1).AddDays(1.5), At(2026, 1, 2, 12));
  EXPECT_EQ(At(2026, 1, 1).AddSeconds(0.25).Millisecond(), 250);
  // Clamped at the ends of the range.
  EXPECT_EQ(DateTime::Empty().AddSeconds(-1), DateTime::Empty());
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  // Far beyond any integer type, so the clamp has to act before the amount is turned into a whole
  // number.
  EXPECT_EQ(DateTime::Empty().AddDays(1e300), DateTime::MaxValue());
}

TEST(DateTimeArithmetic, Differences) {
  const DateTime a = At(2026, 3, 10, 12);
  EXPECT_DOUBLE_EQ(a.SecondsSince(At(2026, 3, 10, 11, 59, 30)), 30.0);
  EXPECT_DOUBLE_EQ(At(2026, 3, 10, 11).SecondsSince(a), -3600.0);
  // Days are cut towards zero. One second short of two days gives 1, exactly 48 hours gives 2, and
  // the reversed difference gives -1, not -2.
  EXPECT_EQ(a.WholeDaysSince(At(2026, 3, 8, 12, 0, 1)), 1);
  EXPECT_EQ(a.WholeDaysSince(At(2026, 3, 8, 12)), 2);
  EXPECT_EQ(At(2026, 3, 8, 12, 0, 1).WholeDaysSince(a), -1);
  const TimeSpan left = At(2026, 3, 10, 12, 9, 59) - a;
  EXPECT_EQ(left.Minutes(), 9);
  EXPECT_EQ(left.Seconds(), 59);
  EXPECT_LT(At(1, 1, 1), At(1, 1, 1, 0, 0, 1));
}

TEST(DateTimeUnix, RoundTripsSeconds) {
  // The last two values are the first and last whole seconds of the range.
  const std::int64_t values[] = {0, 1, -1, 1798682160, -62135596800, 253402300799};
  for (std::int64_t s : values) EXPECT_EQ(DateTime::FromUnixSeconds(s).ToUnixSeconds(), s) << s;
  EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1798682160).ToString(), "12/31/2026 01:56:00");
  // One second before the range lands on its start, so values outside the range do not round-trip.
  EXPECT_EQ(DateTime::FromUnixSeconds(-62135596801), DateTime::Empty());
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
}

// A doubled letter pads with a zero and a single one does not: 03/05 against 3/5. Quoted text and
// a character after a backslash are copied as they are, even when they are pattern letters.
TEST(DateTimeFormat, DisplayPatterns) {
  const DateTime t = At(2026, 3, 5, 7, 8, 9);
  struct Case {
    const char* pattern;
    const char* out;
  };
  const Case cases[] = {
      {"yyyy년MM월dd일 HH:mm", "2026년03월05일 07:08"},
      {"yyyy년MM월dd일 HH:mm 까지", "2026년03월05일 07:08 까지"},
      {"MM/dd/yyyy HH:mm:ss", "03/05/2026 07:08:09"},
      {"M/d H:m:s", "3/5 7:8:9"},
      {"yy", "26"},
      {"'dd' \\d \"HH\"", "dd d HH"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(t.Format(c.pattern), c.out) << c.pattern;
  EXPECT_EQ(At(5, 1, 1).Format("yyyy"), "0005");
}

// The day part appears only when it is not zero, and so does the fraction, which then has seven
// digits. TimeSpan(1) is therefore a ten-millionth of a second.
TEST(TimeSpanText, InvariantForm) {
  struct Case {
    TimeSpan span;
    const char* out;
  };
  const Case cases[] = {
      {TimeSpan(), "00:00:00"},
      {TimeSpan::FromSeconds(59), "00:00:59"},
      {TimeSpan::FromSeconds(3 * 86400 + 3600 * 4 + 60 * 5 + 6), "3.04:05:06"},
      {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {-TimeSpan::FromSeconds(86400 + 61), "-1.00:01:01"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.span.ToString(), c.out);
  const TimeSpan neg = -TimeSpan::FromSeconds(90);
  // Each part carries the sign: -90 s is -1 minute and -30 seconds, not -2 and 30.
  EXPECT_EQ(neg.Minutes(), -1);
  EXPECT_EQ(neg.Seconds(), -30);
}

}  // namespace
