/*
 * Puts RaceDB and other CSV tables through their public calls: lookups by text, loads of good and
 * bad input, moves, reloads and number conversion. Small cases build a RaceDB from literal rows,
 * through LoadRaces or a direct Load, with a sink that collects the log or drops it. Two larger
 * cases define tables of their own and compare what Load produced with a second way of reading the
 * same text. One case loads SkillDB from the fixture folder, where file cells and table columns
 * must be matched up.
 */
#include "data/csv_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/cell.h"
#include "data/cell_kind.h"
#include "data/tables.h"
#include "platform/engine/resources.h"

namespace game {
namespace {

// The columns the tables have Find_ for but no FindAll_.
template <class T>
concept HasFindAllMonCount = requires(const T& t) { t.FindAll_MonCount(""); };
template <class T>
concept HasFindAllGuildexp = requires(const T& t) { t.FindAll_Guildexp(""); };
template <class T>
concept HasFindAllType = requires(const T& t) { t.FindAll_type(""); };
template <class T>
concept HasFindAllMaxAttackSpeed = requires(const T& t) { t.FindAll_MaxAttackSpeed(""); };
// These checks run at compile time, so a FindAll_ that appears or goes away breaks the build here.
// The concept only asks whether the call would compile; nothing is looked up.
static_assert(!HasFindAllMonCount<SkillDB>);
// The half on QuestDB shows that the concept can hold at all. Without it, a misspelt member name
// would make the negated half pass for any table.
static_assert(!HasFindAllGuildexp<DungeonDB> && HasFindAllGuildexp<QuestDB>);
static_assert(!HasFindAllType<EventDropDB> && HasFindAllType<SlotEnchantDB>);
static_assert(!HasFindAllMaxAttackSpeed<MonItemSkillDB>);
static_assert(requires(const SkillDB& t) { t.Find_MonCount(""); });

// Collects log lines as strings of its own, so they can be read after the load that sent them has
// returned.
struct CapturedLog {
  std::vector<std::string> lines;
  // The sink keeps a pointer to this object. The CapturedLog must therefore stay at its address,
  // neither moved nor destroyed, for as long as the sink may be called.
  DataLog Sink() {
    return [this](std::string_view line) { lines.emplace_back(line); };
  }
};

// The header counts as record 1 in messages, so the first data row is record 2 and a fault in the
// second one reads "record 3".
constexpr const char* kRaceHeader = "RaceID,Name,Str,Dex,Int\n";

// A nullopt text stands for a resource that does not exist and leaves the table unloaded, while an
// empty string is a file without content and still counts as loaded. The faults Load returns are
// dropped here; a test that needs them calls Load itself.
RaceDB LoadRaces(std::optional<std::string> text, CapturedLog* log = nullptr) {
  RaceDB table;
  CapturedLog ignored;
  table.Load(text ? std::optional<std::string_view>(*text) : std::nullopt, (log ? log : &ignored)->Sink());
  return table;
}

class RaceLookupTest : public testing::Test {
 protected:
  // Positions 0 to 4. Key 7 occurs twice, at 1 and 2, followed by two near misses, " 7" and "07",
  // which would join it if keys were trimmed or read as numbers.
  RaceDB races = LoadRaces(std::string(kRaceHeader) +
                           "0,Human,1,1,1\n"
                           "7,Elf,0.8,1.2,1.1\n"
                           "7,Dwarf,1.3,0.9,0.8\n"
                           " 7,Spaced,1,1,1\n"
                           "07,Padded,1,1,1\n");
};

TEST_F(RaceLookupTest, FindGivesUpperRowOfDuplicates) {
  ASSERT_NE(races.Find_RaceID("7"), nullptr);
  EXPECT_EQ(races.Find_RaceID("7")->Name, "Elf");
  // Compares addresses: Get and Find must lead to the same row object, not to two equal ones.
  EXPECT_EQ(&races.Get_RaceID("7"), races.Find_RaceID("7"));
}

TEST_F(RaceLookupTest, FindAllKeepsFileOrder) {
  std::vector<const RaceDB::Row*> found = races.FindAll_RaceID("7");
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0]->Name, "Elf");
  EXPECT_EQ(found[1]->Name, "Dwarf");
  EXPECT_TRUE(races.FindAll_RaceID("9").empty());
}

