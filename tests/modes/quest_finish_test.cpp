// Finishing quests from their detail panel: the single and the doubled
// reward, the fire checks, the re-roll, the items a finish takes and the
// travel to the quest's map.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "social/guild_exp.h"
#include "tests/modes/quest_scene.h"

namespace game::testing {
namespace {

using namespace quest_fixture;

class QuestFinishTest : public QuestSceneTest {
 protected:
  void SetUp() override {
    QuestSceneTest::SetUp();
    // Set after the base SetUp, which brings up the game that owns this service. The hook only
    // records here, so the vector shows both how often guild experience was paid and how much each
    // time.
    T().Game().Service<GuildExp>().EarnGuildExp = [this](int amount) { guild.push_back(amount); };
  }
  // A repeatable quest at its target, its detail open.
  void ClearRepeat(int id) {
    HoldRepeat(id);
    Repeat().Nowcount = Repeat().Maxcount;
    // The count above was written directly, past the progress hooks, so it has to be checked
    // before the detail opens; the panel can then show the quest as finished.
    Q().CheckQuestCount();
    Q().ShowQuestDetail_Button(0);
  }
  // SetFire takes a change and not a total, so the helper passes the difference: with 20 held and
  // 50 wanted it adds 30, and with 80 held it passes -30.
  void GiveFire(int amount) { P().SetFire(amount - static_cast<int>(P().GetFire().ToInt64())); }
  int Fire() { return static_cast<int>(P().GetFire().ToInt64()); }
  // A reward large enough to raise JobID need not leave EXP above its old value, so either rise
  // counts.
  bool ExpRose() { return P().EXP > exp_ || P().JobID > job_; }
  void Remember() {
    gold_ = P().GetMoney();
    exp_ = P().EXP;
    job_ = P().JobID;
  }
  core::Decimal GoldGained() { return P().GetMoney() - gold_; }
  // An absent or empty tile text counts as 0. Any other text has to start with digits, since
  // std::stoi throws otherwise.
  int Tile(int j) {
    const auto text = T().TextOf("QuestRewardCount" + std::to_string(j));
    return text && !text->empty() ? std::stoi(*text) : 0;
  }

  std::vector<int> guild;
  core::Decimal gold_;
  core::Decimal exp_;
  int job_ = 0;
};

TEST_F(QuestFinishTest, TheSingleRewardPaysThePackageWithTheSlotBonusAndPicksAgainLater) {
  ClearRepeat(kHunt);
  EXPECT_EQ(T().TextOf("FinishButton"), "완료");
  // Package 2001: experience 200 and gold 1000, each with the slot's bonus.
  EXPECT_EQ(Tile(0), 200 + Repeat().ExtraExp2);
  EXPECT_EQ(Tile(1), 1000 + Repeat().ExtraMoney2);
  EXPECT_FALSE(T().IsActive("QuestRewardTile2"));
  Remember();
  // This tap pays nothing yet. It opens the choice between the single reward and the doubled one
  // for 50 fire, and the payment comes with the next tap.
  ASSERT_TRUE(T().Click("FinishButton"));
  ASSERT_TRUE(T().IsActive("FireSkipPanel"));
  EXPECT_EQ(T().TextOf("SkipFireText"), "50");
  ASSERT_TRUE(T().Click("Bt_FinishQuestRepeat"));

  EXPECT_EQ(GoldGained(), core::Decimal(1000 + Repeat().ExtraMoney2));
  EXPECT_TRUE(ExpRose());
  EXPECT_EQ(guild, std::vector<int>{5});
  EXPECT_EQ(Toast(), "퀘스트를 완료 하셨습니다");
  // The slot is emptied at once, but DoneQuest keeps it waiting until kRepickDelay has passed.
  // Only then does it hold a new quest with the mark cleared.
  EXPECT_EQ(Repeat().QuestID, 0);
  EXPECT_TRUE(Repeat().DoneQuest);
  EXPECT_FALSE(T().IsActive("QuestDetailPanel"));
  T().AdvanceGame(QuestManager::kRepickDelay);
  EXPECT_NE(Repeat().QuestID, 0);
  EXPECT_FALSE(Repeat().DoneQuest);
}

TEST_F(QuestFinishTest, TheDoubleRewardForExactlyFiftyFireDoublesGoldExperienceAndItems) {
  ClearRepeat(kGather);  // package 2002: gold 500 and 2 iron ore, no experience row
  // ClearRepeat sets the count without putting anything in the bag, so the wood the finish hands
  // in is added here.
  Bag().AddtoInventory_Lobby(kWood, 2);
  EXPECT_EQ(Tile(0), 500 + Repeat().ExtraMoney2) << "the gold tile carries the slot's bonus";
  EXPECT_EQ(Tile(1), 2);
  GiveFire(50);
  Remember();
  ASSERT_TRUE(T().Click("FinishButton"));
  ASSERT_TRUE(T().Click("Bt_PressYesToDouble"));
  EXPECT_EQ(Fire(), 0);
  // The slot's bonus is doubled together with the package: a bonus of 40 would give 2 * (500 + 40)
  // = 1080. The ore doubles in the same way, from 2 to 4.
  EXPECT_EQ(GoldGained(), core::Decimal(2 * (500 + Repeat().ExtraMoney2)));
  EXPECT_EQ(P().EXP, exp_) << "no experience row, no experience";
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre), 4);
  EXPECT_EQ(Bag().isCheckHaveItem_find(kWood), 0) << "the gathered wood is handed in";
  EXPECT_FALSE(T().IsActive("FireSkipPanel"));
  EXPECT_EQ(Repeat().QuestID, 0);
}

