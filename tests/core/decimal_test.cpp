/*
 * Checks a fixed-point decimal with ten fraction digits, mainly by parsing operands, computing and
 * comparing the printed result. Parse and ToString are therefore tested first, and the later cases
 * lean on both of them. Going out of range has two outcomes: parsing refuses the text, while
 * arithmetic and conversion from binary clamp to Max or Min. Ties in parsing, products and plain
 * Round go to the even digit, and AwayFromZero has to be asked for.
 */
#include "core/decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using core::Decimal;
using core::RoundingMode;

// Uses EXPECT because ASSERT needs a function that returns void. Text that does not parse fails
// the test but carries on as zero, so a later mismatch against zero may only be an echo of it.
Decimal D(const char* text) {
  auto d = Decimal::Parse(text);
  EXPECT_TRUE(d.has_value()) << text;
  return d.value_or(Decimal());
}

TEST(DecimalParse, RoundTripsPlainText) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Counted in units of the tenth digit, 0.00000000015 is 1.5 and goes to 2, 0.00000000005 is 0.5
  // and goes to 0, and 0.000000000051 is 0.51, no tie, so it goes to 1. Negative zero prints
  // without its sign.
  const Case cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"+12", "12"},
      {"007", "7"},
      {"1.50", "1.5"},
      {".5", "0.5"},
      {"5.", "5"},
      {"-0.0000000001", "-0.0000000001"},
      {"999999999999999999", "999999999999999999"},
      {"123456789012345678.123456789", "123456789012345678.123456789"},
      {"17014118346046923173168730371.5884105727", "17014118346046923173168730371.5884105727"},
      {"-17014118346046923173168730371.5884105727", "-17014118346046923173168730371.5884105727"},
      // Extra fraction digits round half-to-even at the tenth digit.
      {"0.00000000005", "0"},
      {"0.00000000015", "0.0000000002"},
      {"0.000000000051", "0.0000000001"},
      {"-2.00000000025", "-2.0000000002"},
  };
  for (const auto& c : cases) {
    auto d = Decimal::Parse(c.in);
    ASSERT_TRUE(d.has_value()) << c.in;
    EXPECT_EQ(d->ToString(), c.out) << c.in;
  }
}

TEST(DecimalParse, RejectsJunkAndOverflow) {
  // The text ending in 5728 is one last-digit step above the largest value that parses, so the
  // limit is tested exactly and not just by far larger numbers.
  const char* bad[] = {"",    "-",    "+",     ".",    "1e5",   " 1",   "1 ",  "1,000", "1.2.3",
                       "abc", "--1",  "+-1",   "0x10", "1.5f",  "NaN",  "∞",
                       "17014118346046923173168730371.5884105728",
                       "100000000000000000000000000000", "-100000000000000000000000000000"};
  for (const char* text : bad) EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
}

