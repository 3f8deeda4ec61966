// The hunt through the real main scene and the shipped tables: the start-up
// draws the current map, the world map sends the player to a field, and the
// hunting button starts a fight that pays.
#include <gtest/gtest.h>

#include "combat/locate_manager.h"
#include "combat/new_battle_manager.h"
#include "player/player.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

class MainSceneHunt : public TestGameTest {
 protected:
  void SetUp() override {
    T().CreateAccount("hunter01", "pw1234", "사냥꾼");
    ReachMainScene(T(), "hunter01", "pw1234");
    ASSERT_EQ(T().Scene(), kMainScene);
  }
};

TEST_F(MainSceneHunt, TheStartShowsTheTownAndAFieldFightPays) {
  EXPECT_EQ(Player::Instance().NowLocate, Player::kTownMap);
  EXPECT_EQ(T().TextOf("LocateText"), "마을");
  EXPECT_TRUE(T().IsActive("MapButtons0"));
  EXPECT_EQ(T().TextOf("MonLevelText"), "1");

  ASSERT_TRUE(T().Click("Bt_OpenMap"));
  ASSERT_TRUE(T().Click("Region_0"));
  ASSERT_TRUE(T().Click("Map_1001"));
  EXPECT_EQ(T().Toast(), "로컬 자동 저장중...");
  T().AdvanceGame(1.4);
  EXPECT_EQ(Player::Instance().NowLocate, 1001);
  EXPECT_EQ(T().TextOf("LocateText"), "초보자 들판");
  EXPECT_TRUE(T().IsActive("Bt_Hunt"));
  EXPECT_FALSE(NewBattleManager::Instance().NowMapMonster.empty());

  const core::Decimal before = Player::Instance().EXP;
  const int row = Player::Instance().JobID;
  ASSERT_TRUE(T().Click("Bt_Hunt"));
  EXPECT_TRUE(NewBattleManager::Instance().CantBattle);
  for (int i = 0; i < 600 && NewBattleManager::Instance().CantBattle; ++i) T().AdvanceGame(0.5);
  EXPECT_FALSE(NewBattleManager::Instance().CantBattle) << "the fight ended and cooled down";
  const Player& p = Player::Instance();
  EXPECT_TRUE(p.EXP > before || p.JobID > row) << "the kill paid experience";
  EXPECT_LE(p.CurHp, p.MaxHealth);
}

}  // namespace
}  // namespace game::testing
