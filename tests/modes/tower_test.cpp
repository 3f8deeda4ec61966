// The challenge tower in the main scene on the embedded server: the floor in
// the "character" row, the 25-second floor clock on the game clock.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/locate_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "modes/tower/infinity_tower_system.h"
#include "player/item_book_info_slot.h"
#include "player/player.h"
#include "shell/localization_terms.h"
#include "tests/shell/shell_services_fixture.h"

namespace game::testing {
namespace {

constexpr float kTimedOut = InfinityTowerSystem::kTimeOutHp;
// Past a fight's end and its cool-down, with room for the clock's rounding.
constexpr double kReleased = NewBattleManager::kCoolDown + 0.1;

class TowerTest : public MainSceneTest {
 protected:
  void SetUp() override {
    Enter();
    T().Settle();
    StandOn(4001);
  }
  void StandOn(int map) {
    Player::Instance().NowLocate = map;
    LocateManager::Instance().LoadMap();
  }
  InfinityTowerSystem& Tower() { return InfinityTowerSystem::Instance(); }
  NewBattleManager& Battle() { return NewBattleManager::Instance(); }
  Monsterslot& Stone() { return *Battle().Monster[0]; }
  std::optional<std::int64_t> StoredFloor() { return backend::ReadInt(Row(), "DojunLevel"); }
  // Starts the floor against a tombstone whose blows hurt by the least there is.
  void StartHarmless() {
    ASSERT_FALSE(Battle().CantBattle);
    ASSERT_TRUE(T().Click("Bt_StartDojunTower"));
    ASSERT_TRUE(Battle().CantBattle);
    Stone().MonDD = 1;
    Stone().Mon_Skills.clear();
  }
  // Game time in tenths, watching for the time-out: its HP mark, or the
  // death it brings at a blow that lands in the same instant.
  bool TimedOutWithin(double seconds) {
    for (long i = 0; i < std::lround(seconds * 10); ++i) {
      const bool fighting = Battle().BattleState;
      T().AdvanceGame(0.1);
      if (Player::Instance().CurHp == kTimedOut) return true;
      if (fighting && !Battle().BattleState && Battle().isPlayerDie) return true;
    }
    return false;
  }
};

TEST_F(TowerTest, ANewAccountsFirstVisitReadsFloorOne) {
  EXPECT_EQ(Tower().INFITOWERLEVEL, 1);
  EXPECT_EQ(T().TextOf("DojunLevelText"), "1층");
  EXPECT_EQ(StoredFloor(), 1);
  ASSERT_TRUE(T().Click("Bt_StartDojunTower"));
  EXPECT_TRUE(Battle().CantBattle) << "no failure toast: the floor starts";
  EXPECT_EQ(Battle().Type, "도전의탑");
}

TEST_F(TowerTest, AKillWritesTheNextFloorTostsPaysAndLogs) {
  const core::Decimal money = Player::Instance().Money;
  StartHarmless();
  Stone().Mon_curhp = 1;  // the first blow at the fight's start kills it
  T().AdvanceGame(NewBattleManager::kStartDelay);
  EXPECT_TRUE(Stone().isDeath);
  EXPECT_EQ(StoredFloor(), 2);
  EXPECT_EQ(Tower().INFITOWERLEVEL, 2);
  EXPECT_EQ(T().TextOf("DojunLevelText"), "2층");
  EXPECT_EQ(T().Toast(), Player::Localization("SystemMassage/도전의탑") + "1" +
                             Player::Localization("SystemMassage/도전의탑보상지급"));
  EXPECT_EQ(Player::Instance().Money, money + core::Decimal(5000)) << "floor 1's package: 5,000 gold";
  EXPECT_EQ(Player::Instance().CurHp, Player::Instance().MaxHealth);
  EXPECT_FALSE(Tower().IsInvoking(InfinityTowerSystem::kTickTimer));
  T().Settle();
  const auto logs = T().Service().LogsOfAccount(kId);
  const auto tower = std::find_if(logs.begin(), logs.end(), [](const auto& l) { return l.log_type == "Dojun"; });
  ASSERT_NE(tower, logs.end());
  EXPECT_EQ(backend::ReadInt(tower->fields, "층번호"), 2);
}

TEST_F(TowerTest, TheFloorClockRunsOutTwentyFiveSecondsAfterTheFightStarts) {
  StartHarmless();
  T().AdvanceGame(NewBattleManager::kStartDelay);
  ASSERT_TRUE(Battle().BattleState);
  EXPECT_FALSE(TimedOutWithin(24.9));
  EXPECT_TRUE(TimedOutWithin(0.1)) << "at 25.0 s";
  EXPECT_EQ(Tower().InfiTimer, Tower().MaxTimer);
  T().AdvanceGame(2.0);  // the stone's next blow finds the player dead
  EXPECT_FALSE(Battle().BattleState);
  EXPECT_EQ(T().Toast(), "사망하였습니다.");
  EXPECT_EQ(StoredFloor(), 1) << "a lost floor stays";
}

TEST_F(TowerTest, ALostFloorStopsItsClockSoNoLaterFightIsTimedOut) {
  StartHarmless();
  Stone().MonDD = 1e9F;  // the first blow ends the player
  T().AdvanceGame(NewBattleManager::kStartDelay);
  ASSERT_TRUE(Battle().isPlayerDie);
  EXPECT_FALSE(Tower().IsInvoking(InfinityTowerSystem::kTickTimer));
  T().AdvanceGame(kReleased);
  // Again at once: a full 25 seconds.
  StartHarmless();
  T().AdvanceGame(NewBattleManager::kStartDelay + 10);
  Stone().MonDD = 1e9F;  // its next blow, 10 s into the floor, ends the player
  for (int i = 0; i < 100 && Battle().BattleState; ++i) T().AdvanceGame(0.1);
  ASSERT_TRUE(Battle().isPlayerDie);
  T().AdvanceGame(kReleased);
  // A field fight after the tower death is left alone.
  StandOn(1001);
  ASSERT_TRUE(Battle().SpawnMonster_Field());
  EXPECT_FALSE(TimedOutWithin(30));
}

TEST_F(TowerTest, ARestartAfterADeathGetsTheFullTime) {
  StartHarmless();
  Stone().MonDD = 1e9F;
  T().AdvanceGame(NewBattleManager::kStartDelay + kReleased);
  StartHarmless();
  T().AdvanceGame(NewBattleManager::kStartDelay);
  EXPECT_FALSE(TimedOutWithin(24.9));
  EXPECT_TRUE(TimedOutWithin(0.1));
}

TEST_F(TowerTest, AFailedFloorWritePaysNothingAndStopsTheClock) {
  const core::Decimal money = Player::Instance().Money;
  StartHarmless();
  Stone().Mon_curhp = 1;
  Faulty().Inject("Update", backend::Fault::Fail("503"));
  T().AdvanceGame(NewBattleManager::kStartDelay);
  ASSERT_TRUE(Stone().isDeath);
  EXPECT_EQ(StoredFloor(), 1);
  EXPECT_EQ(Tower().INFITOWERLEVEL, 1);
  EXPECT_EQ(Player::Instance().Money, money);
  T().Settle();
  for (const auto& log : T().Service().LogsOfAccount(kId)) EXPECT_NE(log.log_type, "Dojun");
  T().AdvanceGame(kReleased);
  StandOn(1001);
  ASSERT_TRUE(Battle().SpawnMonster_Field());
  EXPECT_FALSE(TimedOutWithin(30));
}

TEST_F(TowerTest, TheTwoHundredthFloorClearedLeavesNothingToClimb) {
  WriteRow(backend::Param().Add("DojunLevel", 200));
  Tower().GetLevel();
  ASSERT_EQ(T().TextOf("DojunLevelText"), "200층");
  StartHarmless();
  Stone().Mon_curhp = 1;
  T().AdvanceGame(NewBattleManager::kStartDelay + kReleased);
  EXPECT_EQ(StoredFloor(), 201);
  ASSERT_TRUE(T().Click("Bt_StartDojunTower"));
  EXPECT_EQ(T().Toast(), "준비중 입니다.");
  EXPECT_FALSE(Battle().CantBattle);
}

TEST_F(TowerTest, AnUnreadFloorRefusesTheStartUntilItIsRead) {
  Faulty().Inject("GetPublicRows", backend::Fault::Fail("503"));
  Tower().GetLevel();
  EXPECT_EQ(Tower().INFITOWERLEVEL, 0);
  ASSERT_TRUE(T().Click("Bt_StartDojunTower"));
  EXPECT_EQ(T().Toast(), InfinityTowerSystem::kNotLoaded);
  EXPECT_FALSE(Battle().CantBattle);
  Tower().GetLevel();
  EXPECT_EQ(Tower().INFITOWERLEVEL, 1);
}

TEST_F(TowerTest, TheRewardViewListsTheFloorsPackage) {
  ASSERT_TRUE(T().Click("Bt_ShowDojunReward"));
  EXPECT_EQ(T().TextOf("DojunRewardTitle"), "도전의 탑 1층 보상");
  EXPECT_EQ(Tower().ItemListID, (std::vector<int>{10001, 10000}));
  EXPECT_EQ(Tower().ItemListIDHowmany, (std::vector<int>{5000, 2000}));
  EXPECT_TRUE(Tower().Pack_Itempanels[1]->Tile->ActiveSelf());
  EXPECT_FALSE(Tower().Pack_Itempanels[2]->Tile->ActiveSelf());
  ASSERT_TRUE(T().Click("Bt_DojunToolTip"));
  EXPECT_EQ(T().Toast(), InfinityTowerSystem::kToolTip);
}

}  // namespace
}  // namespace game::testing
