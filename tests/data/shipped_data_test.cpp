// The game's own data set, loaded through the real tables: the faults no
// reader checks (a dangling id, a broken walk, a cell that does not convert)
// are caught here rather than in the middle of a fight.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/cell.h"
#include "data/csv_parser.h"
#include "data/table_set.h"
#include "data/tables.h"
#include "economy/daily_reward_system.h"
#include "economy/items/shop_offer_table.h"
#include "modes/contents_config.h"
#include "platform/backend/chart_files.h"
#include "platform/engine/resources.h"
#include "social/guild/raid/guild_raid_bosses.h"

namespace game {
namespace {

using Problems = std::vector<std::string>;
using Cells = std::vector<std::string_view>;

// ------------------------------------------------------------------ loading

std::filesystem::path ShippedRoot() {
  // $GAME_RESOURCES as the game reads it; else resources/ beside tests/fixtures/data,
  // wherever the binary runs from.
  if (const char* env = std::getenv("GAME_RESOURCES"); env != nullptr && *env != '\0') return env;
  // Three steps up from tests/fixtures/data lead to the folder that holds tests. The path is
  // tidied as text only, so the folder need not exist for this line to work. A variable that is
  // set but empty counts as unset.
  return (std::filesystem::path(DATA_FIXTURES_DIR) / ".." / ".." / ".." / "resources").lexically_normal();
}

// The log is kept beside the tables, since the load runs once and a later test still has to report
// its lines.
struct Shipped {
  std::shared_ptr<const TableSet> tables;
  std::vector<std::string> log;
};

const Shipped& LoadShipped() {
  // Loaded on first use and then shared by all the checks. The row pointers and string views that
  // the checks collect point into these tables and stay valid because the object lives until the
  // program ends.
  static const Shipped shipped = [] {
    Shipped s;
    s.tables = TableSet::Load(engine::Resources(ShippedRoot()),
                              [&s](std::string_view line) { s.log.emplace_back(line); });
    return s;
  }();
  return shipped;
}

const TableSet& Tables() { return *LoadShipped().tables; }

// Gives the table's own list, not a copy, so addresses of its rows can be compared with the
// pointers that the Find_ methods return.
template <class Table>
const std::vector<typename Table::Row>& Rows() {
  return Tables().Get<Table>().GetRowList();
}

// Calls visit(table) for each of the 32 tables.
template <class Visit>
void ForEachTable(Visit&& visit) {
// GAME_DATA_TABLES applies this macro to each table class in its list, so a table added there is
// visited without a change here.
#define GAME_SHIPPED_VISIT(Cls) visit(Tables().Get<Cls>());
  GAME_DATA_TABLES(GAME_SHIPPED_VISIT)
#undef GAME_SHIPPED_VISIT
}

// The cells of a column named by text, so checks can be written as tables;
// none when the table or the column does not exist.
std::optional<Cells> ColumnCells(std::string_view table, std::string_view column) {
  // Table and column are only known as text at run time, so each table is visited and its names
  // compared. The cells come back in row order as views into the shared tables.
  std::optional<Cells> found;
  ForEachTable([&](const auto& t) {
    using T = std::remove_cvref_t<decltype(t)>;
    // Leaves only this visit; the walk goes on with the next table.
    if (T::kName != table) return;
    for (const auto& c : T::kColumns) {
      if (c.name != column) continue;
      Cells cells;
      for (const auto& row : t.GetRowList()) cells.emplace_back(row.*c.field);
      found = std::move(cells);
    }
  });
  return found;
}

// A wrong name is reported here and gives an empty list, so the caller's loop does nothing rather
// than fail a second time. Without the report, a misspelt column would look like a column without
// problems.
Cells MustCells(std::string_view table, std::string_view column, Problems& problems) {
  std::optional<Cells> cells = ColumnCells(table, column);
  if (!cells) problems.push_back(fmt::format("{}.{}: no such column", table, column));
  return cells.value_or(Cells{});
}

// Drops the report of a missing column: the set is then empty, and the lookups made against it
// fail and are reported by the caller. std::less<> allows lookups by string_view.
std::set<std::string, std::less<>> KeySet(std::string_view table, std::string_view column) {
  Problems ignored;
  const Cells cells = MustCells(table, column, ignored);
  return {cells.begin(), cells.end()};
}

// ------------------------------------------------------------- cell forms

bool IsPlainInt(std::string_view text) {
  // The text must survive being read and written again. "007" and "+4" are refused, because Key
  // writes 7 and 4 for those numbers.
  const std::optional<std::int32_t> value = TryCellInt(text);
  return value && Key(*value) == text;
}

// Digits with an optional sign and fraction: no spaces, separators, exponent or leading zeros.
bool IsPlainNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  // Remembers where the digits begin, after the sign, so that the next test can tell no digits
  // from a leading zero.
  const std::size_t whole = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
  // "0.5" passes, since its whole part is the single digit 0. "05" has a leading zero and ".5" has
  // no whole digit, so both are refused.
  if (i == whole || (i - whole > 1 && text[whole] == '0')) return false;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0) ++i;
    // A point needs at least one digit after it: "5." is refused.
    if (i == fraction) return false;
  }
  // Anything left over, such as a blank, an exponent or a second point, makes the text no plain
  // number.
  return i == text.size();
}

// An unreadable cell turns into a value far below any real one, so the lower-bound tests refuse it
// and the check can go on without an exception. The cell itself is reported by CheckCellKinds.
int Int(std::string_view text) { return TryCellInt(text).value_or(-999999); }
float Float(std::string_view text) { return TryCellFloat(text).value_or(-999999.0F); }

// --------------------------------------------------- per-file form and header

bool IsValidUtf8(std::string_view text) {
  // The first byte of a character tells how many more belong to it. "한" begins with 0xED, so two
  // bytes follow and i moves on by 3. 0xC0 and 0xC1 are refused because they could only start an
  // overlong form of an ASCII character, and bytes above 0xF4 because they would pass U+10FFFF.
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      extra = 0;
    } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
    } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    // i + extra is the index of the character's last byte. Without this test, a character cut off
    // at the end would make the loop below read past the text.
    if (extra > 0 && i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      // Each following byte must have the form 10xxxxxx.
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// The one written form of a set of records: a cell is quoted only when it
// holds a comma or a line break, records end with LF.
std::string Encode(const CsvRecords& records) {
  std::string out;
  for (const CsvRecord& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (i > 0) out += ',';
      const std::string& cell = record[i];
      // A double quote in the cell forces quoting as well, and is then written twice: E"f becomes
      // "E""f".
      if (cell.find_first_of(",\r\n\"") == std::string::npos) {
        out += cell;
      } else {
        out += '"';
        for (char ch : cell) out += (ch == '"') ? std::string("\"\"") : std::string(1, ch);
        out += '"';
      }
    }
    // The last record gets its LF too, so a file that ends without one differs from this form.
    out += '\n';
  }
  return out;
}

// The table classes have no common type here, so each case holds a function that already knows its
// table. That puts all the files into one list of test parameters.
struct FileCase {
  std::string_view table;
  std::function<Problems()> check;
};

template <class Table>
Problems CheckFile() {
  Problems problems;
  // IsLoaded is false after a missing file and after a record that is too short. The row count is
  // tested apart from it, because a file with only a header counts as loaded.
  const Table& table = Tables().Get<Table>();
  if (!table.IsLoaded()) problems.push_back("did not load whole");
  if (table.NumRows() == 0) problems.push_back("has no rows");

  // Reads the file's text a second time, because a byte-order mark, the line ends and the quoting
  // cannot be seen in the loaded rows.
  const std::optional<std::string> text = engine::Resources(ShippedRoot()).LoadText(Table::kResourcePath);
  // Returns this one problem alone: without a file, the earlier "did not load whole" and "has no
  // rows" would only repeat it.
  if (!text) return {"file is missing"};
  if (text->rfind("\xEF\xBB\xBF", 0) == 0) problems.push_back("starts with a byte-order mark");
  if (!IsValidUtf8(*text)) problems.push_back("is not valid UTF-8");
  if (text->find('\r') != std::string::npos) problems.push_back("has CR characters; lines end with LF only");

  const CsvRecords records = CsvParser2::Parse(*text);
  if (records.empty()) return problems;
  // Parsing and writing the records again must give the same bytes. A cell quoted without need
  // comes back without its quotes, and a missing final LF comes back added, so both show up as a
  // difference.
  if (Encode(records) != *text) {
    problems.push_back("is not in the written form (one header, no blank lines, final LF, quotes only around commas)");
  }
  const CsvRecord& header = records.front();
  if (header.size() != Table::kColumns.size()) {
    problems.push_back(fmt::format("header has {} cells, the table {} columns", header.size(), Table::kColumns.size()));
  }
  // Goes by the cell each column is read from, not by the order of kColumns, since a table may
  // read its cells in another order than it declares them. The size is tested first so that a
  // short header is never indexed past its end.
  for (const auto& column : Table::kColumns) {
    if (column.cell >= header.size() || header[column.cell] != column.name) {
      problems.push_back(fmt::format("header cell {} is \"{}\", the column read from it is {}", column.cell,
                                     column.cell < header.size() ? header[column.cell] : "", column.name));
    }
  }
  // Record 1 is the header itself, which matches the numbering in the loader's messages.
  for (std::size_t r = 0; r < records.size(); ++r) {
    if (records[r].size() != header.size()) {
      problems.push_back(fmt::format("record {} has {} cells, the header {}", r + 1, records[r].size(), header.size()));
    }
    for (const std::string& cell : records[r]) {
      // The parser has already removed the quotes around cells, so a quote found here belongs to
      // the content.
      if (cell.find('"') != std::string::npos) problems.push_back(fmt::format("record {} has a double quote in a cell", r + 1));
    }
  }
  return problems;
}

// Collects only names and function pointers. The tables are loaded when the first check that needs
// them runs, not while the list is built.
std::vector<FileCase> FileCases() {
  std::vector<FileCase> cases;
#define GAME_SHIPPED_FILE_CASE(Cls) cases.push_back({Cls::kName, &CheckFile<Cls>});
  GAME_DATA_TABLES(GAME_SHIPPED_FILE_CASE)
#undef GAME_SHIPPED_FILE_CASE
  return cases;
}

// GoogleTest finds this overload by the parameter's namespace and prints the table's name for a
// failed case instead of the object's bytes.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.table; }

class ShippedFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(ShippedFileTest, LoadsWholeWithItsDeclaredHeader) {
  for (const std::string& problem : GetParam().check()) ADD_FAILURE() << GetParam().table << ": " << problem;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFileTest, testing::ValuesIn(FileCases()),
                         [](const testing::TestParamInfo<FileCase>& info) { return std::string(info.param.table); });

// The lines come from the one shared load, so any message about any table fails here, even if the
// table itself loaded.
TEST(ShippedLoadTest, LogsNothing) {
  for (const std::string& line : LoadShipped().log) ADD_FAILURE() << line;
}

// ------------------------------------------------------------ table of checks

// What each column holds; a column not listed holds a plain whole number.
struct ColumnKinds {
  std::string_view table;
  std::vector<std::string_view> text;
  std::vector<std::string_view> flags;    // "True" / "False"
  std::vector<std::string_view> numbers;  // may have a fraction
  std::vector<std::string_view> dates;    // "MM/dd/yyyy HH:mm:ss"
  // Kept apart from flags because the spelling counts: CheckWorld compares UsePassItem with the
  // exact text "TRUE". The default lets an entry leave this list out.
  std::vector<std::string_view> upperFlags = {};  // "TRUE" / "FALSE"
};

