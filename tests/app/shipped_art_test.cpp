// The shipped art covers every sprite path the game data names, so no table
// row shows the placeholder. (tools/art/make_art draws them from the tables.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/csv_parser.h"
#include "platform/engine/resources.h"

namespace {

struct SpriteColumn {
  const char* table;
  const char* column;
};

// Every column of the data that holds sprite paths.
constexpr SpriteColumn kSpriteColumns[] = {
    {"ItemDatabase", "ItemSprite"},   {"ItemDatabase", "EquipSprite"},  {"ItemDatabase", "AttackEffect"},
    {"MonsterDatabase", "MonSprite"}, {"SKILLS", "SkillSprite"},        {"SKILLS", "EffectSprite"},
    {"MonItemSkills", "SkillSprite"}, {"MonItemSkills", "EffectSprite"}, {"PVPSpec", "Imagesprite"},
    {"Pvespec", "sprite"},            {"GuildSkill", "spriteimage"},    {"Avarta", "spriteimage"},
};

TEST(ShippedArtTest, EverySpritePathInTheDataHasAPicture) {
  const engine::Resources resources;
  for (const auto& [table, column] : kSpriteColumns) {
    SCOPED_TRACE(std::string(table) + "." + column);
    const auto text = resources.LoadText(std::string("CSV/") + table);
    ASSERT_TRUE(text.has_value());
    const auto records = game::CsvParser2::Parse(*text);
    ASSERT_FALSE(records.empty());
    const auto& header = records.front();
    const auto at = std::find(header.begin(), header.end(), column);
    ASSERT_NE(at, header.end()) << "no such column";
    const auto index = static_cast<std::size_t>(at - header.begin());
    int paths = 0;
    std::vector<std::string> missing;
    for (std::size_t r = 1; r < records.size(); ++r) {
      if (index >= records[r].size()) continue;
      const std::string& cell = records[r][index];
      // "0" and "Null" mean no picture; a path has a folder.
      if (cell.find('/') == std::string::npos) continue;
      ++paths;
      if (!resources.HasSprite(cell)) missing.push_back(cell);
    }
    EXPECT_GT(paths, 0);
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first " << (missing.empty() ? "" : missing[0]);
  }
}

}  // namespace
