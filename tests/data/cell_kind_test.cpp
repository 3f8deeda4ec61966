/*
 * Checks that the verdict and numbers CheckCell works out for a cell agree with the TryCell
 * parsers run on the same text. Floats are compared by bits, over chosen edge cases and random
 * decimals. A table then fixes, for each kind, which texts pass and which number forms are stored
 * with them.
 */
#include "data/cell_kind.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "data/cell.h"

namespace game {
namespace {

// The number stored at load must be the very float a full parse of the text
// gives, bit for bit, or the stat sums drift from what they were.
void ExpectSameFloat(std::string_view text) {
  const CellCheck check = CheckCell(CellKind::Float, text);
  const std::optional<float> full = TryCellFloat(text);
  ASSERT_EQ(check.ok, full.has_value()) << text;
  if (full) {
    // Comparing bits tells -0 from 0, which == treats as equal, and lets NaN match itself, which
    // == never does.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(check.number.real), std::bit_cast<std::uint32_t>(*full)) << text;
  }
}

TEST(CellKindTest, StoredFloatsAreTheFullParse) {
  // 16777217 is the first whole number a float can't hold, and 3.4028236e38 lies just above the
  // largest float, so both probe rounding at a limit.
  for (const char* text : {"0", "-0", "12", "+5", "0.3", "0.1234567", "16777216", "16777217", "99999999", "1e3",
                           "1,000", " 7 ", "5.", ".5", "-.5", "1.", "Infinity", "NaN", "0.00000000001", "1.2.3", "",
                           "-", "+-1", "3.4028236e38", "0.0000001", "123.4567891"}) {
    ExpectSameFloat(text);
  }
}

TEST(CellKindTest, StoredWholeNumbersAreTheFullParse) {
  for (const char* text : {"0", "-0", "+7", "-", "+", "", "+-1", "1-", "999999999", "-999999999", "1000000000",
                           "2147483647", "2147483648", "-2147483648", "-2147483649", "12a", " 1", "1.0", "0x1"}) {
    const CellCheck check = CheckCell(CellKind::Int, text);
    const std::optional<std::int32_t> full = TryCellInt(text);
    EXPECT_EQ(check.ok, full.has_value()) << text;
    // A refused text has no number to compare, only the verdict.
    if (full) {
      EXPECT_EQ(check.number.whole, *full) << text;
    }
  }
}

TEST(CellKindTest, WholeNumberCellsStoreTheFloatOfTheirText) {
  // An Int cell also carries a float, which can't simply be converted from the integer: "-0" is 0
  // as an integer, but its float has the sign bit set.
  for (const char* text : {"0", "-0", "+0", "7", "-7", "007", "16777217", "2147483647", "-2147483648", "123456789"}) {
    const CellCheck check = CheckCell(CellKind::Int, text);
    ASSERT_TRUE(check.ok) << text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(check.number.real), std::bit_cast<std::uint32_t>(*TryCellFloat(text)))
        << text;
  }
}

TEST(CellKindTest, StoredFloatsMatchTheFullParseOnRandomDecimals) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> length(1, 12);
  for (int n = 0; n < 20000; ++n) {
    std::string text = random() % 4 == 0 ? "-" : "";
    const int whole = length(random);
    // Ranges from -1 to 10; values below 1 mean no point at all, so whole numbers are mixed in
    // with the fractions.
    const int fraction = length(random) - 2;
    for (int i = 0; i < whole; ++i) text.push_back(static_cast<char>('0' + digit(random)));
    if (fraction > 0) {
      text.push_back('.');
      for (int i = 0; i < fraction; ++i) text.push_back(static_cast<char>('0' + digit(random)));
    }
    ExpectSameFloat(text);
  }
}

// One row of expectations: forms is a bit set of the readings stored with the cell, and whole
// counts only when the kWhole or kBool bit is set.
struct KindCase {
  CellKind kind;
  const char* text;
  bool ok;
  std::uint8_t forms;
  std::int32_t whole;
};

// The forms follow the text as well as the kind: "1.5" is refused as Int yet keeps its float, and
// "7" as Float also keeps its integer. Booleans use the whole field, with 1 for true.
const KindCase kKinds[] = {
    {CellKind::Int, "42", true, CellNumber::kWhole | CellNumber::kReal, 42},
    {CellKind::Int, "1.5", false, CellNumber::kReal, 0},
    {CellKind::Int, "", false, 0, 0},
    {CellKind::Float, "7", true, CellNumber::kWhole | CellNumber::kReal, 7},
    {CellKind::Float, "0.5", true, CellNumber::kReal, 0},
    {CellKind::Bool, "TRUE", true, CellNumber::kBool, 1},
    {CellKind::Bool, "1", false, 0, 0},
    {CellKind::Decimal, "123456789012345678901.5", true, 0, 0},
    {CellKind::Decimal, "1e5", false, 0, 0},
    {CellKind::DateTime, "12/31/2099 23:59:59", true, 0, 0},
    {CellKind::DateTime, "2099-12-31", false, 0, 0},
    {CellKind::Text, "anything", true, 0, 0},
};

TEST(CellKindTest, EachKindAcceptsWhatItsReadersRead) {
  for (const KindCase& c : kKinds) {
    const CellCheck check = CheckCell(c.kind, c.text);
    EXPECT_EQ(check.ok, c.ok) << CellKindName(c.kind) << " \"" << c.text << "\"";
    EXPECT_EQ(check.number.forms, c.forms) << c.text;
    if ((c.forms & (CellNumber::kWhole | CellNumber::kBool)) != 0) {
      EXPECT_EQ(check.number.whole, c.whole) << c.text;
    }
    // A reason is given exactly when the cell is refused.
    EXPECT_EQ(check.why.empty(), c.ok) << c.text;
  }
}

}  // namespace
}  // namespace game