TEST_F(QuestFinishTest, TheDoubleRewardPaysAQuestNotYetClear) {
  HoldRepeat(kHunt);
  Q().ShowQuestDetail_Button(0);
  EXPECT_EQ(T().TextOf("FinishButton"), "진행중");
  // An unfinished quest can't be completed with the normal button, so the fast clear button is the
  // way to the panel. The price is the same 50, which leaves 10 of the 60 fire.
  EXPECT_FALSE(Q().FinishButton->Interactable());
  GiveFire(60);
  ASSERT_TRUE(T().Click("FastClearButton"));
  ASSERT_TRUE(T().Click("Bt_PressYesToDouble"));
  EXPECT_EQ(Fire(), 10);
  EXPECT_EQ(Repeat().QuestID, 0);
  EXPECT_TRUE(Repeat().DoneQuest);
}

TEST_F(QuestFinishTest, TooLittleFireChangesNothing) {
  const struct {
    const char* name;
    const char* button;
    int fire;
  } cases[] = {{"double", "Bt_PressYesToDouble", 49}, {"reset", "Bt_PressYesToReset", 99}};
  // Both amounts are one short of the price, 49 of 50 and 99 of 100, to pin the exact limit.
  // Money, quest and count must all stay as they were, so the price has to be checked before
  // anything is paid or drawn.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRepeat(kHunt);
    GiveFire(c.fire);
    Remember();
    // Both panels are shown directly so that either button can be tapped without going through the
    // steps that normally open them. They are hidden again below, so the next case starts from the
    // same state.
    Q().FireSkipPanel->SetActive(true);
    Q().ResetQuestPanel->SetActive(true);
    ASSERT_TRUE(T().Click(c.button));
    EXPECT_EQ(Toast(), "불꽃이 부족합니다");
    EXPECT_EQ(Fire(), c.fire);
    EXPECT_EQ(P().GetMoney(), gold_);
    EXPECT_EQ(Repeat().QuestID, kHunt);
    EXPECT_EQ(Repeat().Nowcount, 3);
    Q().FireSkipPanel->SetActive(false);
    Q().ResetQuestPanel->SetActive(false);
  }
}

TEST_F(QuestFinishTest, TheResetDrawsAgainForFire) {
  HoldRepeat(kCollect);
  Bag().AddtoInventory_Lobby(kIronOre, 2);
  // Four is neither of the counts a new draw can start with, 0 or the 2 ores in the bag, so an old
  // count carried over would be noticed.
  Repeat().Nowcount = 4;
  GiveFire(Q().RequireFireAmmount);
  ASSERT_TRUE(T().Click("Bt_OpenQuestPanel"));
  ASSERT_TRUE(T().Click("Bt_OpenResetQuest"));
  ASSERT_TRUE(T().Click("Bt_PressYesToReset"));
  EXPECT_EQ(Toast(), "퀘스트 모두 리셋");
  EXPECT_EQ(Fire(), 0);
  EXPECT_FALSE(T().IsActive("ResetQuestPanel"));
  EXPECT_NE(Repeat().QuestID, 0);
  EXPECT_FALSE(Repeat().DoneQuest);
  // A new draw counts from 0; a collect quest counts the bag at once.
  EXPECT_EQ(Repeat().Nowcount, Repeat().QuestID == kCollect ? 2 : 0);
  // The flag is raised by hand, so that finding 0 after the delay proves it was cleared and not
  // merely never set.
  Q().Reapeat_AllFinish_Ani->SetInteger("Isfinishall", 1);
  T().AdvanceGame(QuestManager::kFalseAnimationDelay);
  EXPECT_EQ(Q().Reapeat_AllFinish_Ani->GetInteger("Isfinishall"), 0);
}

