// The detail panel's description of each kind, for a repeatable and for a
// main quest.
#include <gtest/gtest.h>

#include <string>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/items/shop_pack_info_panel.h"
#include "tests/modes/quest_scene.h"

namespace game::testing {
namespace {

using namespace quest_fixture;

class QuestDetailTest : public QuestSceneTest {
 protected:
  // Builds the expected name from the item table and the same colouring helper the game offers, so
  // the cases need not repeat names or markup. The id must exist in the table, because the found
  // row is dereferenced at once.
  static std::string Item(int id) {
    const ITEMDB::Row& row = *ITEMDB::Instance().Find_Id(Key(id));
    return Inventory::ChangeItemNameColor(row.DisplayName_KOR, CellInt(row, &ITEMDB::Row::Rare));
  }
};

TEST_F(QuestDetailTest, EachKindIsDescribedInItsOwnWords) {
  const std::string tool = "\n<color=red><이 퀘스트는 채집도구가 필요합니다.></color>";
  // A marker written into the info text before each case. Repeatable enchant, extraction and
  // destroy quests have no wording of their own and leave the text as it was, so for them the
  // marker itself is the expected result.
  const std::string kept = "(before)";
  struct Case {
    int quest;
    bool repeat;
    std::string info;
    std::string map;
  };
  // Each kind comes as a pair. The main variant adds a blank line and the quest's own short text
  // to the repeatable wording, and for a gather quest the tool notice still comes last, after that
  // text. Kinds without a place to go expect an empty map text.
  const Case cases[] = {
      {kHunt, true, "초보자 들판 몬스터\n3마리 처치하기", "초보자 들판"},
      {kHunt, false, "초보자 들판 몬스터\n3마리 처치하기\n\n들판 몬스터 처치", "초보자 들판"},
      {kGather, true, Item(kWood) + " 2개 구하기" + tool, "벌목장"},
      {kGather, false, Item(kWood) + " 2개 구하기\n\n나무 채집" + tool, "벌목장"},
      {kDungeon, true, "고블린 동굴 클리어 하기", "고블린 동굴"},
      {kDungeon, false, "고블린 동굴 클리어 하기\n\n고블린 왕 처치", "고블린 동굴"},
      {kCollect, true, Item(kIronOre) + " 5개 수집하기", ""},
      {kCollect, false, Item(kIronOre) + " 5개 수집하기\n\n철광석 보유", ""},
      {kCraft, true, Item(kRedPotion) + " 2개 제작", "마을 - 제작"},
      {kCraft, false, Item(kRedPotion) + " 2개 제작\n\n물약 제작", "마을 - 제작"},
      {kEnchant, true, kept, ""},
      {kEnchant, false, Item(kEnchanted) + "으로 강화하기\n\n강화 검 보유", ""},
      {kExtraction, true, kept, ""},
      {kExtraction, false, Item(kEnchanted) + " 추출하기 \n\n강화 검 추출", ""},
      {kDestroy, true, kept, ""},
      {kDestroy, false, Item(kOldSword) + " 분해하기\n\n낡은 검 분해", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quest) + (c.repeat ? " repeatable" : " main"));
    Q().QuestInfoText->SetText(kept);
    if (c.repeat) {
      HoldRepeat(c.quest);
      Q().ShowQuestDetail_Button(0);
    } else {
      HoldMain(c.quest);
      Q().ShowMainQuestDetail_Button(0);
    }
    EXPECT_EQ(T().TextOf("QuestInfoText"), c.info);
    EXPECT_EQ(T().TextOf("MapInfoText"), c.map);
    EXPECT_EQ(Q().NowQuestType, c.repeat ? "반복" : "메인");
    // Paying to finish early is offered for repeatable quests only, so the button must also
    // disappear again when a main quest is shown after a repeatable one.
    EXPECT_EQ(T().IsActive("FastClearButton"), c.repeat);
    EXPECT_EQ(T().TextOf("FinishButton"), "진행중");
    EXPECT_TRUE(T().IsActive("QuestDetailPanel"));
  }
}

TEST_F(QuestDetailTest, ARewardTileOpensTheItemDetailWithItsAmount) {
  HoldRepeat(kCraft);  // package 2003: experience, gold, 3 potions
  Q().ShowQuestDetail_Button(0);
  EXPECT_EQ(T().TextOf("QuestRewardCount2"), "3");
  const struct {
    const char* tile;
    int item;
    // The list is built after HoldRepeat because the gold amount reads the slot's current bonus:
    // with a bonus of 40 the tile would have to pass on 300 + 40 = 340. The potion tile carries
    // the plain 3.
    int amount;
  } taps[] = {{"QuestRewardTile2", kRedPotion, 3}, {"QuestRewardTile1", Inventory::kGoldItem, 300 + Repeat().ExtraMoney2}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.tile);
    ASSERT_TRUE(T().Click(tap.tile));
    EXPECT_TRUE(T().IsActive("PackageDetailInfo"));
    EXPECT_EQ(ShopPackInfoPanel::Instance().ItemID, tap.item);
    EXPECT_EQ(ShopPackInfoPanel::Instance().Itemhowmany, tap.amount);
    // The detail window is closed between taps, so that its being active in the next round is the
    // work of that round's tile.
    T().Game().FindWidget("PackageDetailInfo")->SetActive(false);
    T().Frames(1);
  }
}

}  // namespace
}  // namespace game::testing