// Table and column names must match the table classes letter for letter. A column left out of all
// the lists has to hold plain whole numbers, so DojunTowerDB, whose lists are empty, is whole
// numbers throughout. A new table needs an entry even if it has nothing to list.
const std::vector<ColumnKinds> kKinds = {
    {"ITEMDB",
     {"ItemName", "DisplayName_KOR", "DisplayName_ENG", "Title_KOR", "Title_ENG", "WeaponType", "Description_KOR",
      "Description_ENG", "DescriptionName", "ItemSprite", "EquipSprite", "AttackEffect"},
     {"CanEnchant", "CanStack", "CanSell", "CanDestroy", "ISTwoHand", "EarnAlert"},
     {"SuccessPercent", "SellPrice", "ExtraExp", "Def_Ignore", "Add_Bloody", "CraftDown", "CritP", "PhyDmg", "MagDmg",
      "MaxAttackSpeed", "MaxCritdmg", "Atkpercent", "Matkpercent", "PotionPercent"},
     {}},
    {"ItemPackageDB", {"Name", "DisplayName"}, {"isChoice", "isRandom"}, {}, {}},
    {"CraftDB", {"Name"}, {"NeedRecipe", "craftalert"}, {"craftingtime"}, {}},
    {"DestroyDB", {"Decript"}, {}, {}, {}},
    {"SlotEnchantDB", {"name", "type"}, {}, {}, {}},
    {"LuckyboxDB", {"description", "name"}, {}, {}, {}},
    {"TradeShopDB", {"Name", "CostType1", "CostType2"}, {}, {}, {}},
    {"TradingDB", {"name"}, {}, {}, {}},
    {"AvartaDB",
     {"name", "spriteimage", "description", "type"},
     {},
     {"str", "dex", "Int", "atk", "matk", "def", "hp", "mp", "ReduceMp", "hit", "dodge", "attacks", "gathers",
      "DotDmg", "ignoredef", "critp"},
     {}},
    {"SkillDB",
     {"SkilldisplayName", "Description", "SkillType", "SkillSprite", "EffectSprite", "CheckType", "Debuff",
      "AllPassiveUp", "Race"},
     {},
     {"Cooltime", "Hit", "DV", "PV", "Str", "Dex", "Int", "Crit", "MainPower", "PowerScale", "RequiredHP",
      "RequiredMP", "GMPower"},
     {}},
    {"SkillShopDB", {"Name", "CostType", "Type"}, {}, {}, {}},
    {"MonItemSkillDB",
     {"SkilldisplayName", "Description", "SkillType", "SkillSubType", "SkillSprite", "EffectSprite", "Setname"},
     {},
     {"SkillDamage", "DamagePercent", "StrPercent", "DexPercent", "IntPercent", "Hit", "RequiredHP", "RequiredMP",
      "HPperTurn", "MPperTurn", "Crit", "Str", "Dex", "Int", "AttackSpeed", "GatherSpeed", "HealthUp", "ManaUp",
      "HitUp", "DodgeUp", "SkillDmg", "PhysicDmg", "CritDmg", "AtkP", "EXPP", "DotDmg", "MaxCriDmg",
      "MaxAttackSpeed"},
     {}},
    {"PassiveDB",
     {"Name", "Description"},
     {},
     {"DrainHPP", "DD", "PV", "DV", "HIT", "HP", "MP", "PVIGNORE", "CRIT", "CRITP", "GATHER", "STR", "DEX", "INT",
      "ATTACKSPPED"},
     {}},
    {"JobDB", {"Job", "MainWeapon"}, {}, {"RequiredExp", "Str", "Dex", "Int", "DD", "BattlePoint"}, {}},
    {"RaceDB", {"Name"}, {}, {"Str", "Dex", "Int"}, {}},
    {"TotemDB",
     {"Description"},
     {},
     {"Str", "Dex", "Int", "PerCost", "PV", "DD", "DV", "Crit", "Critdmg", "AttackSpeed", "Gather", "Physic", "Magic"},
     {}},
    {"PveSpecDB",
     {"description", "sprite"},
     {},
     {"atkpercent", "matkpercent", "crit", "critdmg", "atkspd", "manause", "hit", "Def_Ignore", "dotdmgup",
      "physicdmgup", "magicdmgup", "strpup", "dexpup", "intpup", "maxatkspd", "maxcritdmg", "dotcountup",
      "skillcooldown", "potionup", "skills"},
     {}},
    {"Pvpspecdb",
     {"Name", "Info", "type", "Imagesprite", "amortype"},
     {},
     {"atk", "hp", "def", "dodge", "crit", "critdmg", "stunpercent", "stuntime", "dmgpercent", "dmgignorpercent",
      "dmgignorreducepercent", "doubleattack", "doubleattackreduce", "dmgreflectpercent", "dmgreflect",
      "randomeffectpercent", "reapercount", "berserkerpercent", "berserkercount", "visionhppercent",
      "visionrecoverpercent"},
     {}},
    {"PVPRANKBUFFDB", {"info"}, {}, {"atk", "exp", "drop", "potion"}, {}},
    {"MonDB",
     {"ItemName", "DisplayName_KOR", "DisplayName_ENG", "Title_KOR", "Title_ENG", "MonSprite", "Description_KOR",
      "Description_ENG", "DescriptionName", "AttackEffect"},
     {},
     {"DD", "HIT", "DV", "PV", "Exp", "Crit", "HP", "MP", "ArmorResist", "AttackSpeed", "DotResist", "MagicResist",
      "AtkResist"},
     {}},
    {"MonDropDB", {"Name", "ItemName"}, {}, {"Rate"}, {}},
    {"MonSpawnDB", {"MonName", "Name"}, {}, {}, {}},
    {"EventDropDB", {"itemname", "type"}, {}, {"droprate"}, {"expiredate"}},
    {"MapDB", {"mapDisplayName"}, {}, {}, {}, {"UsePassItem"}},
    {"DungeonDB", {"DungeonName", "MonName"}, {}, {}, {}},
    {"DojunTowerDB", {}, {}, {}, {}},
    {"DungeonInfoDB", {"name", "level", "dungeonLevel", "passneed"}, {}, {}, {}},
    {"DungeonCorrectDB",
     {"Name", "Description"},
     {},
     {"DD", "PV", "DV", "HIT", "STR", "DEX", "INT", "Atkspeed", "Crit", "DefIgnore", "BloodyDmg", "LevelBonus",
      "Physic_Dmg", "Magic_Dmg", "CritDmgPercent", "Hp", "Mp"},
     {}},
    {"QuestDB", {"QuestType", "MapInfo", "QuestName", "QuestSubname", "QuestTitle"}, {}, {"MaxRequieCount1"}, {}},
    {"GuildQuestDB", {"NAME", "INFO", "TYPE"}, {}, {}, {}},
    {"GuildSkillDB",
     {"name", "decription", "spriteimage"},
     {"ishaveUpgrade"},
     {"atk", "def", "exp", "drop", "attackspeed", "crit", "hp", "mp"},
     {}},
    {"GuildExpDB", {}, {}, {}, {}},
};

