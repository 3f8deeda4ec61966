/*
 * Checks what GameManagers puts on screen and what it writes back to the Player while doing so.
 * Label forms are tested as plain static calls, while bars, stats, the premium badge and the back
 * key need a small game holding a Player, the toast hub, the save object and the hub. The nickname
 * form needs a logged-in account on the main scene. Most hub tests change Player fields first,
 * then call a hub method and read the widgets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/decimal.h"
#include "platform/engine/device.h"
#include "platform/engine/image.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_managers.h"
#include "shell/main_scene.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

TEST(GameManagersLabels, LevelLabelForms) {
  struct Case {
    int level;
    const char* label;
  };
  // The count restarts at each tier: above 1000 the label shows the level minus 1000, so 1200
  // reads 200, and above 1200 it shows the level minus 1200, so 1250 reads 50. The rows sit on
  // both sides of the two borders.
  const Case cases[] = {
      {1, "LV.1"},
      {1000, "LV.1000"},
      {1001, "<color=red>LV.1</color>"},
      {1200, "<color=red>LV.200</color>"},
      {1201, "<color=magenta>선구자 1</color>"},
      {1250, "<color=magenta>선구자 50</color>"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameManagers::LevelLabel(c.level), c.label) << c.level;
}

TEST(GameManagersLabels, MoneyAndHealthFormats) {
  struct Money {
    long long amount;
    const char* text;
  };
  const Money money[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1000000, "1,000,000"}, {1234567890, "1,234,567,890"}};
  for (const Money& m : money)
    EXPECT_EQ(GameManagers::MoneyLabel(core::Decimal(m.amount)), m.text) << m.amount;
  EXPECT_EQ(GameManagers::HealthLabel(1500, 12000), "1,500/12,000");
  EXPECT_EQ(GameManagers::HealthLabel(0, 0), "0/0");
}

// The hub with the character record and the toast hub, outside any scene.
class GameManagersTest : public testing::TestGameTest {
 protected:
  // The Player gets its name and job row before the hub exists, and one frame runs at the end so
  // that the new objects have lived through a frame before a test uses them.
  void SetUp() override {
    Player& p = Player::Ensure(T().Game());
    p.PlayerName = "acct";
    p.JobID = Player::kFirstJobRow;
    T().Game().Create<UIManager>("UIManager");
    T().Game().Create<SaveAndLoad>("SaveAndLoad");
    hub_ = &T().Game().Create<GameManagers>("GameManagers");
    T().Frames(1);
  }
  GameManagers* hub_ = nullptr;
};

TEST_F(GameManagersTest, ExperienceBarAndAnEmptyMaximum) {
  // 50 of 200 fills 0.25 of the bar and reads 25.0%. A maximum of zero must give 0 instead of a
  // division result, and the second call also shows that the earlier 0.25 is overwritten.
  hub_->RefreshExpBar(core::Decimal(50), core::Decimal(200));
  EXPECT_FLOAT_EQ(hub_->PlayerExp->FillAmount(), 0.25F);
  EXPECT_EQ(hub_->ExpText->GetText(), "25.0%");
  hub_->RefreshExpBar(core::Decimal(50), core::Decimal(0));
  EXPECT_FLOAT_EQ(hub_->PlayerExp->FillAmount(), 0.0F);
  EXPECT_EQ(hub_->ExpText->GetText(), "0.0%");
}

TEST_F(GameManagersTest, BarsAreClampedAndAnEmptyMaximumShowsEmpty) {
  Player& p = Player::Instance();
  // RefreshHPMP changes the Player as well as the bars: CurHp 1500 is cut to the maximum of 1000,
  // and CurSh is held to the same maximum, so 4000 becomes 1000.
  p.MaxHealth = 1000;
  p.MaxMana = 0;
  p.CurHp = 1500;
  p.CurMp = 0;
  p.CurSh = 4000;
  hub_->RefreshHPMP();
  EXPECT_FLOAT_EQ(p.CurHp, 1000);
  EXPECT_FLOAT_EQ(p.CurSh, 1000);
  EXPECT_FLOAT_EQ(hub_->PlayerHealth->FillAmount(), 1.0F);
  EXPECT_FLOAT_EQ(hub_->PlayerMana->FillAmount(), 0.0F);
  EXPECT_EQ(hub_->PlayerHealthText->GetText(), "1,000/1,000");
}

TEST_F(GameManagersTest, SetStatRefillsAndSetBattleStatDoesNot) {
  Player& p = Player::Instance();
  hub_->SetStat();
  // With a maximum of 1 or less, the CurHp of 1 set below could not tell a refill from no refill.
  ASSERT_GT(p.MaxHealth, 1);
  p.CurHp = 1;
  p.CurSh = 5;
  hub_->SetBattleStat();
  EXPECT_FLOAT_EQ(p.CurHp, 1);
  hub_->SetStat();
  EXPECT_FLOAT_EQ(p.CurHp, p.MaxHealth);
  EXPECT_FLOAT_EQ(p.CurSh, 0);
}

TEST_F(GameManagersTest, BothLevelLabelsFollowAJobRowChange) {
  Player& p = Player::Instance();
  hub_->SetStat();
  EXPECT_EQ(hub_->LvText_Inven->GetText(), "LV.1");
  // Lv follows from the job row: one row past the first gives level 2 once SetStat has run, and
  // two separate labels have to follow it.
  p.JobID = Player::kFirstJobRow + 1;
  hub_->SetStat();
  EXPECT_EQ(p.Lv, 2);
  EXPECT_EQ(hub_->InfoText[3]->GetText(), "LV.2");
  EXPECT_EQ(hub_->LvText_Inven->GetText(), "LV.2");
}

TEST_F(GameManagersTest, PremiumBadgeAndTheWaitBeforeTheNextFight) {
  Player& p = Player::Instance();
  p.isPremium = true;
  p.PremiumDeleteTime = *core::DateTime::FromParts(2024, 5, 3, 14, 5);
  hub_->SetPremiumService();
  EXPECT_TRUE(hub_->PremiumIcon->ActiveSelf());
  EXPECT_EQ(hub_->PreminumLeftTimeText->GetText(), "종료 날짜:\n2024년05월03일 14:05");
  // SetPremiumService also sets this wait, 1 with premium and 3 without, so it has to run again
  // after isPremium changes.
  EXPECT_FLOAT_EQ(p.AutoBattleCount, 1);
  p.isPremium = false;
  hub_->SetPremiumService();
  EXPECT_FALSE(hub_->PremiumIcon->ActiveSelf());
  EXPECT_FLOAT_EQ(p.AutoBattleCount, 3);
}

TEST_F(GameManagersTest, BackKeyDoublePressUnderTheGameSpeed) {
  struct Case {
    const char* name;
    // Given in real seconds, which the game speed of 1.3 stretches: 0.15 becomes 0.195 game
    // seconds and counts as a double press, 0.25 becomes 0.325 and does not.
    double real_gap;  // between the two releases
    bool quits;
  };
  // 0.3 game seconds at speed 1.3 is about 0.23 real seconds.
  const Case cases[] = {
      {"0.15 s apart", 0.15, true},
      {"0.25 s apart: past 0.3 game seconds", 0.25, false},
      {"0.5 s apart", 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Restart replaces the game, so SetUp is run by hand to build the objects again and point hub_
    // at the new hub.
    SetUp();
    T().Game().SetTimeScale(1.3);
    T().Device().PressBack();
    T().Frames(1);
    EXPECT_EQ(T().Toast(), "게임을 종료 하시겠습니까?\n(뒤로가기 2번)");
    T().Game().AdvanceReal(c.real_gap);
    T().Device().PressBack();
    T().Frames(1);
    // The save is already there after the second press, well before the quit itself. Its key
    // starts with the PlayerName given in SetUp.
    EXPECT_EQ(EncryptedPlayerPrefs::HasKey("acctHaveSave"), c.quits);
    // 2.9 and then 0.2 bracket the delay: the quit request comes roughly three game seconds after
    // the second press.
    T().Game().AdvanceGame(2.9);
    EXPECT_FALSE(T().Device().QuitRequested());
    T().Game().AdvanceGame(0.2);
    EXPECT_EQ(T().Device().QuitRequested(), c.quits);
    // The press count is back at zero whether or not the game quits, so old presses do not add up.
    EXPECT_EQ(hub_->exitCountValue, 0U);
    if (c.quits) {
      EXPECT_EQ(T().Toast(), "2초 뒤 게임이 종료됩니다.");
    }
  }
}

// The nickname form on the main scene of a logged-in account.
class NicknameFormTest : public testing::TestGameTest {
 protected:
  void SetUp() override {
    // The first account is there to occupy a nickname; the second is the one that logs in and
    // tries to take it.
    T().CreateAccount("taken01", "pw1234", "있는이름");
    T().CreateAccount("nick01", "pw1234", "처음이름");
    T().AddCharacterRow("nick01", "pw1234");
    testing::ReachMainScene(T(), "nick01", "pw1234");
    ASSERT_EQ(T().Scene(), kMainScene);
  }
  void Change(const std::string& name) {
    T().Open("changeNIckname");
    T().Type("NicknameChangeInput", name);
    T().Click("Bt_ChangeNickname");
  }
  bool ToastIsBlue() { return UIManager::Instance().AlertText->GetColor() == UIManager::kAlertBlue; }
};

TEST_F(NicknameFormTest, EmptyTakenAndAccepted) {
  EXPECT_EQ(T().TextOf("IDTEXT"), "처음이름");
  Change("");
  EXPECT_EQ(T().TextOf("IDTEXT"), "처음이름");
  Change("있는이름");
  EXPECT_EQ(T().Toast(), "이미 존재하는 닉네임 입니다.");
  // The colour is checked beside the text, because it tells the two outcomes apart: a refusal must
  // not be blue, a success must be.
  EXPECT_FALSE(ToastIsBlue());
  EXPECT_EQ(T().TextOf("IDTEXT"), "처음이름");
  Change("새이름");
  EXPECT_EQ(T().Toast(), "닉네임 변경 성공!.");
  EXPECT_TRUE(ToastIsBlue());
  EXPECT_EQ(T().TextOf("IDTEXT"), "새이름");
  EXPECT_EQ(GameManagers::Instance().getnickname(), "새이름");
}

}  // namespace
}  // namespace game
