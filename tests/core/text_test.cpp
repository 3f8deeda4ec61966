/*
 * Fixes the rules for turning stored text into integers, reals, booleans and lists, and back.
 * Integer parsing takes the whole text or nothing, while real parsing also allows outer spaces,
 * commas and exponents. Failure is an empty optional, so it can't be mistaken for a parsed 0 or
 * false.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

TEST(TextInt, WholeTextOnly) {
  struct Case {
    const char* in;
    std::optional<std::int32_t> out;
  };
  // One leading sign is allowed, but "+-1" must fail, so accepting a plus must not mean skipping
  // it and parsing whatever follows.
  const Case cases[] = {
      {"0", 0},          {"42", 42},         {"-42", -42},      {"+42", 42},
      {"007", 7},        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt}, {"", std::nullopt},  {"-", std::nullopt}, {"+", std::nullopt},
      {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1.0", std::nullopt}, {"1,000", std::nullopt},
      {"+-1", std::nullopt}, {"--1", std::nullopt}, {"1e3", std::nullopt}, {"0x1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(core::TryParseInt(c.in), c.out) << c.in;
  EXPECT_EQ(core::TryParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(core::TryParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_FALSE(core::TryParseInt64("9223372036854775808").has_value());
}

TEST(TextReal, ParsesLikeStoredFloats) {
  struct Case {
    const char* in;
    double out;
  };
  // A value too small for a double, such as 1e-400, reads as 0, while the too large 1e400 below is
  // refused.
  const Case cases[] = {
      {"0", 0},         {"1.5", 1.5},      {"-0.25", -0.25},  {"+3", 3},       {".5", 0.5},
      {"5.", 5},        {" 2.5 ", 2.5},    {"1e3", 1000},     {"1.5E-2", 0.015}, {"-2e+2", -200},
      {"1,234.5", 1234.5}, {"1,234,567", 1234567}, {"1e-400", 0},
  };
  for (const auto& c : cases) {
    auto v = core::TryParseDouble(c.in);
    ASSERT_TRUE(v.has_value()) << c.in;
    EXPECT_DOUBLE_EQ(*v, c.out) << c.in;
  }
  const char* bad[] = {"", " ", "-", ".", "e5", "1e", "1e+", "abc", "1.2.3", ",1", "1.2,3", "1x", "0x10", "1e400"};
  for (const char* text : bad) EXPECT_FALSE(core::TryParseDouble(text).has_value()) << text;
  EXPECT_EQ(core::TryParseDouble("Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(core::TryParseDouble("-infinity"), -std::numeric_limits<double>::infinity());
  // value_or(0) turns a failed parse into 0, which is not NaN, so the check fails cleanly instead
  // of reading an empty optional.
  EXPECT_TRUE(std::isnan(core::TryParseDouble("NaN").value_or(0)));
  // Single precision: rounds to the nearest float, overflow fails.
  EXPECT_EQ(core::TryParseFloat("0.1"), 0.1f);
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it must fail and
  // not become infinity.
  EXPECT_FALSE(core::TryParseFloat("1e39").has_value());
}

TEST(TextBool, AnyCaseTrueFalse) {
  EXPECT_EQ(core::ParseBoolText("True"), true);
  EXPECT_EQ(core::ParseBoolText("TRUE"), true);
  // An empty optional does not equal false, so this also proves that the text was recognized.
  EXPECT_EQ(core::ParseBoolText("false"), false);
  EXPECT_EQ(core::ParseBoolText("FaLsE"), false);
  for (const char* bad : {"", "1", "0", "yes", " True", "Truee"}) EXPECT_FALSE(core::ParseBoolText(bad).has_value()) << bad;
  EXPECT_EQ(core::BoolText(true), "True");
  EXPECT_EQ(core::BoolText(false), "False");
}

TEST(TextList, SplitKeepsEmptyPartsAndJoinTerminates) {
  using V = std::vector<std::string>;
  // The number of parts is the number of separators plus one, so even empty text gives one empty
  // part.
  EXPECT_EQ(core::SplitList("1,2,3,"), (V{"1", "2", "3", ""}));
  EXPECT_EQ(core::SplitList(""), (V{""}));
  EXPECT_EQ(core::SplitList(",,"), (V{"", "", ""}));
  EXPECT_EQ(core::SplitList("a|b", '|'), (V{"a", "b"}));
  EXPECT_EQ(core::SplitList("가방,장비"), (V{"가방", "장비"}));

  const std::vector<int> ids{1001, -5, 0};
  // Each element is followed by a comma, the last one included, and an empty list gives empty
  // text.
  EXPECT_EQ(core::JoinList(ids), "1001,-5,0,");
  EXPECT_EQ(core::JoinList(std::vector<int>{}), "");
  const std::vector<std::int64_t> big{9000000000};
  EXPECT_EQ(core::JoinList(big), "9000000000,");
  const V texts{"a", ""};
  // An empty element still leaves its comma, which keeps the count of elements readable from the
  // text.
  EXPECT_EQ(core::JoinList(texts), "a,,");
  // Join then split gives the elements plus one empty tail.
  EXPECT_EQ(core::SplitList(core::JoinList(ids)), (V{"1001", "-5", "0", ""}));
}

TEST(TextTrim, StripsWhiteSpaceOnly) {
  EXPECT_EQ(core::Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(core::Trim(""), "");
  EXPECT_EQ(core::Trim(" \n "), "");
  EXPECT_EQ(core::Trim("한글"), "한글");
}

}  // namespace
