#include "tools/tablegen/table_code_gen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace game {
namespace {

TEST(TableCodeGenTest, WritesTheDeclarationOfAHeader) {
  const std::optional<std::string> code =
      TableCodeGen::Generate("GuildLevel", "Level,Cost,MemberCount,GuildLvExp\n1,1000,12,1000\n", "GuildExpDB");
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code,
            "#pragma once\n"
            "#include \"data/csv_table.h\"\n"
            "\n"
            "namespace game {\n"
            "\n"
            "// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.\n"
            "#define GUILD_EXP_DB_COLUMNS(C, F) \\\n"
            "  C(Level, 0) C(Cost, 1) C(MemberCount, 2) C(GuildLvExp, 3)\n"
            "GAME_CSV_TABLE(GuildExpDB, \"CSV/GuildLevel\", 4, GUILD_EXP_DB_COLUMNS);\n"
            "\n"
            "}  // namespace game\n");
}

TEST(TableCodeGenTest, WrapsLongHeadersKeepingEveryCellInOrder) {
  std::string header;
  for (int j = 0; j < 40; ++j) header += (j ? ",Column" : "Column") + std::to_string(j);
  const std::optional<std::string> code = TableCodeGen::Generate("Wide", header, "WideDB");
  ASSERT_TRUE(code.has_value());
  std::istringstream lines(*code);
  std::string line;
  std::size_t next = 0;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 100U) << line;
    if (line.starts_with("//")) continue;
    for (std::size_t at = line.find(" C("); at != std::string::npos; at = line.find(" C(", at + 1)) {
      const std::string expected = " C(Column" + std::to_string(next) + ", " + std::to_string(next) + ")";
      EXPECT_EQ(line.substr(at, expected.size()), expected);
      ++next;
    }
  }
  EXPECT_EQ(next, 40U);
  EXPECT_NE(code->find("GAME_CSV_TABLE(WideDB, \"CSV/Wide\", 40, WIDE_DB_COLUMNS);"), std::string::npos);
}

TEST(TableCodeGenTest, GivesNoneWithoutRecords) {
  EXPECT_EQ(TableCodeGen::Generate("X", std::nullopt, "XDB"), std::nullopt);
  EXPECT_EQ(TableCodeGen::Generate("X", "", "XDB"), std::nullopt);
}

TEST(TableCodeGenTest, NamesTheColumnListAfterTheClass) {
  EXPECT_EQ(TableCodeGen::ColumnListName("ItemPackageDB"), "ITEM_PACKAGE_DB_COLUMNS");
  EXPECT_EQ(TableCodeGen::ColumnListName("ITEMDB"), "ITEMDB_COLUMNS");
  EXPECT_EQ(TableCodeGen::ColumnListName("Pvpspecdb"), "PVPSPECDB_COLUMNS");
  EXPECT_EQ(TableCodeGen::ColumnListName("MonItemSkillDB"), "MON_ITEM_SKILL_DB_COLUMNS");
}

}  // namespace
}  // namespace game
