// The monster book's view of one monster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight_links.h"
#include "economy/town/monster_book_manager.h"
#include "tests/economy/item_rows.h"
#include "tests/player/bag_scene.h"

namespace game {
namespace {

constexpr int kPlain = 9100;    // HP 1000, skills 1, 2 and 4, drop group 1
constexpr int kNohp = 9101;     // the same with title "Nohp"
constexpr int kNoSkill = 9102;  // Skill1 0, Skill2 set
constexpr int kNoDrops = 9103;  // a drop group without rows
constexpr int kSlime = 100001;  // the shipped row they copy

class MonsterBookTest : public testing::BagSceneTest {
 protected:
  std::string EditTable(std::string_view path, std::string text) override {
    if (path != "CSV/MonsterDatabase") return text;
    const std::map<std::string, std::string> plain = {
        {"HP", "1000"}, {"Title_KOR", "Null"}, {"Skill1", "1"}, {"Skill2", "2"}, {"Skill3", "0"},
        {"Skill4", "4"}, {"Skill5", "0"}, {"DropID", "1"}, {"Exp", "7"}, {"ArmorResist", "0.125"}, {"HIT", "5"}};
    auto nohp = plain;
    nohp["Title_KOR"] = "Nohp";
    auto noSkill = plain;
    noSkill["Skill1"] = "0";
    auto noDrops = plain;
    noDrops["DropID"] = "9999";
    return testing::AppendItems(std::move(text), {{kPlain, plain, kSlime}, {kNohp, nohp, kSlime}, {kNoSkill, noSkill, kSlime},
                                                  {kNoDrops, noDrops, kSlime}});
  }
  MonsterBookManager& B() { return MonsterBookManager::Instance(); }
  std::vector<int> ShownSkills() {
    std::vector<int> ids;
    for (std::size_t i = 0; i < B().MonSkillButtons.size(); ++i) {
      if (B().MonSkillButtons[i]->ActiveSelf()) ids.push_back(B().MonSkillSlots[i].SkillID);
    }
    return ids;
  }
  int ShownDrops() {
    int n = 0;
    for (ItemBookInfoSlot* tile : B().ItemDropPanel) n += tile->Tile->ActiveSelf() ? 1 : 0;
    return n;
  }
};

// The fight's monster slot opens the view through its link.
TEST_F(MonsterBookTest, TheFightsLinkOpensTheViewWithTheMonstersTexts) {
  T().Game().Service<FightLinks>().ShowMonsterData(kPlain, "Monster/1");
  T().Frames(1);
  EXPECT_TRUE(T().IsActive("MonDetailIfoPanel"));
  EXPECT_EQ(B().NowmonID, kPlain);
  EXPECT_EQ(T().TextOf("MonDataText3"), "5%");
  EXPECT_EQ(T().TextOf("MonDataText5"), "3,500");
  EXPECT_EQ(T().TextOf("MonDataText6"), "14");
  EXPECT_EQ(T().TextOf("MonDataText9"), "12.5%");
  EXPECT_EQ(ShownSkills(), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(ShownDrops(), 2);  // drop group 1 has two rows

  B().Bt_Showmon(kNohp);
  EXPECT_EQ(T().TextOf("MonDataText5"), "1,000");
}

TEST_F(MonsterBookTest, AFirstSkillOfZeroHidesTheSkillsAndAnEmptyGroupShowsNoDrops) {
  B().Bt_Showmon(kNoSkill);
  EXPECT_FALSE(B().MonSkillpanel->ActiveSelf());
  EXPECT_EQ(ShownDrops(), 2);  // drop group 1 has two rows
  B().Bt_Showmon(kNoDrops);
  EXPECT_TRUE(B().MonSkillpanel->ActiveSelf());
  EXPECT_EQ(ShownDrops(), 0);
}

}  // namespace
}  // namespace game
