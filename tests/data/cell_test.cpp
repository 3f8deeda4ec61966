/*
 * Covers the conversion of table cells from text to typed values. The throwing forms report table,
 * column and text in a DataError, the Try forms return an empty optional, and the row form takes
 * both names from a member pointer.
 */
#include "data/cell.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/data_error.h"
#include "data/tables/job_db.h"

namespace game {
namespace {

TEST(CellTest, ConvertsWellFormedCells) {
  // "T" and "C" stand for table and column; they matter only when a conversion fails.
  EXPECT_EQ(CellInt("42", "T", "C"), 42);
  EXPECT_EQ(CellInt("-7", "T", "C"), -7);
  EXPECT_FLOAT_EQ(CellFloat("0.05", "T", "C"), 0.05F);
  EXPECT_FLOAT_EQ(CellFloat("3", "T", "C"), 3.0F);
  EXPECT_TRUE(CellBool("True", "T", "C"));
  EXPECT_FALSE(CellBool("False", "T", "C"));
  EXPECT_EQ(CellDecimal("123456789012345678901.5", "T", "C").ToString(), "123456789012345678901.5");
  const core::DateTime end = CellDateTime("12/31/2099 23:59:59", "T", "C");
  EXPECT_EQ(end.ToString(), "12/31/2099 23:59:59");
}

// Each row becomes a test of its own, with the lambda hiding the different return types behind one
// signature. The name ends up in the test name, so it must be unique and made of letters, digits
// or underscores.
struct BadCell {
  const char* name;
  std::function<void(std::string_view)> convert;
  std::string text;
};

const BadCell kBadCells[] = {
    {"IntEmpty", [](std::string_view t) { CellInt(t, "T", "C"); }, ""},
    {"IntFraction", [](std::string_view t) { CellInt(t, "T", "C"); }, "1.5"},
    {"IntSpace", [](std::string_view t) { CellInt(t, "T", "C"); }, " 1"},
    {"IntOverflow", [](std::string_view t) { CellInt(t, "T", "C"); }, "2147483648"},
    {"FloatWord", [](std::string_view t) { CellFloat(t, "T", "C"); }, "abc"},
    {"FloatEmpty", [](std::string_view t) { CellFloat(t, "T", "C"); }, ""},
    {"BoolDigit", [](std::string_view t) { CellBool(t, "T", "C"); }, "1"},
    {"DecimalExponent", [](std::string_view t) { CellDecimal(t, "T", "C"); }, "1e5"},
    {"DateIso", [](std::string_view t) { CellDateTime(t, "T", "C"); }, "2099-12-31 23:59:59"},
    {"DateNoTime", [](std::string_view t) { CellDateTime(t, "T", "C"); }, "12/31/2099"},
};

class BadCellTest : public testing::TestWithParam<BadCell> {};

TEST_P(BadCellTest, ThrowsNamingTableColumnAndText) {
  const BadCell& c = GetParam();
  try {
    c.convert(c.text);
    // Reached only if nothing was thrown. An exception of another type is not caught below, so
    // GoogleTest reports it as a failure.
    FAIL() << "converted \"" << c.text << "\"";
  } catch (const DataError& e) {
    EXPECT_EQ(e.Table(), "T");
    EXPECT_EQ(e.Column(), "C");
    EXPECT_EQ(e.Text(), c.text);
  }
}

// Without this name generator the tests would be numbered, and a failure would not say which row
// it came from.
INSTANTIATE_TEST_SUITE_P(Cells, BadCellTest, testing::ValuesIn(kBadCells),
                         [](const testing::TestParamInfo<BadCell>& info) { return std::string(info.param.name); });

TEST(CellTest, TryFormsGiveNoneInsteadOfThrowing) {
  EXPECT_EQ(TryCellInt("3"), 3);
  EXPECT_EQ(TryCellInt("abc"), std::nullopt);
  EXPECT_EQ(TryCellInt(""), std::nullopt);
  EXPECT_EQ(TryCellFloat("x"), std::nullopt);
  EXPECT_EQ(TryCellBool("TRUE"), true);
  EXPECT_EQ(TryCellDecimal("1.5.2"), std::nullopt);
  // The month comes first, so 13 is out of range here.
  EXPECT_EQ(TryCellDateTime("13/01/2020 00:00:00"), std::nullopt);
}

TEST(CellTest, RowFormNamesItsTableAndColumn) {
  JobDB::Row row;
  row.Lv = "12";
  row.RequiredExp = "x";
  // The member pointer supplies both the cell's text and the column name, so the two can't
  // disagree.
  EXPECT_EQ(CellInt(row, &JobDB::Row::Lv), 12);
  try {
    (void)CellDecimal(row, &JobDB::Row::RequiredExp);
    FAIL();
  } catch (const DataError& e) {
    EXPECT_EQ(e.Table(), "JobDB");
    EXPECT_EQ(e.Column(), "RequiredExp");
    // Pins the whole message, the quoted cell text included, so rewording it breaks this test.
    EXPECT_STREQ(e.what(), "JobDB.RequiredExp: not a decimal number (\"x\")");
  }
}

TEST(CellTest, KeysArePlainDecimal) {
  EXPECT_EQ(Key(7), "7");
  EXPECT_EQ(Key(0), "0");
  EXPECT_EQ(Key(-3), "-3");
  // One above the 32-bit maximum, so Key must not narrow its argument.
  EXPECT_EQ(Key(2147483648LL), "2147483648");
}

}  // namespace
}  // namespace game
