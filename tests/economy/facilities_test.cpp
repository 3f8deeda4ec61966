// The training ground, the mine, dismantling and the kitchen, played through
// their panels' buttons in the main scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/cook_buff.h"
#include "economy/town/cook_content.h"
#include "economy/town/spawn_destroy_manager.h"
#include "economy/town/steon_content.h"
#include "economy/town/training_content.h"
#include "tests/economy/village_scene.h"

namespace game {
namespace {

constexpr int kIronOre = 1002;
constexpr int kScroll = 40301;  // summons the goblin lord (500 exp), 2 stones each
constexpr int kStone = 1013;

// Drives the panels by button name in the main scene inherited from VillageSceneTest and reads
// their texts back. State is set directly on the player, village and bag before the tap that makes
// a panel read it.
class FacilitiesTest : public testing::VillageSceneTest {
 protected:
  void OpenVillage() { T().Open("VillagePanel"); }
  // ASSERT_TRUE leaves just this helper when the button can't be clicked; the test fails but goes
  // on with its next line.
  void Tap(std::string_view name) { ASSERT_TRUE(T().Click(name)) << name; }
  std::string Text(std::string_view name) { return T().TextOf(name).value_or("<none>"); }
};

// ---- Training ground ---------------------------------------------------------------

TEST_F(FacilitiesTest, TrainingShowsTheRateAndPaysWhatTheRefreshComputed) {
  // With 10,000 as the bar, percentages turn into whole points: 2.90% an hour for 3 hours is
  // 8.70%, and 870 points are paid below.
  P().MaxExp = core::Decimal(10000);
  P().EXP = core::Decimal(0);
  StartedHoursAgo(0, 3);
  OpenVillage();
  Tap("Bt_OpenTraining");
  EXPECT_EQ(Text("TrainingLvText"), "Lv.1");
  EXPECT_EQ(Text("TrainingExpPerHour"), "시간당 경험치:2.90%");
  EXPECT_EQ(Text("TrainingNowExp"), "8.70%(3시간 / 6시간)");
  Tap("Bt_TakeExp");
  EXPECT_EQ(P().EXP, core::Decimal(870));
  // Collecting restarts the clock, so the same hours can't be paid twice.
  EXPECT_EQ(Village().VillageStartTime[0], P().GetServerTime().ToString());
  EXPECT_EQ(Text("TrainingNowExp"), "0.00%(0시간 / 6시간)");
}

// Ten hours count as six: 39.00% of 10,000 is 3900 points. At player level 1100 the panel still
// shows 39.00% but 390 are paid, so the tenth is applied to the payout and not to the text.
TEST_F(FacilitiesTest, TrainingCapsAtSixHoursAndPaysATenthFromLevel1100) {
  struct Case {
    int player_level;
    int paid;
  };
  for (const Case c : {Case{1, 3900}, Case{1100, 390}}) {
    SCOPED_TRACE(c.player_level);
    P().MaxExp = core::Decimal(10000);
    // The payout is compared as an absolute value, so what the previous case paid has to be
    // cleared first.
    P().EXP = core::Decimal(0);
    P().Lv = c.player_level;
    Village().VillageLevel[0] = 10;
    StartedHoursAgo(0, 10);
    // The refresh has to come before TakeExp, which pays the amount the refresh worked out from
    // the level and hours set above.
    TrainingContent::Instance().RefreshExp();
    EXPECT_EQ(Text("TrainingNowExp"), "39.00%(6시간 / 6시간)");
    TrainingContent::Instance().TakeExp();
    EXPECT_EQ(P().EXP, core::Decimal(c.paid));
  }
}

TEST_F(FacilitiesTest, AtTheLevelCapTrainingRefusesAndKeepsTheHours) {
  P().Lv = Player::kMaxLevel;
  StartedHoursAgo(0, 3);
  // A refusal must leave the start time untouched; resetting it would cost the player the three
  // hours already gathered.
  const std::string start = Village().VillageStartTime[0];
  OpenVillage();
  Tap("Bt_OpenTraining");
  Tap("Bt_TakeExp");
  EXPECT_EQ(Toast(), "경험치 획득이 불가능합니다.");
  EXPECT_EQ(Village().VillageStartTime[0], start);
}

// ---- Mine ------------------------------------------------------------------------------

TEST_F(FacilitiesTest, TheMineYieldsLevelTimesRateTimesWholeHours) {
  struct Case {
    int level;
    double hours;
    std::string line;
    int ore;
  };
  // Yield is level x 2 x whole hours: 3 x 2 x 4 = 24, and 2 x 2 x 6 = 24 once nine hours are cut
  // to six. 0.9 hours rounds down to none.
  const Case cases[] = {
      {3, 4, "X 24개 획득 가능", 24},
      {1, 0.9, "획득 불가", 0},
      {2, 9, "X 24개 획득 가능", 24},  // six hours at most
  };
  OpenVillage();
  Tap("Bt_OpenMine");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Ore from earlier cases stays in the bag, so each case compares the gain and not the total.
    const int before = Bag().isCheckHaveItem_find(kIronOre);
    Village().VillageLevel[1] = c.level;
    StartedHoursAgo(1, c.hours);
    Tap("MineTile0");  // iron ore, 2 an hour and level
    EXPECT_EQ(Text("MineYieldText"), c.line);
    Tap("Bt_TakeOre");
    EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre) - before, c.ore);
    // Holds for the 0.9 hour case too: taking nothing still restarts the clock, and the started
    // hour is dropped.
    EXPECT_EQ(Village().VillageStartTime[1], P().GetServerTime().ToString());
    EXPECT_EQ(Text("MineYieldText"), "획득 불가");  // the selection is cleared
  }
}

