#include "data/csv_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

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

TEST_P(CsvGrammarTest, ParsesToRecords) {
  const GrammarCase& c = GetParam();
  EXPECT_EQ(CsvParser2::Parse(c.text), c.records);
}

INSTANTIATE_TEST_SUITE_P(Grammar, CsvGrammarTest, testing::ValuesIn(kGrammar),
                         [](const testing::TestParamInfo<GrammarCase>& info) { return std::string(info.param.name); });

TEST(CsvParserTest, ParsesLongRecordsWhole) {
  std::string cell(100000, 'x');
  std::string text = cell + "," + cell + "\n";
  CsvRecords records = CsvParser2::Parse(text);
  ASSERT_EQ(records.size(), 1U);
  ASSERT_EQ(records[0].size(), 2U);
  EXPECT_EQ(records[0][1], cell);
}

}  // namespace
}  // namespace game