bool Listed(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

Problems CheckCellKinds() {
  Problems problems;
  // Remembers which tables found an entry, for the count at the end.
  std::set<std::string_view> covered;
  ForEachTable([&](const auto& table) {
    using T = std::remove_cvref_t<decltype(table)>;
    const auto kinds = std::find_if(kKinds.begin(), kKinds.end(), [](const ColumnKinds& k) { return k.table == T::kName; });
    if (kinds == kKinds.end()) {
      problems.push_back(fmt::format("{}: no column kinds listed", T::kName));
      return;
    }
    covered.insert(T::kName);
    // Each listed name must be a real column. A misspelt name would otherwise do nothing, while
    // the column it was meant for fell under the whole-number rule.
    for (const auto* list : {&kinds->text, &kinds->flags, &kinds->numbers, &kinds->dates, &kinds->upperFlags}) {
      for (std::string_view name : *list) {
        const bool exists = std::any_of(T::kColumns.begin(), T::kColumns.end(),
                                        [&](const auto& column) { return column.name == name; });
        if (!exists) problems.push_back(fmt::format("{}.{}: listed but not a column", T::kName, name));
      }
    }
    for (const auto& column : T::kColumns) {
      // Text columns may hold anything, including nothing.
      if (Listed(kinds->text, column.name)) continue;
      // Counts data rows from 1 without the header, so data row 1 is record 2 in the loader's
      // messages.
      int rowNumber = 0;
      for (const auto& row : table.GetRowList()) {
        ++rowNumber;
        const std::string& cell = row.*column.field;
        // Stays null while the cell is good; otherwise it becomes the end of the message.
        const char* want = nullptr;
        if (Listed(kinds->flags, column.name)) {
          if (cell != "True" && cell != "False") want = "True or False";
        } else if (Listed(kinds->upperFlags, column.name)) {
          if (cell != "TRUE" && cell != "FALSE") want = "TRUE or FALSE";
        } else if (Listed(kinds->numbers, column.name)) {
          if (!IsPlainNumber(cell)) want = "a plain number";
        } else if (Listed(kinds->dates, column.name)) {
          // "MM/dd/yyyy HH:mm:ss" is 19 characters long. The length test refuses a date without
          // its leading zeros, even if the reader would take it.
          if (cell.size() != 19 || !TryCellDateTime(cell)) want = "a date MM/dd/yyyy HH:mm:ss";
        } else if (!IsPlainInt(cell)) {
          want = "a plain whole number";
        }
        if (want != nullptr) {
          problems.push_back(fmt::format("{}.{} data row {}: \"{}\" is not {}", T::kName, column.name, rowNumber, cell,
                                         want));
        }
      }
    }
  });
  // covered holds one name for each table that found its entry. An entry with an unknown table
  // name, or a second one for the same table, makes kKinds the longer of the two.
  if (covered.size() != kKinds.size()) problems.push_back("a kinds entry names no table");
  return problems;
}

// Columns that a reader looks a row up by: a duplicate would hide a row.
const std::vector<std::pair<std::string_view, std::string_view>> kUniqueKeys = {
    {"ITEMDB", "Id"},          {"CraftDB", "ID"},         {"DestroyDB", "ID"},        {"SlotEnchantDB", "id"},
    {"TradeShopDB", "ID"},     {"TradingDB", "id"},       {"AvartaDB", "id"},         {"SkillDB", "Id"},
    {"SkillShopDB", "ID"},     {"MonItemSkillDB", "Id"},  {"PassiveDB", "ID"},        {"JobDB", "ID"},
    {"JobDB", "Num"},          {"RaceDB", "RaceID"},      {"TotemDB", "ID"},          {"PveSpecDB", "id"},
    {"Pvpspecdb", "ID"},       {"PVPRANKBUFFDB", "id"},   {"MonDB", "Id"},            {"MapDB", "mapID"},
    {"DojunTowerDB", "floor"}, {"QuestDB", "ID"},         {"GuildQuestDB", "ID"},     {"GuildSkillDB", "Id"},
    {"GuildExpDB", "Level"},
};

Problems CheckUniqueKeys() {
  Problems problems;
  for (const auto& [table, column] : kUniqueKeys) {
    // Keys are compared as text, just as the tables look them up, so "1" and "01" count as two
    // different keys.
    std::set<std::string_view> seen;
    for (std::string_view cell : MustCells(table, column, problems)) {
      // insert gives false in second when the cell was already there. Each further copy is
      // reported, not only the first.
      if (!seen.insert(cell).second) problems.push_back(fmt::format("{}.{}: \"{}\" twice", table, column, cell));
    }
  }
  return problems;
}

// Tables walked by position: the position cell of row k is k.
const std::vector<std::pair<std::string_view, std::string_view>> kPositionColumns = {
    {"ItemPackageDB", "num"}, {"LuckyboxDB", "num"},     {"EventDropDB", "num"},    {"GuildQuestDB", "num"},
    {"SlotEnchantDB", "num"}, {"PassiveDB", "Num"},      {"MonItemSkillDB", "Num"}, {"QuestDB", "Num"},
    {"MonDropDB", "Num"},     {"MonSpawnDB", "num"},     {"DungeonDB", "Num"},      {"DungeonInfoDB", "num"},
    {"DungeonCorrectDB", "Num"},
};

Problems CheckPositions() {
  Problems problems;
  for (const auto& [table, column] : kPositionColumns) {
    // An unknown column gives an empty list here, so its only problem is the one MustCells added.
    const Cells cells = MustCells(table, column, problems);
    for (std::size_t k = 0; k < cells.size(); ++k) {
      // Rows count from 0, so the first row must hold exactly "0".
      if (cells[k] != Key(static_cast<std::int64_t>(k))) {
        problems.push_back(fmt::format("{}.{}: row {} holds \"{}\"", table, column, k, cells[k]));
        // One report per column is enough: a single inserted or lost row shifts all the rows after
        // it, and each of them would be reported.
        break;
      }
    }
  }
  return problems;
}

// Tables read as runs of one key: every key's rows stand together.
const std::vector<std::pair<std::string_view, std::string_view>> kGroupKeys = {
    {"ItemPackageDB", "ID"}, {"MonDropDB", "ID"}, {"MonSpawnDB", "SpawnMapID"}, {"DungeonDB", "ID"},
    {"DungeonDB", "MapID"},
};

Problems CheckGroups() {
  Problems problems;
  for (const auto& [table, column] : kGroupKeys) {
    // Holds the keys whose run has ended. For 1, 1, 2, 1 the change to 2 closes 1, and the last 1
    // is then found among the closed keys and reported as split.
    std::set<std::string_view> closed;
    std::string_view current;
    for (std::string_view cell : MustCells(table, column, problems)) {
      if (cell == current) continue;
      // current is empty only before the first run, and that is no key to close.
      if (!current.empty()) closed.insert(current);
      if (closed.count(cell) != 0) problems.push_back(fmt::format("{}.{}: rows of \"{}\" are split", table, column, cell));
      current = cell;
    }
  }
  // A dungeon's two keys name the same run.
  std::map<std::string, std::string> mapOfDungeon;
  // Both directions are needed. One map shows a dungeon that uses two maps, this one a map that
  // two dungeons share.
  std::map<std::string, std::string> dungeonOfMap;
  for (const auto& row : Rows<DungeonDB>()) {
    // emplace leaves an existing entry alone and returns it, so each row is compared with the pair
    // that the first row of its dungeon, and of its map, set down.
    if (mapOfDungeon.emplace(row.ID, row.MapID).first->second != row.MapID ||
        dungeonOfMap.emplace(row.MapID, row.ID).first->second != row.ID) {
      problems.push_back(fmt::format("DungeonDB row {}: dungeon {} and map {} do not pair one to one", row.Num, row.ID,
                                     row.MapID));
    }
  }
  return problems;
}

// One rule: each cell of table.column must occur in targetTable.targetColumn, unless it equals
// none.
struct Reference {
  std::string_view table;
  std::string_view column;
  std::string_view targetTable;
  std::string_view targetColumn;
  // nullopt means that the column has no such cell, so all its values must resolve. The text is
  // compared exactly: where "0" is allowed, "00" is not.
  std::optional<std::string_view> none;  // the cell that names nothing
};

// The cell that names nothing is "0" in each column that has one, except in
// DungeonInfoDB.CorrectID. That column names a row by its position, and there 0 is the first row,
// so "-1" is used. A column with nullopt must resolve in each row, such as the items of a package.
const std::vector<Reference> kReferences = {
    {"ITEMDB", "SuccessReward", "ITEMDB", "Id", "0"},
    {"ITEMDB", "FailsReward", "ITEMDB", "Id", "0"},
    {"ITEMDB", "EnchantNeedItemID", "ITEMDB", "Id", "0"},
    {"ITEMDB", "EnchantMotherID", "ITEMDB", "Id", "0"},
    {"ITEMDB", "ReturnNum", "ItemPackageDB", "ID", "0"},
    {"ITEMDB", "DestroyResultID", "DestroyDB", "ID", "0"},
    {"ITEMDB", "SetID", "MonItemSkillDB", "Id", "0"},
    {"ITEMDB", "Set1Skill", "MonItemSkillDB", "Id", "0"},
    {"ITEMDB", "Set2Skill", "MonItemSkillDB", "Id", "0"},
    {"ITEMDB", "Set3Skill", "MonItemSkillDB", "Id", "0"},
    {"ItemPackageDB", "ITemID", "ITEMDB", "Id", std::nullopt},
    {"CraftDB", "GiveItemID", "ITEMDB", "Id", std::nullopt},
    {"CraftDB", "ResourceID_A", "ITEMDB", "Id", "0"},
    {"CraftDB", "ResourceID_B", "ITEMDB", "Id", "0"},
    {"CraftDB", "ResourceID_C", "ITEMDB", "Id", "0"},
    {"CraftDB", "ResourceID_D", "ITEMDB", "Id", "0"},
    {"CraftDB", "ResourceID_E", "ITEMDB", "Id", "0"},
    {"CraftDB", "ResourceID_F", "ITEMDB", "Id", "0"},
    {"DestroyDB", "GIveItemID1", "ITEMDB", "Id", "0"},
    {"DestroyDB", "GIveItemID2", "ITEMDB", "Id", "0"},
    {"DestroyDB", "GIveItemID3", "ITEMDB", "Id", "0"},
    {"DestroyDB", "GIveItemID4", "ITEMDB", "Id", "0"},
    {"SlotEnchantDB", "skillid", "MonItemSkillDB", "Id", std::nullopt},
    {"LuckyboxDB", "itemid", "ITEMDB", "Id", std::nullopt},
    {"TradeShopDB", "CostID1", "ITEMDB", "Id", std::nullopt},
    {"TradeShopDB", "CostID2", "ITEMDB", "Id", "0"},
    {"TradeShopDB", "RewardID", "ITEMDB", "Id", std::nullopt},
    {"TradingDB", "itemid", "ITEMDB", "Id", std::nullopt},
    {"SkillDB", "AddSkill", "MonItemSkillDB", "Id", "0"},
    {"SkillShopDB", "SKillID", "SkillDB", "Id", std::nullopt},
    {"SkillShopDB", "RewardID", "ITEMDB", "Id", std::nullopt},
    {"JobDB", "Skill1", "SkillDB", "Id", "0"},
    {"JobDB", "Skill2", "SkillDB", "Id", "0"},
    {"JobDB", "Skill3", "SkillDB", "Id", "0"},
    {"MonDB", "Skill1", "MonItemSkillDB", "Id", "0"},
    {"MonDB", "Skill2", "MonItemSkillDB", "Id", "0"},
    {"MonDB", "Skill3", "MonItemSkillDB", "Id", "0"},
    {"MonDB", "Skill4", "MonItemSkillDB", "Id", "0"},
    {"MonDB", "Skill5", "MonItemSkillDB", "Id", "0"},
    {"MonDropDB", "ItemID", "ITEMDB", "Id", std::nullopt},
    {"MonSpawnDB", "SpawnMapID", "MapDB", "mapID", std::nullopt},
    {"MonSpawnDB", "MonID", "MonDB", "Id", std::nullopt},
    {"EventDropDB", "id", "ITEMDB", "Id", std::nullopt},
    {"MapDB", "NeedID", "ITEMDB", "Id", "0"},
    {"MapDB", "DungeonNum", "DungeonDB", "ID", "0"},
    {"DungeonDB", "MonID", "MonDB", "Id", std::nullopt},
    {"DungeonDB", "MapID", "MapDB", "mapID", std::nullopt},
    {"DungeonDB", "ClearItemID", "ITEMDB", "Id", std::nullopt},
    {"DojunTowerDB", "monid", "MonDB", "Id", std::nullopt},
    {"DojunTowerDB", "reward", "ItemPackageDB", "ID", std::nullopt},
    {"DungeonInfoDB", "CorrectID", "DungeonCorrectDB", "Num", "-1"},
    {"DungeonInfoDB", "MonIds", "DungeonDB", "ID", std::nullopt},
    {"DungeonInfoDB", "bossid", "MonDB", "Id", std::nullopt},
    {"DungeonInfoDB", "MapID", "MapDB", "mapID", std::nullopt},
    {"DungeonCorrectDB", "ItemID", "ITEMDB", "Id", std::nullopt},
    {"QuestDB", "Mapnum1", "MapDB", "mapID", "0"},
    {"QuestDB", "RewardIDNum", "ItemPackageDB", "ID", std::nullopt},
};

Problems CheckReferences() {
  Problems problems;
  for (const Reference& ref : kReferences) {
    const Cells targets = MustCells(ref.targetTable, ref.targetColumn, problems);
    // Built once for each rule, so testing a cell is one lookup however long the target table is.
    const std::set<std::string_view> keys(targets.begin(), targets.end());
    const Cells cells = MustCells(ref.table, ref.column, problems);
    for (std::size_t r = 0; r < cells.size(); ++r) {
      if (ref.none && cells[r] == *ref.none) continue;
      // Compares the text as the tables do, so a target written "01" would not satisfy a cell "1".
      if (keys.count(cells[r]) == 0) {
        problems.push_back(fmt::format("{}.{} data row {}: \"{}\" is no {}.{}", ref.table, ref.column, r + 1, cells[r],
                                       ref.targetTable, ref.targetColumn));
      }
    }
  }
  return problems;
}

// The first row of every job block of the level table.
std::vector<const JobDB::Row*> JobBlockStarts() {
  // The pointers lead into the shared row list. CheckLevelTable relies on that when it turns a
  // start back into a row index.
  std::vector<const JobDB::Row*> starts;
  const JobDB::Row* previous = nullptr;
  for (const auto& row : Rows<JobDB>()) {
    // A block begins at the first row, where the job's name changes, or where the ID does not go
    // up by exactly one. Two blocks of the same job are therefore told apart by the gap between
    // their IDs, for example 2399 followed by 3000.
    if (previous == nullptr || previous->Job != row.Job || Int(previous->ID) + 1 != Int(row.ID)) starts.push_back(&row);
    previous = &row;
  }
  return starts;
}

// Guild-raid bosses name their reward package in DropID; the scene's boss buttons carry these.
const std::set<std::string, std::less<>> kGuildRaidBossIds = [] {
  // Held as text so that MonDB.Id cells can be looked up in it directly.
  std::set<std::string, std::less<>> ids;
  for (int id : game::kGuildRaidBosses) ids.insert(std::to_string(id));
  return ids;
}();

// What a consumable's first value names, by consumable kind.
Problems CheckItemUses() {
  Problems problems;
  std::set<std::string, std::less<>> jobStarts;
  // A job is named by the Num of the first row of its block, so a Num from the middle of a block
  // is refused.
  for (const JobDB::Row* row : JobBlockStarts()) jobStarts.insert(row->Num);
  // Matches the consumable's ItemSecondType with the table its value must be found in. The key
  // sets are built once, before the walk over the items. Kinds 4 and 8 both name a package.
  const struct {
    std::string_view kind;
    std::string_view what;
    std::set<std::string, std::less<>> keys;
  } uses[] = {
      {"2", "SkillDB.Id", KeySet("SkillDB", "Id")},
      {"3", "CraftDB.ID", KeySet("CraftDB", "ID")},
      {"4", "ItemPackageDB.ID", KeySet("ItemPackageDB", "ID")},
      {"5", "a job's first Num", jobStarts},
      {"6", "MonDB.Id", KeySet("MonDB", "Id")},
      {"7", "AvartaDB.id", KeySet("AvartaDB", "id")},
      {"8", "ItemPackageDB.ID", KeySet("ItemPackageDB", "ID")},
      {"19", "LuckyboxDB.id", KeySet("LuckyboxDB", "id")},
  };
  for (const auto& item : Rows<ITEMDB>()) {
    // The kinds below have a meaning only for ItemType 4; other items use the same column
    // differently, gear for its slot.
    if (item.ItemType != "4") continue;
    for (const auto& use : uses) {
      if (item.ItemSecondType != use.kind) continue;
      std::vector<std::string_view> values = {item.Skill1};
      // Kind 2 may name up to five skills. The other kinds are checked on Skill1 alone.
      if (use.kind == "2") values = {item.Skill1, item.Skill2, item.Skill3, item.Skill4, item.Skill5};
      // The first value is required, while "0" in one of the later four means that the place is
      // not used.
      if (item.Skill1 == "0") problems.push_back(fmt::format("item {}: kind {} needs Skill1", item.Id, use.kind));
      for (std::string_view v : values) {
        // "0" is passed over here: in Skill1 it has just been reported, and elsewhere it names
        // nothing.
        if (v != "0" && use.keys.count(v) == 0) {
          problems.push_back(fmt::format("item {}: kind {} value {} is no {}", item.Id, use.kind, v, use.what));
        }
      }
      // For kind 6, Skill2 is a count and not a skill, so it is held to a range instead of being
      // looked up.
      if (use.kind == "6" && Int(item.Skill2) <= 0) {
        problems.push_back(fmt::format("summoning scroll {}: Skill2 (summon stones per scroll) must be above 0", item.Id));
      }
    }
  }
  const auto drops = KeySet("MonDropDB", "ID");
  const auto packages = KeySet("ItemPackageDB", "ID");
  for (const auto& mon : Rows<MonDB>()) {
    const bool guildBoss = kGuildRaidBossIds.count(mon.Id) != 0;
    // A guild-raid boss must name a reward package, and "0" does not excuse it. For any other
    // monster "0" means no drops, and a different value must be a drop group.
    if (guildBoss ? packages.count(mon.DropID) == 0 : (mon.DropID != "0" && drops.count(mon.DropID) == 0)) {
      problems.push_back(fmt::format("monster {}: DropID {} is no {}", mon.Id, mon.DropID,
                                     guildBoss ? "reward package" : "drop group"));
    }
  }
  const auto items = KeySet("ITEMDB", "Id");
  for (const auto& offer : Rows<SkillShopDB>()) {
    // CostID is looked up as an item only when the price is paid in items; for other kinds of
    // price it is not tested here.
    if (offer.CostType == "아이템" && items.count(offer.CostID) == 0) {
      problems.push_back(fmt::format("skill shop {}: price item {} is missing", offer.ID, offer.CostID));
    }
  }
  for (const auto& craft : Rows<CraftDB>()) {
    const int count = Int(craft.ResourceCount);
    // A recipe has six material columns, A to F.
    if (count < 0 || count > 6) problems.push_back(fmt::format("recipe {}: ResourceCount {}", craft.ID, count));
    const std::string_view used[] = {craft.ResourceID_A, craft.ResourceID_B, craft.ResourceID_C,
                                     craft.ResourceID_D, craft.ResourceID_E, craft.ResourceID_F};
    // The limit of 6 keeps the index inside the array even when the count was just reported as too
    // high. A negative count runs no round.
    for (int k = 0; k < std::min(count, 6); ++k) {
      if (used[k] == "0") problems.push_back(fmt::format("recipe {}: material {} of {} is empty", craft.ID, k + 1, count));
    }
  }
  return problems;
}

Problems CheckQuests() {
  Problems problems;
  const auto& quests = Rows<QuestDB>();
  const auto items = KeySet("ITEMDB", "Id");
  const auto monsters = KeySet("MonDB", "Id");
  // Held as an int because n - 6 goes below zero for a short table, which an unsigned size would
  // turn into a huge number.
  const int n = static_cast<int>(quests.size());
  int mains = 0;
  // -1 means that no main quest has been met yet.
  int chainEnd = -1;
  for (int k = 0; k < n; ++k) {
    const auto& q = quests[static_cast<std::size_t>(k)];
    const int kind = Int(q.QuesType);
    if (kind < 0 || kind > 7) problems.push_back(fmt::format("quest {}: kind {}", q.ID, q.QuesType));
    if (q.ID == "0") problems.push_back(fmt::format("quest at {} has id 0", k));
    // Kind 0 takes no target and must hold "0", kind 2 names a monster, and all other kinds name
    // an item.
    const bool targetOk = kind == 0 ? q.TargetID1 == "0" : (kind == 2 ? monsters : items).count(q.TargetID1) != 0;
    if (!targetOk) problems.push_back(fmt::format("quest {}: kind {} target {}", q.ID, kind, q.TargetID1));
    // Read as a float because this column may hold a fraction.
    if (Float(q.MaxRequieCount1) <= 0) problems.push_back(fmt::format("quest {}: nothing to do", q.ID));
    // With n = 100 rows the last position a repeatable quest may take is 94; from 95 on it is
    // reported.
    if (q.QuestType == "반복") {
      // The repeat walk stops five rows before the end.
      if (k > n - 6) problems.push_back(fmt::format("repeatable quest {} at {} is never offered", q.ID, k));
      if (Int(q.MinLv) > Int(q.MaxLv)) problems.push_back(fmt::format("quest {}: MinLv above MaxLv", q.ID));
    } else if (q.QuestType == "메인") {
      ++mains;
      if (k == 0) problems.push_back(fmt::format("main quest {} at position 0 is never found", q.ID));
      // The first main quest sets the chain's end, and the others must state the same number.
      if (chainEnd == -1) chainEnd = Int(q.MainMaxNum);
      if (Int(q.MainMaxNum) != chainEnd) problems.push_back(fmt::format("main quest {}: MainMaxNum differs", q.ID));
      if (Int(q.Guildexp) != 0) problems.push_back(fmt::format("main quest {} gives guild experience", q.ID));
    } else {
      problems.push_back(fmt::format("quest {}: QuestType \"{}\"", q.ID, q.QuestType));
    }
  }
  // The chain's end must equal the number of main quests. A table without any is reported as well,
  // with chainEnd still at -1.
  if (mains == 0 || chainEnd != mains) problems.push_back(fmt::format("{} main quests, chain ends at {}", mains, chainEnd));
  // Walks ids 1 to chainEnd, each of which must be a main quest. As the count equals chainEnd and
  // ids are unique, no main quest can then lie outside that range.
  for (int id = 1; id <= chainEnd; ++id) {
    const QuestDB::Row* q = Tables().Get<QuestDB>().Find_ID(Key(id));
    if (q == nullptr || q->QuestType != "메인") problems.push_back(fmt::format("main quest {} is missing", id));
  }
  // The size is tested first, because front() must not be called on an empty list.
  if (n > 0 && quests.front().QuestType != "반복") problems.push_back("the first quest is not a repeatable one");
  return problems;
}

// Where each quest counts and what it pays: the package walk of the quest
// grants, the map that a hunt, gather or dungeon quest sends the player to,
// and a repeatable quest for every level.
Problems CheckQuestPlaces() {
  Problems problems;
  const ItemPackageDB& packages = Tables().Get<ItemPackageDB>();
  const MapDB& maps = Tables().Get<MapDB>();
  const MonSpawnDB& spawns = Tables().Get<MonSpawnDB>();
  const DungeonDB& dungeons = Tables().Get<DungeonDB>();
  const auto& quests = Rows<QuestDB>();
  const int n = static_cast<int>(quests.size());
  // Indexed by level from 1 to 1400; place 0 stays unused. A level is set once some repeatable
  // quest covers it.
  std::vector<bool> fitted(1401, false);
  for (int k = 0; k < n; ++k) {
    const auto& q = quests[static_cast<std::size_t>(k)];
    const ItemPackageDB::Row* first = packages.Find_ID(q.RewardIDNum);
    // Compares addresses: the package must exist and must not begin in the table's very last row.
    if (first == nullptr || first == &packages.GetRowList().back()) {
      problems.push_back(fmt::format("quest {}: package {} does not start before the last row", q.ID, q.RewardIDNum));
    }
    const int kind = Int(q.QuesType);
    const MapDB::Row* map = maps.Find_mapID(q.Mapnum1);
    // An unknown map gets type -1, which equals none of the types tested below, so the quest is
    // reported by the rule of its own kind.
    const int type = map == nullptr ? -1 : Int(map->MapType);
    // Types 1 and 2 are fields and need at least one monster in the spawn list. A map of the right
    // type with an empty list does not count as a place to hunt.
    const bool field = (type == 1 || type == 2) && !spawns.FindAll_SpawnMapID(q.Mapnum1).empty();
    // Type 4 is a dungeon and needs rows in DungeonDB under this map.
    const bool dungeon = type == 4 && dungeons.Find_MapID(q.Mapnum1) != nullptr;
    if (kind == 0 && !field && !dungeon) problems.push_back(fmt::format("hunt quest {}: map {} hunts nothing", q.ID, q.Mapnum1));
    if (kind == 1 && type != 3) problems.push_back(fmt::format("gather quest {}: map {} gathers nothing", q.ID, q.Mapnum1));
    if (kind == 2) {
      const auto rows = dungeons.FindAll_MapID(q.Mapnum1);
      // It is not enough that the target exists: it must be one of the monsters of the very map
      // the quest names.
      const bool held = std::any_of(rows.begin(), rows.end(), [&q](const DungeonDB::Row* r) { return r->MonID == q.TargetID1; });
      if (!held) problems.push_back(fmt::format("dungeon quest {}: {} is no monster of map {}", q.ID, q.TargetID1, q.Mapnum1));
    }
    if (q.QuestType == "반복" && k <= n - 6) {
      // The bounds are cut to 1 and 1400, so a cell such as MaxLv 9999, or an unreadable one,
      // cannot index outside fitted. Quests in the last five rows are left out, because the repeat
      // walk does not reach them and they would hide a gap.
      for (int lv = std::max(1, Int(q.MinLv)); lv <= std::min(1400, Int(q.MaxLv)); ++lv) fitted[static_cast<std::size_t>(lv)] = true;
    }
  }
  for (int lv = 1; lv <= 1400; ++lv) {
    // Reports each level separately, so a gap between two quests shows its full width.
    if (!fitted[static_cast<std::size_t>(lv)]) problems.push_back(fmt::format("level {} fits no repeatable quest", lv));
  }
  return problems;
}

// Ids and counts that the game's code and scenes name.
struct Required {
  std::string_view table;
  std::string_view column;
  std::vector<std::string> keys;
  // Only printed in the message, to tell what would miss the row.
  std::string_view why;
};

std::vector<std::string> Ids(std::initializer_list<int> ids) {
  std::vector<std::string> keys;
  for (int id : ids) keys.push_back(Key(id));
  return keys;
}

// Both ends are included, and last only if the step lands on it: Range(1000, 1070, 10) gives the
// eight keys 1000, 1010 and so on up to 1070.
std::vector<std::string> Range(int first, int last, int step = 1) {
  std::vector<std::string> keys;
  for (int id = first; id <= last; id += step) keys.push_back(Key(id));
  return keys;
}

// When code or a scene starts to name another fixed id, it belongs here. The numbers carry rules
// of their own: JobDB 1000 to 2399 is 1400 rows, one for each level, and DungeonCorrectDB is
// listed by Num, which is also its row position and so starts at 0. One table may have several
// entries, each with its own reason.
const std::vector<Required>& RequiredIds() {
  static const std::vector<Required> required = {
      {"ITEMDB", "Id", Ids({10000, 10001, 10002}), "experience, gold and fire"},
      {"ITEMDB", "Id", Ids({15001, 15002, 1013, 1014}), "pass ticket, race change, summon stone, protection orb"},
      {"ITEMDB", "Id", Ids({90911, 90912}), "the new player's gift"},
      {"ITEMDB", "Id", Ids({91014, 91026}), "arena token and ticket"},
      {"ItemPackageDB", "ID", Ids({1000}), "the lobby gift"},
      {"MapDB", "mapID", Ids({1000, 6001, 9002, 9004}), "town, summoning altar, infinity field, guild raid"},
      {"MonDropDB", "ID", Range(5097, 5106), "the infinity field's wave rewards"},
      {"DungeonCorrectDB", "Num", Range(0, 21), "seventeen bonus totals and the infinity field's entries 12 to 21"},
      {"DojunTowerDB", "floor", Range(1, 200), "tower floors"},
      {"JobDB", "ID", Range(1000, 2399), "the starting job, levels 1 to 1400"},
      {"JobDB", "Num", Ids({1000, 3000, 5000}), "the job panel's cells"},
      {"AvartaDB", "id", Ids({0, 1, 2, 3, 4}), "no avatar, and the avatar shop's entries"},
      {"Pvpspecdb", "ID", Range(1000, 1023), "weapons, armours and the random loadout"},
      {"PveSpecDB", "id", Range(1, 20), "the spec panel's cells"},
      {"GuildSkillDB", "Id", Range(1000, 1070, 10), "a new guild's skills"},
      {"GuildSkillDB", "Id", Ids({1029, 1036}), "the developer guild set-up"},
      {"GuildExpDB", "Level", Range(1, 31), "guild levels up to the developer set-up's 30 and one above"},
      {"SkillShopDB", "ID", Range(1, 3), "the skill shop's slots"},
      {"TradeShopDB", "ID", Range(1, 4), "the exchange shop's slots"},
      {"CraftDB", "ID", Range(1, 3), "the crafting panel's recipe buttons"},
      {"RaceDB", "RaceID", Range(0, 2), "character creation's race buttons"},
      {"DungeonInfoDB", "num", Range(0, 1), "the guide's dungeon buttons"},
      {"MonDB", "Id", Ids({140001, 140002, 140003, 140004, 140101, 140102, 140201, 140202, 140301, 140302}),
       "the daily raid's main monsters and parts"},
      {"MonDB", "Id", Range(150000, 150006), "the weekday god bosses, Sunday first"},
      {"MonDB", "Id", std::vector<std::string>(kGuildRaidBossIds.begin(), kGuildRaidBossIds.end()), "the guild raid's bosses"},
  };
  return required;
}

Problems CheckRequiredIds() {
  Problems problems;
  for (const Required& need : RequiredIds()) {
    const Cells cells = MustCells(need.table, need.column, problems);
    // The keys may be absent for two reasons, a missing row or a cell written differently, since
    // the comparison is by text.
    const std::set<std::string_view> keys(cells.begin(), cells.end());
    for (const std::string& key : need.keys) {
      if (keys.count(key) == 0) problems.push_back(fmt::format("{}.{} {} ({}) is missing", need.table, need.column, key, need.why));
    }
  }
  // The opposite of the rules above: this row must not exist, as its number already has another
  // meaning.
  if (Tables().Get<DojunTowerDB>().Find_floor("201") != nullptr) problems.push_back("floor 201 means every floor is cleared");
  // Other tables write "0" for no effect at all, so a row with that id would turn an empty place
  // into a real effect.
  if (Tables().Get<MonItemSkillDB>().Find_Id("0") != nullptr) problems.push_back("MonItemSkillDB has a row with id 0");
  // Passes over a missing item without a word, since 15001 and 15002 are among the required ids
  // and are reported there.
  const auto itemKind = [&](int id, std::string_view type, std::string_view second) {
    const ITEMDB::Row* item = Tables().Get<ITEMDB>().Find_Id(Key(id));
    if (item != nullptr && (item->ItemType != type || item->ItemSecondType != second)) {
      problems.push_back(fmt::format("item {} must be kind {}/{}", id, type, second));
    }
  };
  itemKind(15001, "4", "10");  // used from a quick slot as the dungeon pass
  itemKind(15002, "4", "11");  // opens the race change
  for (int box : {90911, 90912}) {
    const ITEMDB::Row* item = Tables().Get<ITEMDB>().Find_Id(Key(box));
    // Kinds 4 and 8 are the two whose Skill1 names a package.
    if (item != nullptr && (item->ItemType != "4" || (item->ItemSecondType != "4" && item->ItemSecondType != "8"))) {
      problems.push_back(fmt::format("gift {} must open as a box", box));
    }
  }
  return problems;
}

Problems CheckLevelTable() {
  Problems problems;
  const std::vector<const JobDB::Row*> starts = JobBlockStarts();
  // The block that starts with ID 1000 has to come first in the file, not merely exist.
  if (starts.empty() || starts.front()->ID != "1000") problems.push_back("the level table does not start at row 1000");
  const auto& rows = Rows<JobDB>();
  for (const JobDB::Row* start : starts) {
    // The rows lie next to each other in one vector and start points into it, so the difference of
    // the pointers is the row's index.
    const auto first = static_cast<std::size_t>(start - rows.data());
    std::size_t k = first;
    // Walks the 1400 rows of a block in step with the level. For a block that starts at ID 1000,
    // level 3 must stand two rows further on with ID 1002, and its Num must also be two above the
    // first. The index is tested first, so a block cut off at the end of the table is reported and
    // not read past.
    for (int lv = 1; lv <= 1400; ++lv, ++k) {
      if (k >= rows.size() || rows[k].Job != start->Job || Int(rows[k].Lv) != lv ||
          Int(rows[k].ID) != Int(start->ID) + lv - 1 || Int(rows[k].Num) != Int(start->Num) + lv - 1) {
        problems.push_back(fmt::format("job {} (row {}): level {} is not where a level-up reaches", start->Job, start->ID, lv));
        // One report per job, naming the first level that breaks the walk; the levels after it
        // would fail for the same reason.
        break;
      }
    }
    // "0" is not usable as the name of a job, so no block may begin with that Num.
    if (start->Num == "0") problems.push_back(fmt::format("job {} is known by Num 0", start->Job));
    const int rare = Int(start->JobRare);
    if (rare < 0 || rare > 7) problems.push_back(fmt::format("job {}: rarity {}", start->Job, rare));
  }
  return problems;
}

Problems CheckAltarAndGuild() {
  Problems problems;
  const auto& totems = Rows<TotemDB>();
  for (std::size_t k = 0; k < totems.size(); ++k) {
    // The first row has id 1000, the next 1001, with no gap.
    if (Int(totems[k].ID) != 1000 + static_cast<int>(k)) problems.push_back(fmt::format("altar row {} has id {}", k, totems[k].ID));
    // Each row repeats the top level in MaxLv, so adding a row at the end means changing that cell
    // in all the others.
    if (totems[k].MaxLv != totems.back().ID) problems.push_back(fmt::format("altar row {}: MaxLv {} is not the top row", totems[k].ID, totems[k].MaxLv));
  }

  const GuildSkillDB& skills = Tables().Get<GuildSkillDB>();
  for (const auto& skill : skills.GetRowList()) {
    if (skill.Id == "0") continue;  // answers the skill tab before a guild's ids arrive
    const int id = Int(skill.Id);
    // Each slot owns ten ids: 1000 to 1009 is slot 0, and 1036 gives (1036 - 1000) / 10 = 3. The
    // highest slot is 7, with ids up to 1079.
    const int slot = (id - 1000) / 10;
    // The test on id itself is needed, because integer division rounds towards zero: 995 would
    // give slot 0 as well.
    if (id < 1000 || slot > 7) {
      problems.push_back(fmt::format("guild skill {} belongs to no slot", skill.Id));
      continue;
    }
    // The first id of a slot, such as 1030, has no level below it. Any later one needs its
    // predecessor, so the levels of a skill have no gap.
    if (id > 1000 + 10 * slot && skills.Find_Id(Key(id - 1)) == nullptr) {
      problems.push_back(fmt::format("guild skill {}: the level below is missing", skill.Id));
    }
    const GuildSkillDB::Row* next = skills.Find_Id(Key(id + 1));
    // An upgrade goes to id + 1, which must lie in the same slot, exist and carry the same name.
    // 1039 with an upgrade is refused, because 1040 already belongs to slot 4. The null test comes
    // before the name is read.
    if (skill.ishaveUpgrade == "True" && ((id + 1 - 1000) / 10 != slot || next == nullptr || next->name != skill.name)) {
      problems.push_back(fmt::format("guild skill {} offers a level-up to no row of its skill", skill.Id));
    }
    // A slot reads only its own bonus column.
    const std::string_view bonus[] = {skill.atk, skill.def, skill.exp, skill.drop,
                                      skill.attackspeed, skill.crit, skill.hp, skill.mp};
    // The order of the array is the order of the slots, so k == slot picks the skill's own column.
    // That one must not be zero and the other seven must be: a skill of slot 2 has a value in exp
    // alone.
    for (int k = 0; k < 8; ++k) {
      if ((k == slot) != (Float(bonus[k]) != 0.0F)) {
        problems.push_back(fmt::format("guild skill {} (slot {}): bonus column {} is {}", skill.Id, slot, k, bonus[k]));
      }
    }
  }

  const auto& levels = Rows<GuildExpDB>();
  int largestGuild = 0;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    // Rows count from 0 and levels from 1, so row 0 is level 1.
    if (Int(levels[k].Level) != static_cast<int>(k) + 1) problems.push_back(fmt::format("guild level row {} is level {}", k, levels[k].Level));
    if (Int(levels[k].GuildLvExp) <= 0) problems.push_back(fmt::format("guild level {} needs no experience", levels[k].Level));
    // The largest member count of any level sets how far the walk over guild sizes below has to
    // go.
    largestGuild = std::max(largestGuild, Int(levels[k].MemberCount));
  }
  const auto& quests = Rows<GuildQuestDB>();
  // Tries each size from 1 up to the largest guild, so a gap between the member ranges of two
  // quests is found at the exact size. Both bounds of a range are included.
  for (int members = 1; members <= largestGuild; ++members) {
    const bool drawable = std::any_of(quests.begin(), quests.end(), [&](const GuildQuestDB::Row& q) {
      return Int(q.Minmember) <= members && members <= Int(q.Maxmember);
    });
    if (!drawable) problems.push_back(fmt::format("a guild of {} members has no guild quest to draw", members));
  }
  for (const auto& q : quests) {
    if (q.TYPE != "사냥" && q.TYPE != "던전") problems.push_back(fmt::format("guild quest {}: kind \"{}\"", q.ID, q.TYPE));
    // An unreadable Count becomes a negative number and is reported here as well.
    if (q.ID == "0" || Int(q.Count) <= 0) problems.push_back(fmt::format("guild quest {}: id or goal", q.ID));
  }
  return problems;
}