TEST_F(FacilitiesTest, TheMineRefusesWithoutASelectionOrRoom) {
  StartedHoursAgo(1, 4);
  const std::string start = Village().VillageStartTime[1];
  OpenVillage();
  Tap("Bt_OpenMine");
  Tap("Bt_TakeOre");
  EXPECT_EQ(Toast(), "광물을 선택해주세요.");
  // A bag without room for a new entry of ore.
  while (Bag().GetInvenCount() < Bag().MaxInventoryNum) Bag().AddtoInventory(30000, 1);
  // Taken after the bag is filled, so the comparison below shows that the refused ore left no
  // entry behind.
  const auto held = Bag().GetInvenList();
  Tap("MineTile0");
  Tap("Bt_TakeOre");
  EXPECT_EQ(Toast(), Player::Localization("SystemMassage/가방칸포화"));
  EXPECT_EQ(Bag().GetInvenList(), held);
  EXPECT_EQ(Village().VillageStartTime[1], start);  // the hours go on counting
}

// ---- Dismantling -------------------------------------------------------------------------

TEST_F(FacilitiesTest, DismantlingAStackPaysAShareOfTheMonstersExperienceAndStones) {
  struct Case {
    int level;
    std::string line;
  };
  // The share is 3% a level: 20 scrolls x 500 x 3% = 300, and at level 10, 30% gives 3,000. The
  // stones do not follow the level: 20 x 2 = 40 in both cases.
  const Case cases[] = {{1, "[소환서: 고블린 군주 Exp(3%)] 300"}, {10, "[소환서: 고블린 군주 Exp(30%)] 3,000"}};
  OpenVillage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Village().VillageLevel[2] = c.level;
    Bag().AddtoInventory_Lobby(kScroll, 20);
    const int stones = Bag().isCheckHaveItem_find(kStone);
    const int level_before = P().Lv;
    P().EXP = core::Decimal(0);
    Tap("Bt_OpenDismantle");
    EXPECT_TRUE(T().IsActive("DismantleLine0"));
    // Twenty scrolls in one stack take one line, not twenty. In the second case this also shows
    // that the first stack's line is gone.
    EXPECT_FALSE(T().IsActive("DismantleLine1"));
    Tap("DismantleLine0");
    EXPECT_EQ(Text("DismantleResultText"), c.line);
    EXPECT_EQ(Text("DismantleResultNumber"), "40");
    Tap("Bt_StartDestroy");
    EXPECT_EQ(Toast(), "소환서 분해 완료");
    EXPECT_EQ(Bag().isCheckHaveItem_find(kScroll), 0);
    EXPECT_EQ(Bag().isCheckHaveItem_find(kStone) - stones, 40);
    // The experience may be used up by a level-up and leave EXP at zero, so a higher level counts
    // as paid as well.
    EXPECT_TRUE(P().EXP > core::Decimal(0) || P().Lv > level_before);
    EXPECT_EQ(Text("DismantleResultText"), "");
  }
}

TEST_F(FacilitiesTest, AnItemThatPaysNothingCannotBeDismantled) {
  Bag().AddtoInventory_Lobby(kIronOre, 3);
  OpenVillage();
  Tap("Bt_OpenDismantle");
  EXPECT_FALSE(T().IsActive("DismantleLine0"));  // only summoning scrolls are listed
  // The list offers no ore to tap, so the refusal is reached by calling the manager directly.
  // Starting afterwards must find nothing chosen and leave the 3 ore alone.
  SpawnDestroyManager::Instance().ShowItemResult(kIronOre, 3);
  EXPECT_EQ(Toast(), "분해가 불가능한 소환서 입니다.");
  Tap("Bt_StartDestroy");
  EXPECT_EQ(Bag().isCheckHaveItem_find(kIronOre), 3);
}

