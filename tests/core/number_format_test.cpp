#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using core::Decimal;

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
  EXPECT_EQ(core::FormatN0(std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615");
  EXPECT_EQ(core::FormatN0(42), "42");
}

TEST(NumberFormatN, DoublesRoundHalfAwayAtFifteenDigits) {
  struct Case {
    double in;
    int decimals;
    const char* out;
  };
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
  EXPECT_EQ(core::FormatN1(-0.1f * 100), "-10.0");
  EXPECT_EQ(core::FormatN1(0.25f * 100), "25.0");
  EXPECT_EQ(core::FormatN0(0.05f * 100), "5");
  EXPECT_EQ(core::FormatN2(0.7f), "0.70");
  EXPECT_EQ(core::FormatN0(0.5f), "1");
}

TEST(NumberFormatN, DecimalsExactly) {
  struct Case {
    const char* in;
    int decimals;
    const char* out;
  };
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
  for (const char* bad : {"", ",1", "1.2,3", "abc", "1 2", "-", "1e3"}) {
    EXPECT_FALSE(core::ParseGroupedDecimal(bad).has_value()) << bad;
  }
  // What N0 writes, this reads.
  const Decimal big = D("123456789012345678901");
  EXPECT_EQ(core::ParseGroupedDecimal(core::FormatN0(big)), big);
}

}  // namespace