Problems CheckTiersAndBands() {
  Problems problems;
  // The tiers are text because PassiveDB.Rare is compared as a cell. Each of the five needs at
  // least one passive.
  for (const char* tier : {"1", "2", "3", "4", "5"}) {
    const auto& passives = Rows<PassiveDB>();
    if (std::none_of(passives.begin(), passives.end(), [&](const PassiveDB::Row& p) { return p.Rare == tier; })) {
      problems.push_back(fmt::format("passive tier {} has no passive", tier));
    }
  }
  for (const auto& spec : Rows<PveSpecDB>()) {
    const int tier = Int(spec.lvtypenum);
    if (tier < 0 || tier > 9) problems.push_back(fmt::format("spec {}: tier {}", spec.id, spec.lvtypenum));
    // Compared as text because this column is listed among those that may hold a fraction: "1.0"
    // would pass as a number, yet it is not one of the six modes.
    if (spec.skills != "0" && spec.skills != "1" && spec.skills != "2" && spec.skills != "3" && spec.skills != "4" &&
        spec.skills != "5") {
      problems.push_back(fmt::format("spec {}: mode {}", spec.id, spec.skills));
    }
  }
  // The rank-buff walk looks at ids 1 to NumRows - 1.
  const PVPRANKBUFFDB& bands = Tables().Get<PVPRANKBUFFDB>();
  // Starts at 0, so the first band may begin at rank 1 but no lower.
  int lastMax = 0;
  // The row with the highest id in this walk is NumRows - 1: with 6 rows, ids 1 to 5 must exist.
  for (int id = 1; id < bands.NumRows(); ++id) {
    const PVPRANKBUFFDB::Row* band = bands.Find_id(Key(id));
    if (band == nullptr) {
      problems.push_back(fmt::format("rank band {} is walked but missing", id));
      continue;
    }
    // A band must begin above the end of the one before it and must not end before it begins.
    // Bands 1-1, 2-10 and 11-50 pass; 2-10 followed by 10-50 does not.
    if (Int(band->rankmin) <= lastMax || Int(band->rankmin) > Int(band->rankmax)) {
      problems.push_back(fmt::format("rank band {} overlaps or is empty", id));
    }
    lastMax = Int(band->rankmax);
  }
  return problems;
}