TEST_F(RaceLookupTest, KeysCompareAsExactText) {
  EXPECT_EQ(races.Find_RaceID("07")->Name, "Padded");
  EXPECT_EQ(races.Find_RaceID(" 7")->Name, "Spaced");
  EXPECT_EQ(races.FindAll_RaceID("7").size(), 2U) << "neither 07 nor \" 7\" is the key 7";
  // Case and trailing blanks count too: neither "human" nor "Human " finds the row named "Human".
  EXPECT_EQ(races.Find_Name("human"), nullptr);
  EXPECT_EQ(races.Find_Name("Human "), nullptr);
  EXPECT_EQ(races.Find_RaceID("8"), nullptr);
}

TEST_F(RaceLookupTest, PositionsAndRowList) {
  EXPECT_EQ(races.NumRows(), 5);
  EXPECT_EQ(races.GetAt(0)->Name, "Human");
  // One past the end answers null, which lets a walk stop there, while a negative position is
  // refused with an exception.
  EXPECT_EQ(races.GetAt(races.NumRows()), nullptr);
  EXPECT_THROW((void)races.GetAt(-1), std::out_of_range);
  EXPECT_EQ(&races.GetRowList()[2], races.GetAt(2));
  EXPECT_TRUE(races.IsLoaded());
}

TEST_F(RaceLookupTest, GetNamesTableColumnAndKeyOnMiss) {
  // A try block instead of EXPECT_THROW, because the parts carried by the exception are examined
  // as well.
  try {
    (void)races.Get_RaceID("9");
    FAIL() << "a missing key must throw";
  } catch (const DataError& e) {
    EXPECT_EQ(e.Table(), "RaceDB");
    EXPECT_EQ(e.Column(), "RaceID");
    EXPECT_EQ(e.Text(), "9");
  }
}

TEST(CsvTableTest, ReloadReplacesRowsAndLookups) {
  RaceDB races = LoadRaces(std::string(kRaceHeader) + "0,Human,1,1,1\n");
  ASSERT_NE(races.Find_RaceID("0"), nullptr);
  CapturedLog log;
  races.Load(std::string(kRaceHeader) + "1,Elf,1,1,1\n", log.Sink());
  // An index left over from the first load would still answer for key 0 here.
  EXPECT_EQ(races.Find_RaceID("0"), nullptr);
  EXPECT_EQ(races.Find_RaceID("1")->Name, "Elf");
}

