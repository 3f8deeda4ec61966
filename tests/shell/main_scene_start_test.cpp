/*
 * Enters the main scene with a prepared account and checks what follows: the recorded start steps,
 * what a logout does to the stored login data, and the gift for a new character. Delayed effects
 * are reached by advancing the game's clock, and toasts show which stage has come.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/dungeon_correct_db.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "platform/engine/credential_store.h"
#include "platform/engine/device.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_managers.h"
#include "shell/init_manager.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using P = EncryptedPlayerPrefs;

class MainSceneStartTest : public testing::TestGameTest {
 protected:
  // The added row makes start01 a returning character. The gift test needs the opposite and makes
  // its own account.
  void SetUp() override {
    T().CreateAccount("start01", "pw1234", "시작");
    T().AddCharacterRow("start01", "pw1234");
  }
};

TEST_F(MainSceneStartTest, StepsRunInTheirFixedOrder) {
  testing::ReachMainScene(T(), "start01", "pw1234");
  ASSERT_EQ(T().Scene(), kMainScene);
  // Vector equality fixes the order, the number and the exact strings of the steps, so one that is
  // added, dropped, repeated or moved fails the test.
  const std::vector<std::string_view> expected = {"InitDungeonCollect",
                                                  "InitPlayerVisulalManager",
                                                  "AwakeSkillInven",
                                                  "InitInventory",
                                                  "LoadGameManager",
                                                  "LoadPrefSkils",
                                                  "RefreshPlayerVisualManager",
                                                  "RefreshPassive",
                                                  "TotemRefresh",
                                                  "SetStat",
                                                  "LoadMap",
                                                  "CheckDungeonCorrectStat",
                                                  "InvokePremium",
                                                  "InitSave",
                                                  "CheckEventTime",
                                                  "GetGuildPassive",
                                                  "GetSlotEnchant",
                                                  "InitMonlevel",
                                                  "InfinityFieldRefreshPanel",
                                                  "InfinityTowerGetLevel",
                                                  "VillageRefreshTimer",
                                                  "PVPInitSpec",
                                                  "ArenaGetRating"};
  EXPECT_EQ(InitManager::Instance().doneSteps, expected);
  // The creation steps ran before any object of the scene started.
  EXPECT_TRUE(GameManagers::Instance().IsInvoking(GameManagers::kPremiumTimer));
  // By the time the scene is up, the collection holds one counter for each row of its table.
  EXPECT_EQ(DungeonCorrectSystem::Instance().DungeonCorrectCount.size(),
            static_cast<std::size_t>(DungeonCorrectDB::Instance().NumRows()));
}

TEST_F(MainSceneStartTest, LogoutKeepsTheSaveAndForgetsTheWayBackIn) {
  testing::ReachMainScene(T(), "start01", "pw1234");
  // These entries stand for a remembered login, so the checks after the click can see what logout
  // does to each: isAutoLogin becomes the text "false", the isAutoLoginID key and the stored
  // password go, and PlayerID stays.
  P::SetString("isAutoLogin", "True");
  P::SetString("PlayerID", "start01");
  P::SetString("isAutoLoginID", "True");
  T().Credentials().Set("PlayerPW", "pw1234");
  T().Open("CloudPanel");
  T().Click("Bt_Logout");
  EXPECT_TRUE(Player::Instance().isLogout);
  EXPECT_EQ(T().Toast(), "잠시 후 게임이 종료됩니다.\n다시 접속 하셔서 로그인 해주세요.");
  EXPECT_EQ(P::GetString("isAutoLogin"), "false");
  EXPECT_EQ(P::GetString("PlayerID"), "start01");
  EXPECT_FALSE(P::HasKey("isAutoLoginID"));
  EXPECT_FALSE(T().Credentials().Get("PlayerPW").has_value());
  EXPECT_TRUE(P::HasKey(Player::Instance().PlayerName + "HaveSave"));
  // At 1.05 s the toast announces the quit in 2 seconds and none is requested yet; 2.0 s later,
  // 3.05 s in all, it has been.
  T().AdvanceGame(1.05);
  EXPECT_EQ(T().Toast(), "2초 뒤 게임이 종료됩니다.");
  EXPECT_FALSE(T().Device().QuitRequested());
  T().AdvanceGame(2.0);
  EXPECT_TRUE(T().Device().QuitRequested());
}

TEST_F(MainSceneStartTest, GiftArrivesAfterTheToastOfANewCharacter) {
  // Starts the game over. The account made next gets no character row, so reaching the main scene
  // creates a new character.
  Restart();
  T().CreateAccount("fresh01", "pw1234", "새내기");
  testing::ReachMainScene(T(), "fresh01", "pw1234");
  EXPECT_EQ(T().Toast(), "이벤트 아이템 지급 완료");
  EXPECT_TRUE(T().IsActive("GameInfo"));
  // The toast is already up while the bag is still empty; 1.2 s later both items are in it.
  EXPECT_EQ(Inventory::Instance().GetInvenCount(), 0);
  T().AdvanceGame(1.2);
  EXPECT_EQ(Inventory::Instance().GetInvenList(), (std::vector<int>{90911, 90912}));
  EXPECT_FALSE(Player::Instance().isNew);
}

}  // namespace
}  // namespace game