Problems CheckWorld() {
  Problems problems;
  const MapDB& maps = Tables().Get<MapDB>();
  const MonSpawnDB& spawns = Tables().Get<MonSpawnDB>();
  const DungeonDB& dungeons = Tables().Get<DungeonDB>();
  for (const auto& map : maps.GetRowList()) {
    // Counted once, because the same number serves both the rule against an empty list and the
    // limit of 20.
    const std::size_t listed = spawns.FindAll_SpawnMapID(map.mapID).size();
    // Field hunting (panels 1 and 2, and the infinity field) draws from the map's list.
    const int type = Int(map.MapType);
    // Map 9002 is named by its id, so it needs monsters whatever its type says.
    if ((type == 1 || type == 2 || map.mapID == "9002") && listed == 0) {
      problems.push_back(fmt::format("map {} hunts on an empty monster list", map.mapID));
    }
    if (listed > 20) problems.push_back(fmt::format("map {} lists {} monsters; gathering holds 20", map.mapID, listed));
    if (type == 4) {
      const DungeonDB::Row* first = dungeons.Find_MapID(map.mapID);
      // The map and its dungeon must name each other. Looking at the first row is enough, since
      // CheckGroups already ties each map to one dungeon.
      if (first == nullptr || first->ID != map.DungeonNum) {
        problems.push_back(fmt::format("dungeon map {} does not hold dungeon {}", map.mapID, map.DungeonNum));
      }
    } else if (map.DungeonNum != "0" || map.UsePassItem == "TRUE") {
      problems.push_back(fmt::format("map {} is no dungeon but names one or takes the pass", map.mapID));
    }
  }

  for (const auto& first : dungeons.GetRowList()) {
    // Passes over all rows but the first of a dungeon by comparing addresses, so the rules below
    // run once per dungeon and read its settings from that first row.
    if (dungeons.Find_ID(first.ID) != &first) continue;
    const std::vector<const DungeonDB::Row*> rows = dungeons.FindAll_ID(first.ID);
    // Counts the dungeon's monsters by Montype over its whole group: 2 is a boss, 1 an elite, and
    // anything else goes to normal.
    int normal = 0;
    int elite = 0;
    int boss = 0;
    for (const DungeonDB::Row* row : rows) {
      const int kind = Int(row->Montype);
      (kind == 2 ? boss : kind == 1 ? elite : normal) += 1;
    }
    const int rounds = Int(first.MaxRound);
    const int spawn = Int(first.MaxMonSpawn);
    const int term = Int(first.MiddleBossTerm);
    // A wave holds one to three monsters, and a dungeon has at least one round.
    if (rounds < 1 || spawn < 1 || spawn > 3) problems.push_back(fmt::format("dungeon {}: rounds {}, wave {}", first.ID, rounds, spawn));
    if (boss == 0) problems.push_back(fmt::format("dungeon {} has no boss", first.ID));
    // Only a dungeon with one round and one monster per wave can do with its boss alone; any more
    // rounds or places need a normal monster to fill them.
    if (normal == 0 && (spawn > 1 || rounds > 1)) problems.push_back(fmt::format("dungeon {} has no normal monster", first.ID));
    // The term matters only when it falls before the last round. With 10 rounds, a term of 5 needs
    // an elite, while a term of 0 or 10 does not.
    if (term >= 1 && term <= rounds - 1 && elite == 0) problems.push_back(fmt::format("dungeon {} has elite rounds and no elite", first.ID));
    // The checkpoint is one of the dungeon's own rounds, from 1 up to the last.
    if (Int(first.DeathRound) < 1 || Int(first.DeathRound) > rounds) problems.push_back(fmt::format("dungeon {}: checkpoint {}", first.ID, first.DeathRound));
  }

  // A drop whose content is spelled otherwise, even by a blank, would match none of these five
  // words.
  const std::set<std::string_view> contents = {"사냥", "던전", "레이드", "신의길", "채집"};
  for (const auto& drop : Rows<EventDropDB>()) {
    if (contents.count(drop.type) == 0) problems.push_back(fmt::format("event drop {}: content \"{}\"", drop.num, drop.type));
  }
  return problems;
}

