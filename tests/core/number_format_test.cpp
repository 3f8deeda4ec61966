/*
 * Checks how numbers become display text: grouped with a fixed count of decimals (N), or in the
 * short general form, and how grouped text is read back. Doubles are first read at 15 significant
 * digits and floats at 7, and only then rounded, with ties going away from zero. Decimals are
 * rounded from their exact value, which makes them the yardstick for the randomized float test.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using core::Decimal;

// Unparsable text silently becomes zero here, so a typo in a literal shows up only as a wrong
// expected value.
Decimal D(const char* text) { return Decimal::Parse(text).value_or(Decimal()); }

TEST(NumberFormatN0, IntegersGroupByThousands) {
  struct Case {
    std::int64_t in;
    const char* out;
  };
  const Case cases[] = {{0, "0"},         {7, "7"},           {999, "999"},          {1000, "1,000"},
                        {1520, "1,520"},  {-1000, "-1,000"},  {123456, "123,456"},   {1234567, "1,234,567"},
                        {-999999, "-999,999"},
                        {INT64_MIN, "-9,223,372,036,854,775,808"}};
  for (const auto& c : cases) EXPECT_EQ(core::FormatN0(c.in), c.out) << c.in;
  // Above the signed 64-bit range, so a detour through int64 would print -1.
  EXPECT_EQ(core::FormatN0(std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615");
  EXPECT_EQ(core::FormatN0(42), "42");
}

TEST(NumberFormatN, DoublesRoundHalfAwayAtFifteenDigits) {
  struct Case {
    double in;
    int decimals;
    const char* out;
  };
  // Rounding can lengthen the text: 999.95 at one decimal carries into a new group and gives
  // 1,000.0. A negative value that rounds to zero loses its sign, as -0.4 does.
  const Case cases[] = {
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.5, 0, "1"},
      {0.4, 0, "0"},
      {-0.4, 0, "0"},
      {1234567.4, 0, "1,234,567"},
      {12.25, 1, "12.3"},
      {12.0, 1, "12.0"},
      {-10.0, 1, "-10.0"},
      {999.95, 1, "1,000.0"},
      {1234.5678, 2, "1,234.57"},
      {0.004, 2, "0.00"},
      {0.005, 2, "0.01"},
      {1.005, 2, "1.01"},  // 1.00499999999999989 read at 15 digits
      {1e20, 0, "100,000,000,000,000,000,000"},
      {1.25e-7, 2, "0.00"},
      {0.0, 2, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FormatN(c.in, c.decimals), c.out) << c.in << " N" << c.decimals;
  EXPECT_EQ(core::FormatN0(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(core::FormatN0(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(NumberFormatN, FloatsReadAtSevenDigits) {
  EXPECT_EQ(core::FormatN0(1234567.89f), "1,234,568");
  // 0.1f is not exactly a tenth, and reading the product at seven digits keeps that error out of
  // the text.
  EXPECT_EQ(core::FormatN1(-0.1f * 100), "-10.0");
  EXPECT_EQ(core::FormatN1(0.25f * 100), "25.0");
  EXPECT_EQ(core::FormatN0(0.05f * 100), "5");
  EXPECT_EQ(core::FormatN2(0.7f), "0.70");
  EXPECT_EQ(core::FormatN0(0.5f), "1");
}

// A float's seven significant digits (to_chars, correctly rounded) as a plain
// decimal, which the decimal formatter then rounds and groups.
std::string SevenDigitText(float value) {
  std::array<char, 32> buffer{};
  // Precision 6 means six digits after the point plus one before it, seven in all. The value must
  // be finite, because the code below relies on finding an exponent.
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                                 std::chars_format::scientific, 6)
                       .ptr;
  const std::string text(buffer.data(), end);
  const std::size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (text[i] != '.') digits.push_back(text[i]);
  }
  // Counts the digits that stand before the decimal point. 1.234568e+06 gives 7, so all seven
  // digits are whole; 1.234500e-03 gives -2, so two zeros follow "0." and the text is 0.001234500.
  const int point = std::stoi(text.substr(e + 1)) + 1;
  std::string plain = negative ? "-" : "";
  if (point <= 0) {
    plain += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    // 1e9 has point 10 but only seven digits, so three zeros fill the gap.
    plain += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    plain += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return plain;
}

// Health and damage texts take a shortcut through whole numbers; it must
// print what reading the seven digits as a decimal prints, ties and carries included.
TEST(NumberFormatN, FloatsPrintAsTheirSevenDigitDecimal) {
  // Picked near carries and ties: 0.999999 must become 1.000 at three decimals, and 2.5 is a tie
  // at none.
  std::vector<float> values = {1.0F, 9.9999995F, 99.999996F, 999999.94F, 9999999.0F, 1e7F, 8388607.5F,
                               1234.5F, 1234.55F, 0.999999F, 2.5F, 0.5F, 1e9F, 1e-6F, 16777216.0F};
  // A fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937 rng(20260101);
  for (int i = 0; i < 20000; ++i) {
    // Every float from 1e-3 to 1e9, by its bits; and a quarter of them whole numbers.
    std::uniform_int_distribution<std::uint32_t> bits(0x3A83126FU, 0x4E6E6B28U);
    // Positive floats sort in the same order as their bit patterns, so drawing the bits evenly
    // gives small and large magnitudes a similar share. Drawing values evenly would produce hardly
    // any below 1.
    const std::uint32_t b = bits(rng);
    float f = 0;
    std::memcpy(&f, &b, sizeof f);
    // The cast drops the fraction, and the upper bound of 1e9 fits easily in 64 bits. Values below
    // 1 turn into 0.
    if (i % 4 == 0) f = static_cast<float>(static_cast<std::int64_t>(f));
    values.push_back(f);
  }
  for (const float f : values) {
    for (const float v : {f, -f}) {
      // Seven digits from 1e-3 upward need at most nine fraction digits, so parsing into a
      // ten-digit Decimal adds no rounding of its own.
      const Decimal seven = D(SevenDigitText(v).c_str());
      for (int decimals = 0; decimals <= 3; ++decimals) {
        ASSERT_EQ(core::FormatN(v, decimals), core::FormatN(seven, decimals))
            << SevenDigitText(v) << " N" << decimals;
      }
    }
  }
}

TEST(NumberFormatN, DecimalsExactly) {
  struct Case {
    const char* in;
    int decimals;
    const char* out;
  };
  // Ties go away from zero here, unlike the default of Decimal::Round: -0.5 gives -1. The 20-digit
  // case would lose its last digits if it passed through a double.
  const Case cases[] = {
      {"0", 0, "0"},
      {"999999999999999999", 0, "999,999,999,999,999,999"},
      {"999999999999999999.5", 0, "1,000,000,000,000,000,000"},
      {"-0.5", 0, "-1"},
      {"-0.4", 0, "0"},
      {"1234.5", 1, "1,234.5"},
      {"0.05", 1, "0.1"},
      {"33.3333333333", 1, "33.3"},
      {"12345678901234567890.125", 2, "12,345,678,901,234,567,890.13"},
      {"0.0000000001", 2, "0.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(core::FormatN(D(c.in), c.decimals), c.out) << c.in;
  EXPECT_EQ(core::FormatN0(Decimal(1234567)), "1,234,567");
  EXPECT_EQ(core::FormatN2(D("1.005")), "1.01");
}

TEST(NumberFormatGeneral, DefaultFloatAndDoubleText) {
  struct FloatCase {
    float in;
    const char* out;
  };
  // The exponent form starts once the whole part needs more than seven digits: 1234567 stays plain
  // and 1e7 becomes 1E+07. On the small side 0.0001 is still plain and 0.00001 is not.
  const FloatCase floats[] = {
      {0.0f, "0"},          {-0.0f, "0"},         {2.5f, "2.5"},         {7.0f, "7"},
      {0.1f + 0.2f, "0.3"}, {10 * 0.7f, "7"}, {13 * 0.7f, "9.099999"},   {-1.5f, "-1.5"},       {30.0f, "30"},
      {1234567.0f, "1234567"}, {1e7f, "1E+07"},   {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"},  {0.00001f, "1E-05"},  {1.0f / 3, "0.3333333"},
  };
  for (const auto& c : floats) EXPECT_EQ(core::FormatGeneral(c.in), c.out) << c.in;
  struct DoubleCase {
    double in;
    const char* out;
  };
  // The same switch sits at 15 digits for doubles, between 123456789012345 and 1e15.
  const DoubleCase doubles[] = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {-2.5e-7, "-2.5E-07"},
  };
  for (const auto& c : doubles) EXPECT_EQ(core::FormatGeneral(c.in), c.out) << c.in;
  EXPECT_EQ(core::FormatGeneral(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(core::FormatGeneral(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(NumberFormatParse, GroupedTextReadsBack) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {{"1,234,567", "1234567"}, {"-1,234.5", "-1234.5"}, {" 12 ", "12"}, {"0", "0"},
                        {"+5", "5"},              {"999,999,999,999,999,999", "999999999999999999"}};
  for (const auto& c : cases) {
    auto d = core::ParseGroupedDecimal(c.in);
    ASSERT_TRUE(d.has_value()) << c.in;
    EXPECT_EQ(d->ToString(), c.out) << c.in;
  }
  // Spaces are dropped only at the ends, and a comma needs a digit before it and may not follow
  // the point.
  for (const char* bad : {"", ",1", "1.2,3", "abc", "1 2", "-", "1e3"}) {
    EXPECT_FALSE(core::ParseGroupedDecimal(bad).has_value()) << bad;
  }
  // What N0 writes, this reads.
  const Decimal big = D("123456789012345678901");
  // Equality holds because the value is whole; N0 would round a fraction away. Its 21 digits also
  // exceed 64 bits.
  EXPECT_EQ(core::ParseGroupedDecimal(core::FormatN0(big)), big);
}

}  // namespace