TEST_F(QuestFinishTest, AMainQuestOfAGatherOrCollectKindTakesItsItemsWhateverTheRepeatableHolds) {
  // Quest 2 takes 3 of the 5 ores and quest 3 takes 2 of the 5 wood, while quest 1 is a hunt and
  // leaves the bag alone.
  const struct {
    int main;
    int item;
    int heldAfter;
  } cases[] = {{2, kIronOre, 5 - 3}, {3, kWood, 5 - 2}, {1, kIronOre, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.main);
    Bag().ResetInventory();
    Bag().AddtoInventory_Lobby(c.item, 5);
    // A craft quest takes nothing from the bag, so any item that goes missing is taken because of
    // the main quest's own kind.
    HoldRepeat(kCraft);
    HoldMain(c.main, 10);
    Q().CheckQuestCount();
    Q().ShowMainQuestDetail_Button(0);
    ASSERT_TRUE(T().Click("FinishButton"));
    EXPECT_EQ(Bag().isCheckHaveItem_find(c.item), c.heldAfter);
    EXPECT_EQ(Q().NowMainQuestID[0], c.main + 1);
    EXPECT_EQ(Main().QuestID, c.main + 1);
    EXPECT_EQ(Main().Nowcount, 0);
    EXPECT_EQ(T().TextOf("MainQuestName0"), Main().QuestNameStr);
  }
  EXPECT_TRUE(guild.empty()) << "a main quest pays no guild experience";
}

TEST_F(QuestFinishTest, AFinishTakesOnlyWhatTheBagStillHoldsOfItsTarget) {
  ClearRepeat(kCollect);  // 5 iron ore
  // The two lists run in parallel, item ids and stack sizes. Only 3 of the 5 ores are left, so the
  // finish takes those 3, their cell disappears and the wood stays untouched.
  Bag().SetInven({kIronOre, kWood}, {3, 4});  // three sold after the count
  GiveFire(50);
  Remember();
  Q().PressYesToDouble();
  EXPECT_EQ(Bag().GetInvenList(), std::vector<int>{kWood});
  EXPECT_EQ(Bag().GetInvenStackList(), std::vector<int>{4});
  EXPECT_GT(GoldGained(), core::Decimal(0)) << "the finish goes on";
}

TEST_F(QuestFinishTest, ASecondPressWhileTheNextPickWaitsDoesNothing) {
  ClearRepeat(kHunt);
  // 100 fire would pay for two doubled rewards, so the presses below are refused because the slot
  // is empty and not for lack of fire.
  GiveFire(100);
  Q().FinishQuestRepeat();
  Remember();
  ClearToast();
  // The handlers are called directly since the panel is already closed. Each must notice the empty
  // slot by itself: no toast, no cost, and still the single guild payment of 5.
  Q().ButtonShowFinishPanel();
  Q().FinishQuestRepeat();
  Q().PressYesToDouble();
  EXPECT_EQ(Fire(), 100);
  EXPECT_EQ(P().GetMoney(), gold_);
  EXPECT_EQ(Toast(), std::nullopt);
  EXPECT_FALSE(T().IsActive("FireSkipPanel"));
  EXPECT_EQ(guild, std::vector<int>{5});
}

TEST_F(QuestFinishTest, TheTravelButtonGoesToTheQuestsMapOrSaysItCannot) {
  HoldRepeat(kCollect);  // no map
  ASSERT_TRUE(T().Click("Bt_OpenQuestPanel"));
  ASSERT_TRUE(T().Click("Bt_RepeatQuestDetail0"));
  ASSERT_TRUE(T().Click("Bt_GoQuestMap"));
  EXPECT_EQ(Toast(), "빠른 이동이 지원이 되지않는 퀘스트 입니다");
  EXPECT_TRUE(T().IsActive("QuestDetailPanel"));

  HoldRepeat(kHunt);
  Q().ShowQuestDetail_Button(0);
  ASSERT_TRUE(T().Click("Bt_GoQuestMap"));
  EXPECT_EQ(Toast(), "퀘스트 지역으로 이동합니다.");
  EXPECT_FALSE(T().IsActive("QuestPanel"));
  EXPECT_FALSE(T().IsActive("QuestDetailPanel"));
  // The move isn't immediate, so game time has to pass before the player's location becomes the
  // hunt's map.
  T().AdvanceGame(1.4);
  EXPECT_EQ(P().NowLocate, 1001);
}

}  // namespace
}  // namespace game::testing