// Count ranges drawn from the lower bound up to one less than the upper.
const std::vector<std::tuple<std::string_view, std::string_view, std::string_view>> kRanges = {
    {"CraftDB", "Min_ItemHowmany", "Max_ItemHowmany"},
    {"DestroyDB", "HowmanyMin1", "HowmanyMax1"},
    {"DestroyDB", "HowmanyMin2", "HowmanyMax2"},
    {"DestroyDB", "HowmanyMin3", "HowmanyMax3"},
    {"DestroyDB", "HowmanyMin4", "HowmanyMax4"},
    {"MonDropDB", "MinHowmnay", "MaxHowmany"},
    {"EventDropDB", "minhowmany", "maxhowmany"},
    {"EventDropDB", "minlv", "maxlv"},
    {"TradingDB", "mincount", "maxcount"},
    {"TotemDB", "MinExp", "MaxExp"},
    {"QuestDB", "MinLv", "MaxLv"},
    {"GuildQuestDB", "Minmember", "Maxmember"},
    {"PVPRANKBUFFDB", "rankmin", "rankmax"},
};

Problems CheckShopsBoxesAndRanges() {
  Problems problems;
  for (const auto& [table, low, high] : kRanges) {
    const Cells lows = MustCells(table, low, problems);
    const Cells highs = MustCells(table, high, problems);
    // Stops at the shorter list. If one of the columns does not exist, its list is empty, nothing
    // is compared, and MustCells has already reported the name.
    for (std::size_t r = 0; r < std::min(lows.size(), highs.size()); ++r) {
      // Equal bounds are allowed, so a fixed count may be written as the same number twice.
      if (Int(lows[r]) > Int(highs[r])) problems.push_back(fmt::format("{} data row {}: {} above {}", table, r + 1, low, high));
    }
  }

  const ItemPackageDB& packages = Tables().Get<ItemPackageDB>();
  for (const auto& row : packages.GetRowList()) {
    // Cannot be null: the row being looked at has this ID itself, so at least that row is found.
    const ItemPackageDB::Row& first = *packages.Find_ID(row.ID);
    // The flags belong to the package as a whole but stand in each of its rows. They are compared
    // as text, so they must also be written alike.
    if (row.isChoice != first.isChoice || row.MaxChoice != first.MaxChoice || row.isRandom != first.isRandom ||
        row.RandomCount != first.RandomCount) {
      problems.push_back(fmt::format("package {} row {}: package flags differ from its first row", row.ID, row.num));
    }
    // The rules below concern the package, so they run only at its first row.
    if (&row != &first) continue;
    const int size = static_cast<int>(packages.FindAll_ID(row.ID).size());
    // A choice package must let the player take at least one row and no more than it has.
    if (row.isChoice == "True" && (Int(row.MaxChoice) < 1 || Int(row.MaxChoice) > size)) {
      problems.push_back(fmt::format("choice package {}: picks {} of {}", row.ID, row.MaxChoice, size));
    }
    if (row.isRandom == "True" && Int(row.RandomCount) < 1) problems.push_back(fmt::format("random package {} draws nothing", row.ID));
  }
  // Some package walks stop before the last row, so it holds a package nothing names.
  if (packages.NumRows() > 0) {
    // back() needs a row, which the test around this block makes certain.
    const std::string& last = packages.GetRowList().back().ID;
    if (packages.FindAll_ID(last).size() != 1) problems.push_back(fmt::format("the last package {} is longer than its row", last));
    // Begins with the one package that no table names, the lobby gift of RequiredIds.
    std::vector<std::string_view> named = {"1000"};
    // Takes Skill1 and ReturnNum of all items, whatever their kind. An item whose Skill1 means
    // something else but happens to equal the last package's ID is reported too, so that ID must
    // be a number used nowhere in these columns.
    for (const auto& item : Rows<ITEMDB>()) named.insert(named.end(), {item.Skill1, item.ReturnNum});
    for (const auto& floor : Rows<DojunTowerDB>()) named.push_back(floor.reward);
    for (const auto& quest : Rows<QuestDB>()) named.push_back(quest.RewardIDNum);
    for (const auto& mon : Rows<MonDB>()) named.push_back(mon.DropID);
    if (std::find(named.begin(), named.end(), last) != named.end()) {
      problems.push_back(fmt::format("the last package {} is granted by something", last));
    }
  }

  for (const auto& content : Rows<LuckyboxDB>()) {
    // Five tiers, 0 to 4. CheckShopAndRewards then asks for a prize in each of them.
    const int tier = Int(content.probability);
    if (tier < 0 || tier > 4) problems.push_back(fmt::format("lucky box row {}: tier {}", content.num, tier));
  }
  for (const auto& offer : Rows<TradeShopDB>()) {
    const std::set<std::string_view> words = {"골드", "아이템", "없음"};
    const int count = Int(offer.Count);
    if (count != 1 && count != 2) problems.push_back(fmt::format("exchange offer {}: {} costs", offer.ID, offer.Count));
    // The second cost must be there exactly when Count is 2. Count 1 with "골드" as the second kind
    // fails, and so does count 2 with "없음". The first cost may not be "없음" at all.
    if (words.count(offer.CostType1) == 0 || offer.CostType1 == "없음" || words.count(offer.CostType2) == 0 ||
        (count == 2) == (offer.CostType2 == "없음")) {
      problems.push_back(fmt::format("exchange offer {}: cost kinds {} / {}", offer.ID, offer.CostType1, offer.CostType2));
    }
  }
  for (const auto& offer : Rows<SkillShopDB>()) {
    if (offer.CostType != "골드" && offer.CostType != "파이어" && offer.CostType != "아이템") {
      problems.push_back(fmt::format("skill shop {}: cost kind \"{}\"", offer.ID, offer.CostType));
    }
  }
  const auto& goods = Rows<TradingDB>();
  for (std::size_t k = 0; k < goods.size(); ++k) {
    // With n goods the ids must be 1000 to 1000 + n - 1. Since that makes n ids and they are
    // unique, none can lie outside the range.
    if (Tables().Get<TradingDB>().Find_id(Key(1000 + static_cast<std::int64_t>(k))) == nullptr) {
      problems.push_back(fmt::format("trade good {} is missing", 1000 + k));
    }
  }
  return problems;
}

