// Picking the repeatable quest and walking the main chain, through the quest
// panel as the player opens it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/modes/quest_scene.h"

namespace game::testing {
namespace {

using namespace quest_fixture;

class QuestPicksTest : public QuestSceneTest {
 protected:
  void OpenPanel() { ASSERT_TRUE(T().Click("Bt_OpenQuestPanel")); }
  // Empties the repeatable slot and picks again.
  int Repick() {
    // Both records have to be cleared: the 0 in the id list lets a pick run, and the 0 in the slot
    // marks it as free to be filled.
    Repeat().QuestID = 0;
    Q().NowReapeatQuestID[0] = 0;
    Q().GiveReapeatQuest();
    return Repeat().QuestID;
  }
  // Gathers the distinct results of many picks. A draw that fills nothing would add 0 to the set,
  // so it would show up in a comparison with the expected ids.
  std::set<int> PicksOver(int draws) {
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(Repick());
    return seen;
  }
};

TEST_F(QuestPicksTest, TheFirstOpeningPicksARepeatableAndTheFirstMainQuest) {
  EXPECT_FALSE(T().IsActive("QuestPanel"));
  OpenPanel();
  EXPECT_TRUE(T().IsActive("QuestPanel"));
  EXPECT_NE(Repeat().QuestID, 0);
  // The slot and the id list describe the same pick and have to agree, since later picks look at
  // both.
  EXPECT_EQ(Q().NowReapeatQuestID[0], Repeat().QuestID);
  EXPECT_EQ(Q().NowMainQuestID[0], 1);
  EXPECT_EQ(T().TextOf("MainQuestName0"), "[메인] 첫 사냥");
  EXPECT_EQ(T().TextOf("MainQuestType0"), "사냥");
  EXPECT_EQ(T().TextOf("MainQuestBarText0"), "0/2");
  EXPECT_TRUE(T().IsActive("RepeatQuestSlot0"));
  // The pick is saved at once.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(SaveAndLoad::Key("ReQuestID")), Repeat().QuestID);
}

TEST_F(QuestPicksTest, ThePickFitsTheLevelAndTheKindAndNeverTakesTheLastFiveRows) {
  // The two sets differ only by kLevelFive, which becomes available exactly at level 5.
  const struct {
    int level;
    std::set<int> offered;
  } cases[] = {
      {1, {kHunt, kGather, kDungeon, kCollect, kCraft, kEnchant, kExtraction, kDestroy}},
      {5, {kHunt, kGather, kDungeon, kCollect, kCraft, kEnchant, kExtraction, kDestroy, kLevelFive}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    P().Lv = c.level;
    // Enough draws from the seeded generator to meet every candidate.
    EXPECT_EQ(PicksOver(200), c.offered);
  }
}

TEST_F(QuestPicksTest, AQuestHeldInAnotherRepeatableSlotIsNotPickedAgain) {
  QuestSlot& second = T().Game().Create<QuestSlot>("SecondRepeatSlot");
  // The slot and its id are appended to both lists together, because the two are matched by
  // position.
  Q().RepeatQuestPanel.push_back(&second);
  Q().NowReapeatQuestID.push_back(0);
  HoldRepeat(kCraft);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    second.QuestID = 0;
    Q().NowReapeatQuestID[0] = 0;  // a pick runs, slot 0 still holds its quest
    Q().GiveReapeatQuest();
    seen.insert(second.QuestID);
  }
  EXPECT_EQ(Repeat().QuestID, kCraft);
  EXPECT_FALSE(seen.contains(kCraft));
  // Level 1 offers eight quests, and the one held in slot 0 is left out, so seven remain.
  EXPECT_EQ(seen.size(), 7U);
}

TEST_F(QuestPicksTest, TheMainChainRunsToItsEndAndAReloadThenLeavesTheSlotEmpty) {
  OpenPanel();
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Main().QuestID, n);
    Main().Nowcount = Main().Maxcount;
    // Quest 2 takes 3 ores and quest 3 takes 2 wood. The other two quests take nothing, so the
    // wood given for them simply stays in the bag.
    Bag().AddtoInventory_Lobby(n == 2 ? kIronOre : kWood, 3);  // what the collect and gather ones take
    Q().CheckQuestCount();
    Q().ShowMainQuestDetail_Button(0);
    ASSERT_TRUE(T().Click("FinishButton"));
  }
  // The number moves on to 5 although no such quest exists, and the slot stays empty. Keeping 5
  // rather than going back to 0 is what stops a later opening from starting the chain again.
  EXPECT_EQ(Q().NowMainQuestID[0], 5);
  EXPECT_EQ(Main().QuestID, 0);
  EXPECT_FALSE(T().IsActive("MainQuestSlot0"));
  OpenPanel();
  EXPECT_EQ(Main().QuestID, 0) << "nothing follows the last main quest";

