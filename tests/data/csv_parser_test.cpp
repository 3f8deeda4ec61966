/*
 * Tests a CSV reader that offers two results: Parse, which returns records of strings, and Scan,
 * which returns cells that view the input where they can. A table of small texts sets out the
 * grammar, and random texts are then compared with a separate reference parser. The last tests
 * check when a cell is a view or a copy, and that very long cells stay whole.
 */
#include "data/csv_parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/data/reference_csv_parser.h"

namespace game {
namespace {

// The name becomes part of the test name, so it has to be unique and free of spaces and
// punctuation.
struct GrammarCase {
  const char* name;
  std::string text;
  CsvRecords records;
};

// ⟨q⟩ is written \" below; every break inside a quoted cell comes back as CR LF.
const GrammarCase kGrammar[] = {
    {"EmptyText", "", {}},
    {"OneRecord", "a,b", {{"a", "b"}}},
    {"FinalBreakStartsNoLine", "a,b\n", {{"a", "b"}}},
    {"EmptyLineIsRecordWithoutCells", "a,b\n\n", {{"a", "b"}, {}}},
    {"LoneBreak", "\n", {{}}},
    {"CrLfAndCrEndLines", "a\r\nb\rc\n", {{"a"}, {"b"}, {"c"}}},
    {"TrailingComma", "a,", {{"a", ""}}},
    {"LoneComma", ",", {{"", ""}}},
    {"EmptyMiddleCell", "a,,b", {{"a", "", "b"}}},
    {"SpacesAndTabsAreText", " a ,\tb", {{" a ", "\tb"}}},
    {"QuotedComma", "\"x,y\",z", {{"x,y", "z"}}},
    {"DoubledQuotes", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
    {"EmptyQuotedCell", "\"\"", {{""}}},
    {"QuotedEmptyCellsAndNext", "\"\",\"\"\nx", {{"", ""}, {"x"}}},
    {"QuoteInsideUnquotedCell", "ab\"c,d", {{"ab\"c", "d"}}},
    {"TextAfterClosingQuoteStaysQuoted", "\"ab\"cd,ef", {{"abcd,ef\r\n"}}},
    {"TextAfterClosingQuoteRunsToNextQuote", "\"a\"b,c\"d\",e", {{"ab,cd", "e"}}},
    {"SpaceAfterClosingQuote", "\"a\" ,b\"\",c", {{"a ,b\",c\r\n"}}},
    {"BreakInQuotesLf", "\"a\nb\",c", {{"a\r\nb", "c"}}},
    {"BreakInQuotesCrLf", "\"a\r\nb\",c", {{"a\r\nb", "c"}}},
    {"BreakInQuotesCr", "\"a\rb\",c", {{"a\r\nb", "c"}}},
    {"UnclosedQuoteSwallowsRest", "h\n\"a,b\nc,d\n", {{"h"}, {"a,b\r\nc,d\r\n"}}},
    {"QuoteOpensOnlyAtCellStart", "a,\"b\",c\"d\"", {{"a", "b", "c\"d\""}}},
    {"ByteOrderMarkIsText", "\xEF\xBB\xBFId,Name\n1,x", {{"\xEF\xBB\xBFId", "Name"}, {"1", "x"}}},
    {"KoreanText", "Id,이름\n1,\"슬라임, 초록\"", {{"Id", "이름"}, {"1", "슬라임, 초록"}}},
};

class CsvGrammarTest : public testing::TestWithParam<GrammarCase> {};

// The least obvious rows are those with text after a closing quote. The cell stays in quoted mode,
// so the comma in "ab"cd,ef is text, and running out of input ends the cell with CR LF, giving one
// cell: abcd,ef plus that break.
TEST_P(CsvGrammarTest, ParsesToRecords) {
  const GrammarCase& c = GetParam();
  EXPECT_EQ(CsvParser2::Parse(c.text), c.records);
}

INSTANTIATE_TEST_SUITE_P(Grammar, CsvGrammarTest, testing::ValuesIn(kGrammar),
                         [](const testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

// The view reader against the string reader it replaced, on texts made of
// the characters the grammar turns on: short texts of every piece, and long
// ones of mostly plain cells, whose breaks and quotes fall on every place of
// the 64-byte blocks the plain cells are read in.
TEST(CsvParserTest, AgreesWithTheStringReaderOnRandomTexts) {
  // A recipe for random texts: the pieces to draw from, the most pieces in one text, and how many
  // texts to make.
  struct Mix {
    std::vector<std::string_view> pieces;
    int maxPieces;
    int texts;
  };
  // Repeating a piece raises its odds: the comma fills four of thirteen places in the second mix,
  // which keeps its cells short and its records long.
  const Mix kMixes[] = {
      {{"a", "bc", ",", "\"", "\"\"", "\r", "\n", "\r\n", " ", "슬", "0.5", "xxxxxxxxxxxxxxxxxxxxxxxx"}, 60, 20000},
      {{"1", "25", "0.5", "슬라임", ",", ",", ",", ",", "\n", "\r\n", "\r", "\"", "\"a,b\""}, 400, 3000},
  };
  std::mt19937 random(20261231);
  for (const Mix& mix : kMixes) {
    std::uniform_int_distribution<std::size_t> piece(0, mix.pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, mix.maxPieces);
    for (int n = 0; n < mix.texts; ++n) {
      std::string text;
      // Pieces are joined blindly, so unclosed quotes and quotes in mid-cell turn up as well as
      // valid CSV.
      for (int k = length(random); k > 0; --k) text += mix.pieces[piece(random)];
      const CsvRecords expected = reference::ReferenceCsvParse(text);
      // PrintToString escapes line breaks, which keeps a failing text readable in the log.
      ASSERT_EQ(CsvParser2::Parse(text), expected) << ::testing::PrintToString(text);
      // Scan is checked cell by cell on its own, because its cells are views and can't be compared
      // with the string records in one step. The sizes are asserted first so that the indexing
      // stays in range.
      const CsvCells cells = CsvParser2::Scan(text);
      ASSERT_EQ(cells.Records(), expected.size());
      for (std::size_t r = 0; r < expected.size(); ++r) {
        const auto record = cells.Record(r);
        ASSERT_EQ(record.size(), expected[r].size());
        for (std::size_t c = 0; c < record.size(); ++c) ASSERT_EQ(record[c], expected[r][c]);
      }
    }
  }
}

TEST(CsvParserTest, PlainCellsViewTheTextItself) {
  const std::string text = "id,name\n1,\"plain\",\"say \"\"hi\"\"\"\n";
  // The text must outlive the cells, since their views point into its buffer.
  const CsvCells cells = CsvParser2::Scan(text);
  const auto inside = [&](std::string_view cell) {
    // True when the cell's bytes lie within the text's own buffer, so it tells a slice from a copy
    // with equal content.
    return cell.data() >= text.data() && cell.data() + cell.size() <= text.data() + text.size();
  };
  ASSERT_EQ(cells.Records(), 2U);
  EXPECT_TRUE(inside(cells.Record(0)[1]));
  EXPECT_TRUE(inside(cells.Record(1)[1])) << "a quoted cell without escapes is still a slice";
  EXPECT_EQ(cells.Record(1)[2], "say \"hi\"");
  // The unescaped cell has one quote where the text has two, so no continuous slice of the text
  // can represent it.
  EXPECT_FALSE(inside(cells.Record(1)[2])) << "an escaped quote makes a copy";
}

TEST(CsvParserTest, ParsesLongRecordsWhole) {
  std::string cell(100000, 'x');
  std::string text = cell + "," + cell + "\n";
  CsvRecords records = CsvParser2::Parse(text);
  ASSERT_EQ(records.size(), 1U);
  ASSERT_EQ(records[0].size(), 2U);
  // The second cell starts at offset 100001, so this shows that neither length nor position is cut
  // short.
  EXPECT_EQ(records[0][1], cell);
}

}  // namespace
}  // namespace game