Problems CheckItemsSkillsAvatars() {
  Problems problems;
  const ITEMDB& items = Tables().Get<ITEMDB>();
  const MonItemSkillDB& effects = Tables().Get<MonItemSkillDB>();
  const std::string_view percents[] = {"Def_Ignore", "Add_Bloody", "CraftDown", "CritP", "PhyDmg", "MagDmg",
                                       "MaxAttackSpeed", "MaxCritdmg", "Atkpercent", "Matkpercent", "PotionPercent"};
  for (std::string_view column : percents) {
    // The report of an unknown column can be dropped, because these columns are also listed in
    // kKinds, where a wrong name is found.
    Problems ignored;
    for (std::string_view cell : MustCells("ITEMDB", column, ignored)) {
      // A cell that is no number reads as -999999 here, so it is reported as negative.
      if (Float(cell) < 0) problems.push_back(fmt::format("ITEMDB.{}: negative {}", column, cell));
    }
  }
  for (const auto& item : items.GetRowList()) {
    const int type = Int(item.ItemType);
    const int rare = Int(item.Rare);
    if (type < 0 || type > 8 || rare < 0 || rare > 7) problems.push_back(fmt::format("item {}: kind {} rarity {}", item.Id, type, rare));
    // Kinds 0 to 2 are gear, and for gear ItemSecondType is the slot, 1 to 12. Slot 1 is the
    // weapon, the only one whose damage kind is tested.
    if (type <= 2) {
      const int slot = Int(item.ItemSecondType);
      if (slot < 1 || slot > 12) problems.push_back(fmt::format("gear {}: slot {}", item.Id, slot));
      if (slot == 1 && item.WeaponType != "물리" && item.WeaponType != "마법" && item.WeaponType != "복합") {
        problems.push_back(fmt::format("weapon {}: damage kind \"{}\"", item.Id, item.WeaponType));
      }
      if (item.CanStack != "False") problems.push_back(fmt::format("gear {} stacks", item.Id));
    }
    // ExtraExp may hold a fraction in general, but for consumables it is a level, so the stricter
    // whole-number form is asked for here.
    if (type == 4 && !IsPlainInt(item.ExtraExp)) problems.push_back(fmt::format("consumable {}: quick-slot level {}", item.Id, item.ExtraExp));
    if (item.CanEnchant == "True") {
      const ITEMDB::Row* next = items.Find_Id(item.SuccessReward);
      // The reward of a success must be exactly one level higher, so an item at Enhancement 3
      // leads to one at 4. An enchantable item must also name what the attempt costs. The null
      // test comes first, because the other parts read the row.
      if (next == nullptr || Int(next->Enhancement) != Int(item.Enhancement) + 1 || item.EnchantNeedItemID == "0") {
        problems.push_back(fmt::format("item {}: an enchant leads nowhere one level up", item.Id));
      }
    }
    if (item.SetID != "0") {
      // Finds the first item of the set, which may be this very item, so the result cannot be
      // null. All items of a set must repeat the same set columns, since a bonus read from one of
      // them has to hold for the others.
      const ITEMDB::Row& first = *items.Find_SetID(item.SetID);
      if (item.Set1Count != first.Set1Count || item.Set1Skill != first.Set1Skill || item.Set2Count != first.Set2Count ||
          item.Set2Skill != first.Set2Skill || item.Set3Count != first.Set3Count ||
          item.Set3Skill != first.Set3Skill || item.MaxSetGearnum != first.MaxSetGearnum) {
        problems.push_back(fmt::format("set item {}: set columns differ from the set's first item", item.Id));
      }
      const MonItemSkillDB::Row* set = effects.Find_Id(item.SetID);
      // A SetID without a row is left to CheckReferences; only a row that exists is asked for its
      // name.
      if (set != nullptr && (set->Setname.empty() || set->Setname == "없음")) {
        problems.push_back(fmt::format("set {} has no name", item.SetID));
      }
    }
  }

  // The last two, "0" and "1", are accepted as kinds just like the words.
  const std::set<std::string_view> skillKinds = {"물리", "마법", "지능회복", "정신쉴드", "마저감소", "패시브", "0", "1"};
  for (const auto& skill : Rows<SkillDB>()) {
    if (skill.Id == "0" || skillKinds.count(skill.SkillType) == 0) problems.push_back(fmt::format("skill {}: kind \"{}\"", skill.Id, skill.SkillType));
    if (skill.CheckType != "물리" && skill.CheckType != "마법") problems.push_back(fmt::format("skill {}: weapon \"{}\"", skill.Id, skill.CheckType));
  }
  for (const auto& engraving : Rows<SlotEnchantDB>()) {
    // Id 0 is refused for engravings, so that value stays free to mean that there is none.
    if (engraving.id == "0") problems.push_back("an engraving has id 0");
  }
  const std::set<std::string_view> prices = {"돈", "불꽃", "아이템"};
  for (const auto& avatar : Rows<AvartaDB>()) {
    if (prices.count(avatar.type) == 0) problems.push_back(fmt::format("avatar {}: price kind \"{}\"", avatar.id, avatar.type));
    if (Int(avatar.rare) < 0 || Int(avatar.rare) > 7) problems.push_back(fmt::format("avatar {}: rarity {}", avatar.id, avatar.rare));
  }
  return problems;
}

// The contents' scene configuration names shipped monsters, skills, drops and
// pictures, and the terms they look up are in the term list.
Problems CheckContents() {
  namespace cfg = contents_config;
  Problems problems;
  const MonDB& monsters = Tables().Get<MonDB>();
  // Reports an id without a row and returns null. The raid loops use it only for the report, while
  // the loop over the weekday bosses goes on with the row.
  const auto monster = [&](int id, const char* what) -> const MonDB::Row* {
    const MonDB::Row* row = monsters.Find_Id(std::to_string(id));
    if (row == nullptr) problems.push_back(fmt::format("{} {} is no monster", what, id));
    return row;
  };
  for (int id : cfg::kRaidMainMonNumber) monster(id, "raid main monster");
  for (int id : cfg::kRaidHeadMonNumber) monster(id, "raid head");
  for (int id : cfg::kRaidBodyMonNumber) monster(id, "raid body");
  for (int id : cfg::kRaidWingMonNumber) monster(id, "raid wing");
  // Each picture list runs beside an id list and is matched by position, so their lengths must
  // agree. There are two picture lists for the body, and both are held against the same ids.
  if (cfg::kRaidHead.size() != cfg::kRaidHeadMonNumber.size() ||
      cfg::kRaidBodyChest.size() != cfg::kRaidBodyMonNumber.size() ||
      cfg::kRaidBodyPants.size() != cfg::kRaidBodyMonNumber.size() || cfg::kRaidWing.size() != cfg::kRaidWingMonNumber.size()) {
    problems.push_back("a raid part's pictures and ids differ in number");
  }
  const MonItemSkillDB& skills = Tables().Get<MonItemSkillDB>();
  const MonDropDB& drops = Tables().Get<MonDropDB>();
  for (int id : cfg::kGodMonId) {
    const MonDB::Row* god = monster(id, "weekday boss");
    // The missing boss is already reported by the lookup, and there is no row to read.
    if (god == nullptr) continue;
    if (god->Skill1 == "0") problems.push_back(fmt::format("weekday boss {} has no first skill", id));
    // Pointers to the five cells let one loop test them all. "0" is an empty place, which only
    // Skill1 may not be.
    for (const TextCell* skill : {&god->Skill1, &god->Skill2, &god->Skill3, &god->Skill4, &god->Skill5}) {
      if (*skill != "0" && skills.Find_Id(*skill) == nullptr) {
        problems.push_back(fmt::format("weekday boss {}: skill {} has no row", id, *skill));
      }
    }
    // The drop group must have at least one row, so a boss whose DropID names no group is
    // reported.
    if (drops.FindAll_ID(god->DropID).empty()) problems.push_back(fmt::format("weekday boss {} drops nothing", id));
  }
  // One picture for each button at least; spare pictures are allowed.
  if (cfg::kCheckPictures.size() < static_cast<std::size_t>(cfg::kCheckButtons)) {
    problems.push_back("the picture check has fewer pictures than buttons");
  }
  // Gathers the sprites of all items first, so each configured picture needs only one lookup.
  std::set<std::string_view> itemPictures;
  for (const auto& item : Rows<ITEMDB>()) itemPictures.insert(item.ItemSprite);
  for (std::string_view picture : cfg::kCheckPictures) {
    if (itemPictures.count(picture) == 0) problems.push_back(fmt::format("check picture {} is no item's", picture));
  }
  // This list is not one of the tables, so its text is read and parsed here directly.
  const std::optional<std::string> terms = engine::Resources(ShippedRoot()).LoadText("Localization/SystemMassage");
  std::set<std::string> keys;
  if (terms) {
    for (const CsvRecord& record : CsvParser2::Parse(*terms)) {
      // A term counts only if it has a text in the second cell. The size test comes first, because
      // a record may have a single cell. Without the file the set stays empty and all the terms
      // below are reported.
      if (record.size() > 1 && !record[1].empty()) keys.insert(record[0]);
    }
  }
  for (const char* key : {"SystemMassage/도전의탑", "SystemMassage/도전의탑보상지급", "SystemMassage/항마력설명",
                          "SystemMassage/길드레이드진행아님"}) {
    if (keys.count(key) == 0) problems.push_back(fmt::format("no text for {}", key));
  }
  return problems;
}

// What the item panel, the box view and disassembly rely on.
Problems CheckItemServices() {
  Problems problems;
  const ItemPackageDB& packages = Tables().Get<ItemPackageDB>();
  // The box view has 16 row tiles and 16 tally tiles.
  constexpr std::size_t kTiles = 16;
  for (const auto& item : Rows<ITEMDB>()) {
    // Only consumables of kinds 4 and 8 open as boxes; their Skill1 is the package to show.
    if (item.ItemType != "4" || (item.ItemSecondType != "4" && item.ItemSecondType != "8")) continue;
    const auto rows = packages.FindAll_ID(item.Skill1);
    // The box view has a fixed number of tiles, so a package with 17 rows would have one that
    // cannot be shown.
    if (rows.size() > kTiles) {
      problems.push_back(fmt::format("box {}: package {} has {} rows for {} tiles", item.Id, item.Skill1, rows.size(), kTiles));
    }
  }
  for (const auto& row : Rows<DestroyDB>()) {
    // Lays the four numbered column groups side by side as item, lowest count and chance, so one
    // loop applies the same rules to each.
    const std::string_view groups[4][3] = {{row.GIveItemID1, row.HowmanyMin1, row.GivePercent1},
                                           {row.GIveItemID2, row.HowmanyMin2, row.GivePercent2},
                                           {row.GIveItemID3, row.HowmanyMin3, row.GivePercent3},
                                           {row.GIveItemID4, row.HowmanyMin4, row.GivePercent4}};
    for (const auto& g : groups) {
      // A group without an item is unused, so its count and chance are not tested.
      if (g[0] == "0") continue;
      if (Int(g[1]) < 1) problems.push_back(fmt::format("disassembly {}: item {} gives {} at least", row.ID, g[0], g[1]));
      if (Int(g[2]) < 0 || Int(g[2]) > 100) problems.push_back(fmt::format("disassembly {}: chance {}", row.ID, g[2]));
    }
  }
  const ITEMDB& items = Tables().Get<ITEMDB>();
  for (const auto& item : Rows<ITEMDB>()) {
    // Extraction gives back the base item, which has no enchant level of its own.
    if (item.EnchantMotherID != "0") {
      const ITEMDB::Row* base = items.Find_Id(item.EnchantMotherID);
      // An id that leads nowhere is reported by CheckReferences and passed over here.
      if (base != nullptr && base->Enhancement != "0") {
        problems.push_back(fmt::format("item {}: extracts to {}, an enchanted item", item.Id, item.EnchantMotherID));
      }
    }
    // Every set bonus can be reached with the set's pieces.
    if (item.SetID == "0") continue;
    // A set with MaxSetGearnum 4 may ask for 2, 3 or 4 pieces, but a bonus at 5 could not be
    // reached.
    for (std::string_view count : {item.Set1Count, item.Set2Count, item.Set3Count}) {
      if (Int(count) > Int(item.MaxSetGearnum)) {
        problems.push_back(fmt::format("set item {}: a bonus needs {} of {} pieces", item.Id, count, item.MaxSetGearnum));
      }
    }
  }
  // The new player's weapon box offers gear that breaks.
  for (const ItemPackageDB::Row* row : packages.FindAll_ID("9002")) {
    const ITEMDB::Row* weapon = items.Find_Id(row->ITemID);
    // Each row of the box must be marked as a choice, and each weapon must name a DestroyDB
    // result, or it could not be broken down.
    if (row->isChoice != "True" || weapon == nullptr || weapon->DestroyResultID == "0") {
      problems.push_back(fmt::format("starter weapon box row {}: not a choice of gear that breaks", row->num));
    }
  }
  return problems;
}

// The village and the market: goods are trade goods with a price, every
// summoning scroll dismantles into something, and what the facilities pay
// (the mine's ores, the summon stone) stacks onto one entry.
Problems CheckVillageAndMarket() {
  Problems problems;
  const ITEMDB& items = Tables().Get<ITEMDB>();
  for (const auto& goods : Rows<TradingDB>()) {
    const ITEMDB::Row* item = items.Find_Id(goods.itemid);
    // Kind 8 is a trade good. A price of 0 or less is refused, and so is a goods row whose item
    // does not exist.
    if (item == nullptr || Int(item->ItemType) != 8 || Int(item->SellPrice) <= 0) {
      problems.push_back(fmt::format("trade good {}: item {} is no priced trade good", goods.id, goods.itemid));
    }
    // The upper bound needs no test of its own here, as CheckShopsBoxesAndRanges keeps it from
    // lying below the lower one.
    if (Int(goods.mincount) < 1) problems.push_back(fmt::format("trade good {}: takes no units", goods.id));
  }
  for (const auto& item : items.GetRowList()) {
    if (Int(item.ItemType) != 4 || Int(item.ItemSecondType) != 6) continue;
    const MonDB::Row* monster = Tables().Get<MonDB>().Find_Id(item.Skill1);
    // The scroll's yield needs three things: a monster named in Skill1, experience on that
    // monster, and a stone count above 0 in Skill2. If one of them is missing, nothing comes back.
    if (monster == nullptr || Int(monster->Exp) <= 0 || Int(item.Skill2) <= 0) {
      problems.push_back(fmt::format("summoning scroll {} dismantles into nothing", item.Id));
    }
  }
  for (int id : {1001, 1002, 1003, 1013}) {
    const ITEMDB::Row* item = items.Find_Id(Key(id));
    // A missing item is reported with the same message as one that does not stack.
    if (item == nullptr || item->CanStack != "True") problems.push_back(fmt::format("village pay {} does not stack", id));
  }
  return problems;
}