  Relaunch();
  EXPECT_EQ(Q().NowMainQuestID[0], 5);
  EXPECT_EQ(Main().QuestID, 0);
  OpenPanel();
  EXPECT_EQ(Main().QuestID, 0);
  EXPECT_FALSE(T().IsActive("MainQuestSlot0"));
}

// Only one repeatable row, from level 3.
class QuestLevelGateTest : public QuestPicksTest {
 protected:
  void SetUp() override {
    // The table text has to be complete before the base SetUp runs, since the scene is built from
    // it. Row 401 asks for level 3 at least.
    quests_ =
        "ID,Num,Mapnum1,Mapnum2,QuestType,MapInfo,QuestName,QuestSubname,QuestTitle,QuesType,TargetID1,TargetID2,"
        "MainMaxNum,TargetCount,MinLv,MaxLv,MinRequieCount1,MinRequieCount2,MinRequieCount3,MaxRequieCount1,"
        "MaxRequieCount2,MaxRequieCount3,RewardIDNum,Guildexp\n"
        "401,0,1001,1001,반복,없음,셋째 날,들판,들판,0,0,0,0,1,3,1400,0,0,0,1,0,0,2001,0\n"
        "1,1,1001,1001,메인,없음,[메인] 첫 사냥,들판,시작,0,0,0,1,2,0,0,0,0,0,2,0,0,2101,0\n";
    // The last five rows are never picked, so these fillers take those places and leave 401 as the
    // only candidate. They fit level 1, so the slot would not stay empty at the start if one of
    // them were offered.
    for (int i = 0; i < 5; ++i) {
      quests_ += std::to_string(900 + i) + "," + std::to_string(2 + i) +
                 ",1001,1001,반복,없음,끝,끝,끝,0,0,0,0,1,1,1400,0,0,0,1,0,0,2001,0\n";
    }
    QuestPicksTest::SetUp();
  }
};

TEST_F(QuestLevelGateTest, NoFittingRowLeavesTheSlotEmptyUntilALevelUpAndAReopening) {
  ASSERT_EQ(P().Lv, 1);
  OpenPanel();
  EXPECT_EQ(Repeat().QuestID, 0);
  EXPECT_FALSE(T().IsActive("RepeatQuestSlot0"));
  // Two level-ups bring the player from 1 to 3, the lowest level row 401 accepts. The pick itself
  // still waits for the panel to be opened.
  P().LvUp();
  P().LvUp();
  ASSERT_EQ(P().Lv, 3);
  EXPECT_EQ(Repeat().QuestID, 0) << "the level-up alone picks nothing";
  OpenPanel();
  EXPECT_EQ(Repeat().QuestID, 401);
  EXPECT_TRUE(T().IsActive("RepeatQuestSlot0"));

  // Finished, it is picked again 1.5 seconds later: it is in no slot then.
  Repeat().Nowcount = 1;
  Q().CheckQuestCount();
  Q().ShowQuestDetail_Button(0);
  Q().FinishQuestRepeat();
  EXPECT_EQ(Repeat().QuestID, 0);
  EXPECT_TRUE(Repeat().DoneQuest);
  // Opening the panel normally fills an empty slot, but DoneQuest holds this one back until its
  // delay is over.
  OpenPanel();
  EXPECT_EQ(Repeat().QuestID, 0) << "a finished slot waits";
  // The two steps lie on either side of the 1.5 seconds: nothing at 1.4, and the new pick by 1.6.
  // With one candidate the same quest comes back, counting from 0.
  T().AdvanceGame(1.4);
  EXPECT_EQ(Repeat().QuestID, 0);
  T().AdvanceGame(0.2);
  EXPECT_EQ(Repeat().QuestID, 401);
  EXPECT_FALSE(Repeat().DoneQuest);
  EXPECT_EQ(Repeat().Nowcount, 0);
}

}  // namespace
}  // namespace game::testing