TEST(DecimalArithmetic, ExactSumsProductsAndQuotients) {
  EXPECT_EQ((D("0.1") + D("0.2")).ToString(), "0.3");
  EXPECT_EQ((D("999999999999999999") + D("999999999999999999")).ToString(), "1999999999999999998");
  EXPECT_EQ((D("999999999999999999") * D("1.3")).ToString(), "1299999999999999998.7");
  EXPECT_EQ((D("-2.5") * D("4")).ToString(), "-10");
  EXPECT_EQ((D("-3") * D("-0.5")).ToString(), "1.5");
  EXPECT_EQ((D("1") / D("3")).ToString(), "0.3333333333");
  EXPECT_EQ((D("2") / D("3")).ToString(), "0.6666666667");
  EXPECT_EQ((D("-1") / D("8")).ToString(), "-0.125");
  EXPECT_EQ((D("123456789012345678") / D("0.001")).ToString(), "123456789012345678000");
  EXPECT_EQ((D("5") - D("7.25")).ToString(), "-2.25");
  // Divisors beyond 64 bits of raw value take the long-division path.
  EXPECT_EQ((D("123456789012345678901") / D("12345678901")).ToString(), "10000000000.1899999927");
  // With its ten fraction digits the divisor is 33333333333333333333 raw, above 2^64 =
  // 18446744073709551616.
  EXPECT_EQ((D("-98765432109876543210.5") / D("3333333333.3333333333")).ToString(), "-29629629632.9629629634");
  // The quotient is about 0.54 units of the tenth digit, so it must round up to one unit instead
  // of vanishing.
  EXPECT_EQ((D("1") / D("18446744073.7095516161")).ToString(), "0.0000000001");
  EXPECT_EQ((D("999999999999999999") / D("999999999999999999")).ToString(), "1");
  EXPECT_EQ((D("12345678901234.5678901234") * D("98765432109.87654321")).ToString(),
            "1219326311370217952249651.4554336223");
  // Products below the last fraction digit round half-to-even.
  EXPECT_EQ((D("0.00001") * D("0.000005")).ToString(), "0");
  // This product is 1.5 units of the tenth digit and goes to 2; the one before is 0.5 units and
  // goes to 0.
  EXPECT_EQ((D("0.00003") * D("0.000005")).ToString(), "0.0000000002");
  // Whole numbers convert implicitly here. The steps give 100.5, 99.5, 199 and then 49.75.
  Decimal gold = 100;
  gold += D("0.5");
  gold -= 1;
  gold *= 2;
  gold /= 4;
  EXPECT_EQ(gold.ToString(), "49.75");
  EXPECT_EQ((-D("3.5")).ToString(), "-3.5");
}

TEST(DecimalArithmetic, DivisionByZeroGivesZero) {
  EXPECT_TRUE((D("5") / Decimal()).IsZero());
  EXPECT_TRUE((D("-5") / Decimal()).IsZero());
}

TEST(DecimalArithmetic, OverflowSaturates) {
  EXPECT_EQ(Decimal::Max() + 1, Decimal::Max());
  EXPECT_EQ(Decimal::Min() - 1, Decimal::Min());
  EXPECT_EQ(Decimal::Max() * 2, Decimal::Max());
  EXPECT_EQ(Decimal::Max() * -2, Decimal::Min());
  EXPECT_EQ(Decimal::Max() / D("0.5"), Decimal::Max());
  EXPECT_EQ(Decimal::Min() / D("0.5"), Decimal::Min());
  // Holds only if Min is exactly the negative of Max. A two's-complement minimum would leave
  // -0.0000000001.
  EXPECT_EQ((Decimal::Max() + Decimal::Min()).ToString(), "0");
}

TEST(DecimalCompare, OrdersByValue) {
  EXPECT_LT(D("-1"), D("-0.5"));
  EXPECT_LT(D("0.5"), D("1"));
  EXPECT_EQ(D("1.0"), Decimal(1));
  // These two are neighbours, one last digit apart, although the smaller one has the longer text.
  EXPECT_GT(D("1000000000000000000"), D("999999999999999999.9999999999"));
  EXPECT_TRUE(Decimal().IsZero());
  EXPECT_TRUE(D("-0.1").IsNegative());
}

TEST(DecimalRounding, WholeNumberModes) {
  struct Case {
    const char* in;
    const char* floor;
    const char* ceiling;
    const char* truncate;
    const char* even;
    const char* away;
  };
  // 2.4999 separates away from ceiling: AwayFromZero moves only ties outward, so it gives 2 where
  // ceiling gives 3. The row -2.5 tells floor (-3) from truncate (-2).
  const Case cases[] = {
      {"2.5", "2", "3", "2", "2", "3"},     {"3.5", "3", "4", "3", "4", "4"},
      {"-2.5", "-3", "-2", "-2", "-2", "-3"}, {"2.4999", "2", "3", "2", "2", "2"},
      {"-0.1", "-1", "0", "0", "0", "0"},   {"7", "7", "7", "7", "7", "7"},
      {"0.5", "0", "1", "0", "0", "1"},
  };
  for (const auto& c : cases) {
    const Decimal d = D(c.in);
    EXPECT_EQ(d.Floor().ToString(), c.floor) << c.in;
    EXPECT_EQ(d.Ceiling().ToString(), c.ceiling) << c.in;
    EXPECT_EQ(d.Truncate().ToString(), c.truncate) << c.in;
    EXPECT_EQ(d.Round().ToString(), c.even) << c.in;
    EXPECT_EQ(d.Round(0, RoundingMode::AwayFromZero).ToString(), c.away) << c.in;
  }
}

