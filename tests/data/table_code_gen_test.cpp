/*
 * Checks the C++ text that TableCodeGen builds from a table name, optional CSV text and a class
 * name. One test pins the whole output for a small table, another walks the wrapped column list of
 * a wide one, and the rest cover missing input and the naming of the column macro.
 */
#include "tools/tablegen/table_code_gen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace game {
namespace {

TEST(TableCodeGenTest, WritesTheDeclarationOfAHeader) {
  // Each kind has to fit both records: Cost holds 1000 and x, so it falls back to Text, while Rate
  // holds 0.5 and 3 and becomes Float.
  const std::optional<std::string> code =
      TableCodeGen::Generate("GuildLevel", "Level,Cost,Name,Open,Rate\n1,1000,길드,True,0.5\n2,x,,False,3\n",
                             "GuildExpDB");
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code,
            "#pragma once\n"
            "#include \"data/csv_table.h\"\n"
            "\n"
            "namespace game {\n"
            "\n"
            "// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.\n"
            "#define GUILD_EXP_DB_COLUMNS(C, F) \\\n"
            "  C(Level, 0, Int) C(Cost, 1, Text) C(Name, 2, Text) C(Open, 3, Bool) C(Rate, 4, Float)\n"
            "GAME_CSV_TABLE(GuildExpDB, \"CSV/GuildLevel\", 5, GUILD_EXP_DB_COLUMNS);\n"
            "\n"
            "}  // namespace game\n");
}

TEST(TableCodeGenTest, WrapsLongHeadersKeepingEveryCellInOrder) {
  std::string header;
  for (int j = 0; j < 40; ++j) header += (j ? ",Column" : "Column") + std::to_string(j);
  // The CSV is a header with no records, so there are no values to infer from and each column is
  // expected as Text.
  const std::optional<std::string> code = TableCodeGen::Generate("Wide", header, "WideDB");
  ASSERT_TRUE(code.has_value());
  std::istringstream lines(*code);
  std::string line;
  std::size_t next = 0;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 100U) << line;
    // The generated comment itself contains " C(" and would be taken for a column entry.
    if (line.starts_with("//")) continue;
    for (std::size_t at = line.find(" C("); at != std::string::npos; at = line.find(" C(", at + 1)) {
      const std::string expected = " C(Column" + std::to_string(next) + ", " + std::to_string(next) + ", Text)";
      EXPECT_EQ(line.substr(at, expected.size()), expected);
      ++next;
    }
  }
  // Without this count the loop would also pass if no entry were found.
  EXPECT_EQ(next, 40U);
  EXPECT_NE(code->find("GAME_CSV_TABLE(WideDB, \"CSV/Wide\", 40, WIDE_DB_COLUMNS);"), std::string::npos);
}

TEST(TableCodeGenTest, GivesNoneWithoutRecords) {
  EXPECT_EQ(TableCodeGen::Generate("X", std::nullopt, "XDB"), std::nullopt);
  EXPECT_EQ(TableCodeGen::Generate("X", "", "XDB"), std::nullopt);
}

TEST(TableCodeGenTest, NamesTheColumnListAfterTheClass) {
  EXPECT_EQ(TableCodeGen::ColumnListName("ItemPackageDB"), "ITEM_PACKAGE_DB_COLUMNS");
  // An underscore goes only where a capital follows a lowercase letter, so a run of capitals stays
  // whole.
  EXPECT_EQ(TableCodeGen::ColumnListName("ITEMDB"), "ITEMDB_COLUMNS");
  EXPECT_EQ(TableCodeGen::ColumnListName("Pvpspecdb"), "PVPSPECDB_COLUMNS");
  EXPECT_EQ(TableCodeGen::ColumnListName("MonItemSkillDB"), "MON_ITEM_SKILL_DB_COLUMNS");
}

}  // namespace
}  // namespace game