// Cells view the table's own copy of the text, quoted cells included (short
// ones too, which a string keeps inside itself): neither the caller's text
// going away nor a move of the table leaves a cell dangling.
TEST(CsvTableTest, CellsOutliveTheLoadedTextAndMovesOfTheTable) {
  // The first name is written with a doubled quote and must read as E"f; the second holds a comma,
  // which only its quotes keep from splitting the cell.
  std::string text = std::string(kRaceHeader) + "1,\"E\"\"f\",1,1,1\n2,\"Orc, old\",1,1,1\n3,Plain,1,1,1\n";
  RaceDB first;
  first.Load(text, [](std::string_view) {});
  // Overwrites the caller's buffer in place, so a cell that still viewed it would now read as '#'
  // characters.
  std::fill(text.begin(), text.end(), '#');
  RaceDB moved = std::move(first);
  // Replaces whatever the moved-from table still held, so a cell of moved that pointed into it
  // would be left dangling.
  first = RaceDB();
  const std::vector<std::string> expected = {"E\"f", "Orc, old", "Plain"};
  ASSERT_EQ(moved.NumRows(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(moved.GetAt(i)->Name, expected[static_cast<std::size_t>(i)]);
  // The name index has to work after the move too, and lead to a row of the new table.
  EXPECT_EQ(moved.Find_Name("Orc, old"), moved.GetAt(1));
}

struct LoadCase {
  const char* name;
  std::optional<std::string> text;
  std::vector<std::string> names;  // Name of each loaded row
  bool loaded;
  std::vector<std::string> logged;  // texts the log must hold; empty: nothing logged
  // Counts only what Load returns. A missing or empty file is logged but counts 0.
  std::size_t faults = 0;           // what a check of shipped data would refuse
};

// A short record ends the load: the rows before it stay and loaded is false. A cell that fails to
// convert is only reported, and its row is kept. In the unclosed quote case the quoted cell
// swallows commas and line breaks up to the end, so record 3 is just "1" and one long cell, 2 of
// 5. With Power inserted, header cells 3, 4 and 5 each differ from Str, Dex and Int, which makes 3
// faults, while the values 9, 1 and 1 still read as numbers.
const LoadCase kLoads[] = {
    {"EmptyFile", "", {}, true, {"RaceDB", "CSV/Race", "empty"}},
    {"HeaderOnly", kRaceHeader, {}, true, {"RaceDB", "CSV/Race", "header and no records"}},
    {"MissingResource", std::nullopt, {}, false, {"RaceDB", "CSV/Race", "missing"}},
    {"ShortRecordStopsLoad",
     std::string(kRaceHeader) + "0,Human,1,1,1\n1,Elf,1,1\n2,Dwarf,1,1,1\n",
     {"Human"},
     false,
     {"RaceDB", "record 3", "4 cells of 5"},
     1},
    {"EmptyLineMidFileIsSkipped", std::string(kRaceHeader) + "0,Human,1,1,1\n\n1,Elf,1,1,1\n", {"Human", "Elf"}, true,
     {}},
    {"EmptyLineAtEndIsSkipped", std::string(kRaceHeader) + "0,Human,1,1,1\n\n", {"Human"}, true, {}},
    {"ExtraCellsAreIgnored", std::string(kRaceHeader) + "0,Human,1,1,1,extra,more\n", {"Human"}, true, {}},
    {"QuotedCellsKeepCommas", std::string(kRaceHeader) + "0,\"Human, tall\",1,1,1\n", {"Human, tall"}, true, {}},
    {"UnclosedQuoteMergesRecords",
     std::string(kRaceHeader) + "0,Human,1,1,1\n1,\"Elf,1,1,1\n2,Dwarf,1,1,1\n",
     {"Human"},
     false,
     {"RaceDB", "record 3", "2 cells of 5"},
     1},
    {"BadNumberNamesRecordAndColumn",
     std::string(kRaceHeader) + "0,Human,1,1,1\n1,Elf,strong,1,1\n",
     {"Human", "Elf"},
     true,
     {"RaceDB", "CSV/Race", "record 3, column Str (cell 3)", "\"strong\" is not a number"},
     1},
    {"FractionInAWholeNumberColumn",
     std::string(kRaceHeader) + "1.5,Human,1,1,1\n",
     {"Human"},
     true,
     {"record 2, column RaceID", "not a whole number"},
     1},
    {"EmptyNumericCell", std::string(kRaceHeader) + "0,Human,,1,1\n", {"Human"}, true, {"column Str"}, 1},
    {"ColumnInsertedMidFile",
     "RaceID,Name,Power,Str,Dex,Int\n0,Human,9,1,1,1\n",
     {"Human"},
     true,
     {"header: cell 3 is \"Power\" where the table has column Str", "cell 5 is \"Dex\""},
     3},
    {"ShortHeader", "RaceID,Name,Str,Dex\n0,Human,1,1,1\n", {"Human"}, true, {"column Int (cell 5) is missing"}, 1},
    {"ByteOrderMarkBeforeHeader", "\xEF\xBB\xBF" + std::string(kRaceHeader) + "0,Human,1,1,1\n", {"Human"}, true,
     {}},
};

class CsvTableLoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(CsvTableLoadTest, LoadsRowsAndReports) {
  const LoadCase& c = GetParam();
  CapturedLog log;
  RaceDB races;
  const std::vector<std::string> faults =
      races.Load(c.text ? std::optional<std::string_view>(*c.text) : std::nullopt, log.Sink());
  std::vector<std::string> names;
  for (const auto& row : races.GetRowList()) names.push_back(row.Name);
  EXPECT_EQ(names, c.names);
  EXPECT_EQ(races.IsLoaded(), c.loaded);
  EXPECT_EQ(faults.size(), c.faults);
  // Joined into one text so that an expected part may stand in whichever line holds it.
  std::string all;
  for (const std::string& line : log.lines) all += line + "\n";
  // No expected parts means strict silence, not "anything goes".
  if (c.logged.empty()) {
    EXPECT_TRUE(log.lines.empty()) << all;
  } else {
    for (const std::string& part : c.logged) EXPECT_NE(all.find(part), std::string::npos) << all;
  }
}

INSTANTIATE_TEST_SUITE_P(Load, CsvTableLoadTest, testing::ValuesIn(kLoads),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// A cell that failed its check keeps its text, and a reader of its number
// meets the same error it always did rather than a silent 0.
TEST(CsvTableTest, ACellThatFailedItsCheckStillFailsItsReader) {
  RaceDB races = LoadRaces(std::string(kRaceHeader) + "0,Human,strong,1,1\n");
  const RaceDB::Row& human = races.Get_RaceID("0");
  EXPECT_EQ(human.Str, "strong");
  EXPECT_THROW((void)CellFloat(human, &RaceDB::Row::Str), DataError);
  // The fault stays with its own cell; Dex in the same row still reads as 1.
  EXPECT_EQ(CellFloat(human, &RaceDB::Row::Dex), 1.0F);
}

// C takes a column's name, the cell of the record it is read from, and its kind. F is not used by
// this table.
#define KINDS_TEST_COLUMNS(C, F) C(Whole, 0, Int) C(Real, 1, Float) C(Flag, 2, Bool) C(Exact, 3, Decimal)
GAME_CSV_TABLE(KindsTestDB, "test/Kinds", 4, KINDS_TEST_COLUMNS);

// The load reads the common cells its own quick way; every cell must end
// with the very number, bit for bit, and the same verdict the full reader
// gives, whatever row came before it (a load fills one row over and over).
TEST(CsvTableTest, NumbersReadAtLoadAreTheFullReadersNumbers) {
  // The list sits on the edges of the number forms: 2147483648 is one above the largest 32-bit
  // int, and 16777217.5 lies past 2^24, where a float can no longer hold each whole number.
  const std::vector<std::string> texts = {"0", "7", "007", "-3", "+4", "123456789", "1234567890", "2147483648",
                                          "0.5", "12.25", ".5", "5.", "1.2.3", "-0.5", "16777217.5", "1e3", "",
                                          "True", "False", "true", "FALSE", "x", " 1", "99999999.9"};
  std::string csv = "Whole,Real,Flag,Exact\n";
  std::vector<std::array<std::string, 4>> rows;
  // 24 texts give 576 rows.
  for (std::size_t i = 0; i < texts.size() * texts.size(); ++i) {
    // Each text after each other text, in every column.
    const std::string& a = texts[i % texts.size()];
    // The offset grows by one with each block of 24 rows, so each a meets each b once. Row 25, for
    // example, has a = texts[1] and b = texts[(1 + 25) % 24] = texts[2].
    const std::string& b = texts[(i / texts.size() + i) % texts.size()];
    rows.push_back({a, b, i % 2 == 0 ? a : b, b});
    csv += a + "," + b + "," + rows.back()[2] + "," + b + "\n";
  }
  KindsTestDB table;
  const std::vector<std::string> faults = table.Load(csv, [](std::string_view) {});
  // An ASSERT, since the loop below indexes rows by the table's own row count.
  ASSERT_EQ(table.NumRows(), static_cast<int>(rows.size()));
  constexpr std::array kinds = {CellKind::Int, CellKind::Float, CellKind::Bool, CellKind::Decimal};
  std::size_t unread = 0;
  for (int r = 0; r < table.NumRows(); ++r) {
    const KindsTestDB::Row& row = *table.GetAt(r);
    for (std::size_t c = 0; c < kinds.size(); ++c) {
      const std::string& text = rows[static_cast<std::size_t>(r)][c];
      const CellCheck full = CheckCell(kinds[c], text);
      const CellNumber& got = row.cellNumbers[c];
      unread += full.ok ? 0 : 1;
      EXPECT_EQ(got.forms, full.number.forms) << "row " << r << " column " << c << " \"" << text << "\"";
      EXPECT_EQ(got.whole, full.number.whole) << "row " << r << " column " << c << " \"" << text << "\"";
      // Compares bits, because == would take 0 and -0 for the same number.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got.real), std::bit_cast<std::uint32_t>(full.number.real))
          << "row " << r << " column " << c << " \"" << text << "\"";
    }
  }
  // One fault for each refused cell, repeated texts included: nothing is merged or cut off.
  EXPECT_EQ(faults.size(), unread);
}

// Cells in another order than the columns, and text and date columns.
#define MIXED_TEST_COLUMNS(C, F) \
  C(Id, 0, Int) C(Name, 2, Text) C(Real, 1, Float) C(Flag, 3, Bool) C(When, 4, DateTime)
// Name is declared second but read from cell 2, and Real from cell 1, so the matching header is
// Id,Real,Name,Flag,When.
GAME_CSV_TABLE(MixedTestDB, "test/Mixed", 5, MIXED_TEST_COLUMNS);

// A text without quotes is read in one pass of its own; the same text with
// one header cell quoted goes through the parser's records. Both must give
// the same rows, cells, numbers, faults, log and verdict: empty and short
// lines, line ends of every kind, trailing commas, cells past the table's,
// a header cut short or misnamed.
template <class Table>
void ExpectPlainTextsLoadAsParsed(const std::string& names, std::uint32_t seed) {
  // None of these cells may contain a double quote, or the plain text would no longer be free of
  // quotes and both loads would go the same way.
  const std::vector<std::string> cells = {"", "0", "7", "42", "123456789", "1234567890", "-5", "+3", "1.5",
                                          "0.25", ".5", "5.", "1.2.3", "1e3", "True", "False", "true", "abc",
                                          "한글", " 1", "16777217.5", "99999999.9", "01/02/2024 10:00:00"};
  const std::vector<std::string> breaks = {"\n", "\r\n", "\r"};
  std::string misnamed = names;
  // Puts an "s" before the first comma, so "Whole,Real" becomes "Wholes,Real".
  misnamed.insert(misnamed.find(','), "s");
  const std::vector<std::string> headers = {names, "\xEF\xBB\xBF" + names, names + ",Extra",
                                            names.substr(0, names.rfind(',')), misnamed};
  const std::size_t width = Table::kColumns.size();
  std::mt19937 random(seed);
  // The C++ standard fixes the sequence of mt19937, so one seed gives the same texts on each
  // platform. n must be above 0.
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const auto same_rows = [](const Table& a, const Table& b) {
    if (a.NumRows() != b.NumRows()) return false;
    for (int r = 0; r < a.NumRows(); ++r) {
      const typename Table::Row& x = *a.GetAt(r);
      const typename Table::Row& y = *b.GetAt(r);
      for (std::size_t c = 0; c < Table::kColumns.size(); ++c) {
        const CellNumber& m = x.cellNumbers[c];
        const CellNumber& n = y.cellNumbers[c];
        if (x.*Table::kColumns[c].field != y.*Table::kColumns[c].field || m.forms != n.forms ||
            m.whole != n.whole || std::bit_cast<std::uint32_t>(m.real) != std::bit_cast<std::uint32_t>(n.real)) {
          return false;
        }
      }
    }
    return true;
  };
  for (int t = 0; t < 400; ++t) {
    // Three rounds in four take the right header at index 0; the fourth draws from all five, so
    // about 80 in 100 rounds have the right one.
    const std::string header = headers[pick(4) == 0 ? pick(headers.size()) : 0];
    const std::string first_break = breaks[pick(breaks.size())];
    std::string body;
    const std::size_t lines = pick(8);
    for (std::size_t l = 0; l < lines; ++l) {
      // About one line in six stays empty.
      if (pick(6) != 0) {
        const std::size_t count = pick(10) == 0 ? pick(width) : width + pick(2);  // now and then short, or one over
        for (std::size_t c = 0; c < count; ++c) body += (c > 0 ? "," : "") + cells[pick(cells.size())];
        if (pick(8) == 0) body += ",";  // a trailing comma
      }
      // The last line may lack its break, so a text that ends in the middle of a record is covered
      // too.
      if (l + 1 < lines || pick(2) == 0) body += breaks[pick(breaks.size())];
    }
    const std::string plain = header + first_break + body;
    std::string parsed = header;
    // The headers above all keep the Real cell unchanged, so the replacement finds it. Quoted or
    // not, the cell reads as Real; only the way through the loader differs.
    parsed.replace(parsed.find("Real"), 4, "\"Real\"");
    parsed += first_break + body;
    Table one;
    Table two;
    std::vector<std::string> logged_one;
    std::vector<std::string> logged_two;
    const auto faults_one = one.Load(plain, [&](std::string_view m) { logged_one.emplace_back(m); });
    const auto faults_two = two.Load(parsed, [&](std::string_view m) { logged_two.emplace_back(m); });
    // Adds the generated text to any failure below, which is enough to repeat it.
    SCOPED_TRACE(plain);
    EXPECT_EQ(faults_one, faults_two);
    EXPECT_EQ(logged_one, logged_two);
    EXPECT_EQ(one.IsLoaded(), two.IsLoaded());
    EXPECT_TRUE(same_rows(one, two));
    if (one.NumRows() > 0) {
      const auto id = Table::kColumns[0].field;
      // Row 0 is the first row with its own id, so looking that id up must give row 0 even when
      // later rows repeat it.
      EXPECT_EQ(one.FindFirstBy(id, one.GetAt(0)->*id), one.GetAt(0)) << "the id index";
    }
  }
}

TEST(CsvTableTest, AQuoteFreeTextLoadsAsThroughTheParser) {
  ExpectPlainTextsLoadAsParsed<KindsTestDB>("Whole,Real,Flag,Exact", 7);
  ExpectPlainTextsLoadAsParsed<MixedTestDB>("Id,Real,Name,Flag,When", 11);
}

TEST(CsvTableTest, MissingTableAnswersEveryLookupEmpty) {
  RaceDB races = LoadRaces(std::nullopt);
  EXPECT_EQ(races.NumRows(), 0);
  EXPECT_EQ(races.Find_RaceID("0"), nullptr);
  EXPECT_TRUE(races.FindAll_RaceID("0").empty());
  EXPECT_EQ(races.GetAt(0), nullptr);
  EXPECT_THROW((void)races.Get_RaceID("0"), DataError);
  // A table that was never given a text must answer like one whose file is missing.
  RaceDB never_loaded;
  EXPECT_EQ(never_loaded.Find_Name("x"), nullptr);
  EXPECT_FALSE(never_loaded.IsLoaded());
}

TEST(SkillDBTest, CheckTypeAndDebuffReadSwappedCells) {
  engine::Resources fixtures(DATA_FIXTURES_DIR);
  std::optional<std::string> text = fixtures.LoadText(SkillDB::kResourcePath);
  ASSERT_TRUE(text.has_value());
  SkillDB skills;
  // Load is called without a sink here, so the table uses its default one.
  skills.Load(*text);
  ASSERT_TRUE(skills.IsLoaded());
  const SkillDB::Row& smash = skills.Get_Id("1");
  EXPECT_EQ(smash.Debuff, "없음") << "file cell 25";
  EXPECT_EQ(smash.CheckType, "물리") << "file cell 26";
  EXPECT_EQ(smash.MonCount, "1");
  EXPECT_EQ(smash.Description, "적에게 강한 일격, 두 번");
  EXPECT_EQ(skills.Find_CheckType("마법")->Id, "2");
  EXPECT_EQ(skills.Find_Debuff("화상")->Id, "2");
  // An empty key is an ordinary key: it finds the first row whose cell is empty.
  EXPECT_EQ(skills.Find_MonCount("")->Id, "2");
}

}  // namespace
}  // namespace game