TEST(DecimalRounding, ToFractionDigits) {
  EXPECT_EQ(D("1.25").Round(1).ToString(), "1.2");
  EXPECT_EQ(D("1.35").Round(1).ToString(), "1.4");
  EXPECT_EQ(D("1.25").Round(1, RoundingMode::AwayFromZero).ToString(), "1.3");
  // An exact tie here, since the value is held in decimal; the nearest binary double would not be
  // one.
  EXPECT_EQ(D("-1.005").Round(2, RoundingMode::AwayFromZero).ToString(), "-1.01");
  EXPECT_EQ(D("1.23456").Round(10).ToString(), "1.23456");
  // A negative digit count acts as 0. Rounding to thousands would have given 0, not 2.
  EXPECT_EQ(D("1.5").Round(-3).ToString(), "2");
  // The fraction of Max is .588, so rounding up would leave the range; the result stays at Max,
  // fraction included.
  EXPECT_EQ(Decimal::Max().Round(0), Decimal::Max());
}

TEST(DecimalConvert, FromBinaryKeepsCastPrecision) {
  EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToString(), "0.3333333333");
  EXPECT_EQ(Decimal::FromDouble(-1234.5).ToString(), "-1234.5");
  EXPECT_EQ(Decimal::FromDouble(1e18).ToString(), "1000000000000000000");
  // A double is read at 15 significant digits and a float at 7, which hides binary noise: nine
  // digits before the point leave six after it.
  EXPECT_EQ(Decimal::FromDouble(123456789.123456789).ToString(), "123456789.123457");
  EXPECT_EQ(Decimal::FromDouble(1e-11).ToString(), "0");
  EXPECT_EQ(Decimal::FromDouble(0.0).ToString(), "0");
  EXPECT_EQ(Decimal::FromFloat(0.7f).ToString(), "0.7");
  EXPECT_EQ(Decimal::FromFloat(1234567.89f).ToString(), "1234568");
  EXPECT_EQ(Decimal::FromDouble(1e300), Decimal::Max());
  EXPECT_EQ(Decimal::FromDouble(-1.0 / 0.0), Decimal::Min());
  EXPECT_TRUE(Decimal::FromDouble(0.0 / 0.0).IsZero());
}

TEST(DecimalConvert, ToDoubleAndInt64) {
  EXPECT_DOUBLE_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_DOUBLE_EQ(D("-123456.789").ToDouble(), -123456.789);
  // Conversion to an integer drops the fraction toward zero, then clamps at the 64-bit limits.
  EXPECT_EQ(D("12.9").ToInt64(), 12);
  EXPECT_EQ(D("-12.9").ToInt64(), -12);
  EXPECT_EQ(D("9223372036854775807").ToInt64(), INT64_MAX);
  EXPECT_EQ(D("9999999999999999999").ToInt64(), INT64_MAX);
  EXPECT_EQ(D("-9999999999999999999").ToInt64(), INT64_MIN);
  EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
  EXPECT_EQ(Decimal(-7).ToString(), "-7");
  // Checked at compile time, and only for implicit conversion; an explicit constructor from double
  // would still pass.
  static_assert(!std::is_convertible_v<double, Decimal>, "doubles must go through FromDouble");
}

}  // namespace