TEST_F(FacilitiesTest, OfTwoStacksOfOneScrollOnlyThePickedOneGoes) {
  // The id and its count go into two parallel lists, so the two calls belong together and in this
  // order. Appending this way gives two separate entries of one scroll.
  Bag().AddtoInven(kScroll);
  Bag().AddtoInvenStack(5);
  Bag().AddtoInven(kIronOre);
  Bag().AddtoInvenStack(1);
  Bag().AddtoInven(kScroll);
  Bag().AddtoInvenStack(7);
  OpenVillage();
  Tap("Bt_OpenDismantle");
  Tap("DismantleLine1");
  EXPECT_EQ(Text("DismantleResultNumber"), "14");
  Tap("Bt_StartDestroy");
  EXPECT_EQ(Bag().GetInvenList(), (std::vector<int>{kScroll, kIronOre, kStone}));
  EXPECT_EQ(Bag().GetInvenStackList(), (std::vector<int>{5, 1, 14}));
}

// ---- Kitchen ------------------------------------------------------------------------------

TEST_F(FacilitiesTest, EachFoodAtKitchenLevelFour) {
  struct Case {
    int type;
    std::string line;
    float value;
  };
  // The stored value is not in one unit. Types 3, 4 and 7 keep percent as a whole number (4),
  // while 5, 6 and 8 keep a fraction (0.04 for 4%, 1.6 for 160%).
  const Case cases[] = {
      {1, "공격력/마법력 40증가\n", 40},   {2, "체력 2,000증가\n", 2000},  {3, "공격속도 4%증가\n", 4},
      {4, "치명타확률 4%증가\n", 4},      {5, "치명타피해 4%증가\n", 0.04F}, {6, "방어력관통 4%증가\n", 0.04F},
      {7, "회피 4%증가\n", 4},            {8, "상태이상피해 160%증가\n", 1.6F},
  };
  Village().VillageLevel[5] = 4;
  OpenVillage();
  Tap("Bt_OpenKitchen");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    P().Money = core::Decimal(CookContent::kMealPrice);
    // Buttons count from 0 and food types from 1, so type 1 is Food0 and is stored in
    // CookValue[1].
    Tap("Food" + std::to_string(c.type - 1));
    EXPECT_EQ(Text("KitchenBonusText"), c.line);
    Tap("Bt_Eat");
    const auto& buff = T().Game().Service<CookBuff>().CookValue;
    // CookValue is not cleared between cases, so the zeros prove that a new meal replaces the
    // previous one instead of adding to it.
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(buff[static_cast<std::size_t>(i)], i == c.type ? c.value : 0) << i;
    EXPECT_EQ(P().GetMoney(), core::Decimal(0));
  }
}

TEST_F(FacilitiesTest, TheKitchenRefusesWithoutSelectionOrGold) {
  OpenVillage();
  Tap("Bt_OpenKitchen");
  auto& buff = T().Game().Service<CookBuff>().CookValue;
  Tap("Food0");
  // One gold short of the price, the closest amount that must still be refused.
  P().Money = core::Decimal(CookContent::kMealPrice - 1);
  Tap("Bt_Eat");
  EXPECT_EQ(Toast(), "골드가 부족합니다");
  EXPECT_FLOAT_EQ(buff[1], 0);
  // The selection cleared (the panel opened again): nothing named, nothing charged.
  P().Money = core::Decimal(CookContent::kMealPrice);
  CookContent::Instance().RefreshPanel();
  Tap("Bt_Eat");
  EXPECT_EQ(Toast(), "음식을 선택해주세요.");
  EXPECT_EQ(P().GetMoney(), core::Decimal(CookContent::kMealPrice));
  EXPECT_FLOAT_EQ(buff[1], 0);
}

TEST_F(FacilitiesTest, TheBuffEndsWithTheMainScene) {
  T().Game().Service<CookBuff>().CookValue[2] = 500;
  Relaunch();
  // The service is looked up again after the relaunch; a reference taken before it might no longer
  // refer to the running game's buff.
  EXPECT_FLOAT_EQ(T().Game().Service<CookBuff>().CookValue[2], 0);
}

}  // namespace
}  // namespace game