// What the shop, the check-in calendar, the coupons, the exchange shop and
// the lucky boxes hand out is in the item table; every lucky box pays in
// every tier, so no press of its button comes up empty by design.
Problems CheckShopAndRewards() {
  Problems problems;
  const ITEMDB& items = Tables().Get<ITEMDB>();
  // what names the place that hands the item out, so that the message leads to the row to look at.
  const auto missing = [&](std::string_view what, std::string_view id) {
    if (items.Find_Id(id) == nullptr) problems.push_back(fmt::format("{}: no item {}", what, id));
  };
  for (const ShopOffer& offer : kShopOffers) {
    // Item 0 means that the offer gives no item, so it is not looked up.
    if (offer.item != 0) missing(fmt::format("shop offer {}", offer.number), Key(offer.item));
    // The two tests agree when both are set or neither is, and an offer must have exactly one of
    // them.
    if ((offer.item != 0) == (offer.boostMinutes != 0)) {
      problems.push_back(fmt::format("shop offer {}: an item or boost time, not both", offer.number));
    }
  }
  for (const QuantityOffer& row : kQuantityOffers) missing("quantity row", Key(row.item));
  for (const auto& offer : Rows<TradeShopDB>()) {
    // The reward is looked up for all offers, a cost only if its kind is "아이템"; for gold the id
    // has no item behind it.
    missing(fmt::format("exchange offer {}", offer.ID), offer.RewardID);
    if (offer.CostType1 == "아이템") missing(fmt::format("exchange offer {}", offer.ID), offer.CostID1);
    if (offer.CostType2 == "아이템") missing(fmt::format("exchange offer {}", offer.ID), offer.CostID2);
  }
  // These charts are files of their own, outside the table set, and are read from the server
  // charts folder.
  for (const auto& [chart, rows] : backend::ReadChartFiles(backend::ServerChartsFolder())) {
    // The check-in chart differs from the others in two ways: it names its item under "Id" instead
    // of "Itemid", and it needs at least one row for each tile of the calendar.
    const bool tiles = chart == DailyRewardSystem::kChart;
    if (tiles && rows.size() < static_cast<std::size_t>(DailyRewardSystem::kTiles)) {
      problems.push_back(fmt::format("check-in: {} rows for {} tiles", rows.size(), DailyRewardSystem::kTiles));
    }
    for (const backend::Json& row : rows) {
      missing(fmt::format("chart {}", chart), row.value(tiles ? "Id" : "Itemid", ""));
    }
  }
  // Groups the prizes by box and keeps the tiers that occur. Several prizes of one tier count
  // once.
  std::map<std::string, std::set<int>> tiers;
  for (const auto& prize : Rows<LuckyboxDB>()) tiers[prize.id].insert(Int(prize.probability));
  for (const auto& [box, paid] : tiers) {
    // All five tiers must be there, so a box with tiers 0, 1, 2 and 4 is reported for tier 3.
    for (int tier = 0; tier <= 4; ++tier) {
      if (paid.count(tier) == 0) problems.push_back(fmt::format("lucky box {}: no prize of tier {}", box, tier));
    }
  }
  return problems;
}

// What enchanting, crafting and restoration rely on.
Problems CheckEnchantCraftAndRestore() {
  Problems problems;
  const ITEMDB& items = Tables().Get<ITEMDB>();
  for (const auto& item : items.GetRowList()) {
    if (item.CanEnchant != "True") continue;
    // An enchant replaces the item in its own entry: a stack would change every piece.
    if (item.CanStack != "False") problems.push_back(fmt::format("enchantable item {} stacks", item.Id));
    const float chance = Float(item.SuccessPercent);
    if (chance < 0 || chance > 100) problems.push_back(fmt::format("item {}: enchant chance {}", item.Id, chance));
    // An attempt must use up at least one piece, and the item cannot be its own material.
    if (Int(item.EnchantNeedItemCount) < 1 || item.EnchantNeedItemID == item.Id) {
      problems.push_back(fmt::format("item {}: takes {} of {} per attempt", item.Id, item.EnchantNeedItemCount,
                                     item.EnchantNeedItemID));
    }
    // A failure never climbs, and an item of kind 2 falls back to level 0.
    if (item.FailsReward != "0") {
      // The fallback may be the item itself. An item of another kind at level 3 may drop to 2, but
      // one of kind 2 must either stay as it is or go to level 0. The fallback may not stack,
      // because it takes the place of the item in its entry.
      const ITEMDB::Row* fallback = items.Find_Id(item.FailsReward);
      if (fallback == nullptr || Int(fallback->Enhancement) > Int(item.Enhancement) || fallback->CanStack != "False" ||
          (item.ItemType == "2" && item.FailsReward != item.Id && Int(fallback->Enhancement) != 0)) {
        problems.push_back(fmt::format("item {}: falls back to {}", item.Id, item.FailsReward));
      }
    }
    // Every chain ends at an item that cannot be enchanted further.
    std::set<std::string_view> seen;
    const ITEMDB::Row* step = &item;
    while (step != nullptr && step->CanEnchant == "True" && seen.insert(step->Id).second) {
      step = items.Find_Id(step->SuccessReward);
    }
    // step is null when a SuccessReward leads to no item, and still enchantable when the chain
    // runs in a circle. In both cases there is no top.
    if (step == nullptr || step->CanEnchant == "True") problems.push_back(fmt::format("item {}: its chain never ends", item.Id));
    if (step != nullptr && step->CanStack != "False") problems.push_back(fmt::format("chain top {} stacks", step->Id));
  }
  const ITEMDB::Row* orb = items.Find_Id("1014");
  // The orb has to stack, so that several of them share one entry.
  if (orb == nullptr || orb->CanStack != "True") problems.push_back("the protection orb 1014 is missing or does not stack");

  // A restoration draws one piece of a package row's item into the bag.
  const ItemPackageDB& packages = Tables().Get<ItemPackageDB>();
  for (const auto& item : items.GetRowList()) {
    // "0" means that the item cannot be restored.
    if (item.ReturnNum == "0") continue;
    for (const ItemPackageDB::Row* row : packages.FindAll_ID(item.ReturnNum)) {
      const int result = Int(row->ITemID);
      // 10000 to 10002 stand for experience, gold and fire, as listed in RequiredIds, and not for
      // a piece that could be put in the bag.
      if (result >= 10000 && result <= 10002) {
        problems.push_back(fmt::format("item {}: restores into the reserved id {}", item.Id, result));
      }
    }
  }

  // Collects the recipes that some consumable of kind 3 teaches, so the loop over the recipes can
  // ask for each one directly.
  std::set<std::string_view> taught;
  for (const auto& item : items.GetRowList()) {
    if (item.ItemType == "4" && item.ItemSecondType == "3") taught.insert(item.Skill1);
  }
  for (const auto& craft : Rows<CraftDB>()) {
    // Only recipes marked as needing one are tested; the others can be made without being taught.
    if (craft.NeedRecipe == "True" && taught.count(craft.ID) == 0) {
      problems.push_back(fmt::format("recipe {} needs a recipe no item teaches", craft.ID));
    }
    // A time of 0 is refused as well, and so is an unreadable cell, which reads as a negative
    // number.
    if (Float(craft.craftingtime) <= 0) problems.push_back(fmt::format("recipe {}: time {}", craft.ID, craft.craftingtime));
    if (Int(craft.craftsuccpercent) < 0 || Int(craft.craftsuccpercent) > 100) {
      problems.push_back(fmt::format("recipe {}: chance {}", craft.ID, craft.craftsuccpercent));
    }
    if (Int(craft.Min_ItemHowmany) < 1) problems.push_back(fmt::format("recipe {} can make nothing", craft.ID));
    const std::string_view used[][2] = {{craft.ResourceID_A, craft.num_A}, {craft.ResourceID_B, craft.num_B},
                                        {craft.ResourceID_C, craft.num_C}, {craft.ResourceID_D, craft.num_D},
                                        {craft.ResourceID_E, craft.num_E}, {craft.ResourceID_F, craft.num_F}};
    // Looks only at as many materials as ResourceCount says, and at no more than the six columns,
    // so an unused column may hold anything.
    for (int k = 0; k < std::min(Int(craft.ResourceCount), 6); ++k) {
      // A recipe may not consume what it makes, and each material in use must take at least one
      // piece.
      if (Int(used[k][1]) < 1 || used[k][0] == craft.GiveItemID) {
        problems.push_back(fmt::format("recipe {}: material {} takes {} of {}", craft.ID, k + 1, used[k][1], used[k][0]));
      }
    }
  }

  // The new player's box pays for the first enchants of the starter sword
  // and for red potions (recipe 1).
  std::map<std::string_view, int> box;
  // Adds up the rows of the package by item, so stones spread over several rows count together.
  for (const ItemPackageDB::Row* row : packages.FindAll_ID("9001")) box[row->ITemID] += Int(row->Howmany);
  const ITEMDB::Row* sword = items.Find_Id("30000");
  const CraftDB::Row* potion = Tables().Get<CraftDB>().Find_ID("1");
  // Three attempts must be paid for: at 2 stones each the box needs 6. An item the box does not
  // hold is entered as 0 by operator[], so it fails the comparison without a test of its own.
  if (sword == nullptr || box[sword->EnchantNeedItemID] < 3 * Int(sword->EnchantNeedItemCount)) {
    problems.push_back("the starter box holds too few enchant stones for the starter sword");
  }
  // One potion's worth of the first material is enough; the recipe's other materials are not
  // looked at.
  if (potion == nullptr || box[potion->ResourceID_A] < Int(potion->num_A)) {
    problems.push_back("the starter box holds too little wood for red potions");
  }
  return problems;
}

// All the checks share this form: no arguments, and a list of problems that is empty when the data
// is good. That lets one parameterized test run them all.
struct DataCheck {
  const char* name;
  Problems (*check)();
};

// Each entry becomes a test of its own under its name, so one rule can be run or fail alone. The
// checks only read the shared tables, so their order does not matter. A new check must be added
// here, or it will not run.
const DataCheck kChecks[] = {
    {"CellsHoldTheirKind", &CheckCellKinds},
    {"LookupKeysAreUnique", &CheckUniqueKeys},
    {"PositionColumnsCountRows", &CheckPositions},
    {"GroupsStandTogether", &CheckGroups},
    {"ReferencesResolve", &CheckReferences},
    {"ItemUsesNameWhatTheyUse", &CheckItemUses},
    {"QuestWalksFindTheirQuests", &CheckQuests},
    {"QuestsPayAndCountWhereTheySend", &CheckQuestPlaces},
    {"FixedIdsArePresent", &CheckRequiredIds},
    {"LevelTableBlocksReachTheCap", &CheckLevelTable},
    {"AltarAndGuildLevelsAreConsecutive", &CheckAltarAndGuild},
    {"TiersModesAndBands", &CheckTiersAndBands},
    {"MapsSpawnsAndDungeons", &CheckWorld},
    {"ShopsBoxesAndRanges", &CheckShopsBoxesAndRanges},
    {"ItemsSkillsAndAvatars", &CheckItemsSkillsAvatars},
    {"ContentsConfigurationAndTerms", &CheckContents},
    {"ItemServices", &CheckItemServices},
    {"VillageAndMarketPay", &CheckVillageAndMarket},
    {"ShopAndRewardsPayKnownItems", &CheckShopAndRewards},
    {"EnchantCraftAndRestore", &CheckEnchantCraftAndRestore},
};

// Lets GoogleTest print the check's name for a failed case instead of the raw bytes of the struct.
void PrintTo(const DataCheck& c, std::ostream* os) { *os << c.name; }

class ShippedDataTest : public testing::TestWithParam<DataCheck> {};

TEST_P(ShippedDataTest, Holds) {
  // Each problem becomes a failure of its own and the loop goes on, so one run lists all that a
  // check found.
  for (const std::string& problem : GetParam().check()) ADD_FAILURE() << problem;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedDataTest, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<DataCheck>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
