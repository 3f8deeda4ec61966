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

// The book's own index, from the more menu: a section per map with monsters
// (the first is the starter field), one open at a time; its tiles open the
// monster's view and the item's popup.
TEST_F(MonsterBookTest, TheIndexShowsAMapsMonstersAndDropsAndItsTilesOpenTheirViews) {
  ASSERT_TRUE(T().Click("Bt_ButtonTab"));
  ASSERT_TRUE(T().Click("Bt_OpenMonsterBook"));
  T().Settle();
  ASSERT_TRUE(T().IsActive("MonsterBookPanel"));
  EXPECT_EQ(B().isopeningnum, MonsterBookManager::kNoSection);
  EXPECT_EQ(T().TextOf("Bt_BookSection0"), "초보자 들판");

  ASSERT_TRUE(T().Click("Bt_BookSection0"));
  EXPECT_TRUE(T().IsActive("BookSection0"));
  std::vector<int> monsters;
  for (const auto& tile : B().SectionMonsters[0]) monsters.push_back(tile->MonID);
  EXPECT_EQ(monsters, (std::vector<int>{100001, 100002, 100003}));  // slime, goblin and wolf, once each
  EXPECT_EQ(T().TextOf("BookMonsterLv1"), "Lv.3");
  std::vector<int> drops;
  for (const auto& tile : B().SectionDrops[0]) drops.push_back(tile->ItemID);
  EXPECT_EQ(drops, (std::vector<int>{1004, 13101, 1001, 30600}));  // every item of their groups once
  EXPECT_EQ(T().TextOf("BookDropName0"), Inventory::ChangeItemNameColor("가죽", 0));

  ASSERT_TRUE(T().Click("Bt_BookSection1"));
  EXPECT_FALSE(T().IsActive("BookSection0"));
  EXPECT_TRUE(T().IsActive("BookSection1"));
  ASSERT_TRUE(T().Click("Bt_BookSection1"));  // the open one again: none open
  EXPECT_FALSE(T().IsActive("BookSection1"));
  EXPECT_EQ(B().isopeningnum, MonsterBookManager::kNoSection);

  ASSERT_TRUE(T().Click("Bt_BookSection0"));
  ASSERT_TRUE(T().Click("BookMonster1"));
  T().Settle();
  EXPECT_TRUE(T().IsActive("MonDetailIfoPanel"));
  EXPECT_EQ(B().NowmonID, 100002);
  ASSERT_TRUE(T().Click("OverlayClose"));
  T().Settle();
  ASSERT_TRUE(T().Click("BookDrop2"));
  T().Settle();
  EXPECT_TRUE(T().IsActive("PackageDetailInfo"));
}

}  // namespace
}  // namespace game
