// The older single-monster loop: a start needs its monster row, the fight
// ends when the monster falls below 1 HP and pays the dungeon kill, and the
// dungeon clear grants the clear item its row names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/gathering.h"
#include "combat/single_battle.h"
#include "tests/combat/effects_harness.h"

namespace game::testing {
namespace {

TEST(SingleBattle, AStartWithoutItsMonsterRowIsRefusedBeforeAnythingIsPaidOrSet) {
  EffectsHarness e;
  e.H().StandOn(kTargetCave);
  e.H().Bag().AddtoInventory_Lobby(1005, 1);
  SingleBattle& loop = SingleBattle::Instance();
  ASSERT_EQ(loop.DungeonMonsterId(), 0) << "a floor below its count takes entry 0 of a fresh list";
  EXPECT_FALSE(loop.DungeonSetting(true));
  loop.DungeonSetting_NEW(true);
  loop.CheckStartAutoDungeon();
  EXPECT_EQ(e.H().Bag().isCheckHaveItem_find(1005), 1);
  EXPECT_FALSE(e.H().BM().isdungeonFight);
  EXPECT_FALSE(e.H().BM().isFight);
  EXPECT_FALSE(e.Battle().CantBattle) << "the battle controller is not left locked";
  EXPECT_FALSE(e.Battle().BattleState);
}

TEST(SingleBattle, TheFightEndsWhenTheMonsterFallsBelowOneHpAndTheClearPaysItsItem) {
  EffectsHarness e;
  e.H().Stats().Hit = 100;
  e.H().ApplyStats();
  e.H().StandOn(kTargetCave);
  e.H().Bag().AddtoInventory_Lobby(1005, 1);
  e.H().BM().DungeonID = 1;  // clear item 1001 x2, no clear experience
  SingleBattle& loop = SingleBattle::Instance();
  loop.NowDungeonMon = kTree;  // 100 HP, never hits back
  loop.NowDungeonMonPerFloor = 1;
  ASSERT_TRUE(loop.DungeonSetting(true));
  EXPECT_EQ(e.H().Bag().isCheckHaveItem_find(1005), 0) << "the entry cost is paid";
  EXPECT_TRUE(e.H().BM().isdungeonFight);
  BattleGathering& target = BattleGathering::Instance();
  EXPECT_FLOAT_EQ(target.Mon_maxhp, 100);
  e.H().Step(1.5);
  EXPECT_TRUE(e.H().BM().isSkillon);
  EXPECT_LT(target.Mon_curhp, 100);
  e.H().Step(8);
  EXPECT_FLOAT_EQ(target.Mon_curhp, 0);
  EXPECT_FALSE(e.H().BM().isFight);
  EXPECT_FALSE(loop.IsInvoking(SingleBattle::kPlayerTurn));
  EXPECT_EQ(loop.NowDungeonMonPerFloor, 2);
  EXPECT_EQ(e.H().Bag().isCheckHaveItem_find(kLeather), 1) << "the kill's drops";
  EXPECT_EQ(e.H().Bag().isCheckHaveItem_find(1001), 2) << "the clear item of the row";
  EXPECT_FALSE(e.H().BM().isdungeonFight);
  ASSERT_TRUE(e.H().T().Toast().has_value());
  EXPECT_EQ(*e.H().T().Toast(), "던전을 클리어 하셨습니다!\n경험치 0획득\n" +
                                    Inventory::ChangeItemNameColor("강화석", 1) + " 획득");
}

TEST(DungeonClear, TheClearItemFollowsItsOwnCellNotTheExperience) {
  EffectsHarness e;
  e.H().BM().DungeonID = 2;  // experience 5, no clear item
  e.H().BM().EarnTotalReward_Dungeon();
  EXPECT_EQ(e.H().T().Toast(), "던전을 클리어 하셨습니다!\n경험치 5획득");
  EXPECT_FALSE(e.H().BM().DungeonTotalRewardPanel->ActiveSelf());
  EXPECT_EQ(e.H().Bag().isCheckHaveItem_find(0), 0);
}

}  // namespace
}  // namespace game::testing
