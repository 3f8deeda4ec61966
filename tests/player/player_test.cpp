/*
 * Checks the character object: experience and level-ups, gold and fire, loading, text building and
 * server time. The player reaches the rest of the game through PlayerSeams, and the fixture
 * replaces several of those calls with counters or settable values, so a test can see how often a
 * refresh, a stat recompute or a prompt was asked for. JobID is the row in the level table, and
 * GetTotalStats reads Lv and MaxExp from that row, so tests choose a level by moving to a row. A
 * second fixture puts a failing client in front of the backend for the offline case.
 */
#include "player/player.h"

#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/faulty_client.h"
#include "platform/engine/device.h"
#include "shell/local_clock.h"
#include "shell/player_seams.h"
#include "shell/ui_manager.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using core::Decimal;

// Dereferences the parse result unchecked, so it is for well-formed literals in the tests.
Decimal D(const char* text) { return *Decimal::Parse(text); }

// A character on the shipped level table with every seam call recorded.
class PlayerTest : public testing::TestGameTest {
 protected:
  // The order matters: T() builds the game, then UIManager and Player are made, and the seams are
  // replaced after that, so the recorders are the ones in place when a test runs.
  void SetUp() override {
    T();
    ui_ = &T().Game().Create<UIManager>("UIManager");
    player_ = &Player::Ensure(T().Game());
    PlayerSeams& seams = T().Game().Service<PlayerSeams>();
    // The former SetStat is kept and called from the recorder, so the count is added without
    // losing the real recompute.
    auto set_stat = seams.SetStat;
    seams.SetStat = [this, set_stat] {
      ++set_stats_;
      set_stat();
    };
    seams.RefreshMoney = [this] { ++money_refreshes_; };
    seams.ShowReviewPanel = [this] { ++reviews_; };
    seams.HotTimeExp = [this] { return hot_time_; };
    seams.ShowInternetPanel = [this](bool shown) { internet_panel_.push_back(shown); };
    SetRow(1000);
  }

  // Writing JobID alone would leave Lv and MaxExp from the old row; the recompute brings them in
  // line. In the starting job the row is 1000 + level - 1, so level 50 is row 1049.
  void SetRow(int job_id) {
    player_->JobID = job_id;
    player_->GetTotalStats();
  }

  Player& P() { return *player_; }

  UIManager* ui_ = nullptr;
  Player* player_ = nullptr;
  int set_stats_ = 0;
  int money_refreshes_ = 0;
  int reviews_ = 0;
  // Read through the HotTimeExp seam at each call, so a test can change it between gains.
  Decimal hot_time_;
  std::vector<bool> internet_panel_;
};

TEST_F(PlayerTest, CreationSetsTheScreenAndSurvivesSceneChanges) {
  const engine::Device& device = T().Device();
  EXPECT_EQ(device.TargetFrameRate(), 80);
  EXPECT_EQ(device.VSyncCount(), 0);
  EXPECT_EQ(device.SleepTimeout(), engine::Device::kSleepNever);
  EXPECT_EQ(device.Resolution(), (engine::ScreenResolution{480, 800, true}));
  P().Lv = 77;
  // The address is compared after the load: the same object has to live on, not a new one with
  // equal values.
  T().LoadScene("3.Loading");
  T().Frames(1);
  EXPECT_EQ(&Player::Instance(), player_);
  EXPECT_EQ(Player::Instance().Lv, 77);
}

// The gain is doubled first. Premium adds 1.3 times that, and hot time plus Expp then scale the
// sum: 10 gives 20, then 20 + 26 = 46, then 46 * 1.75 = 80.5.
TEST_F(PlayerTest, EarnExpAppliesDoublingPremiumAndBonuses) {
  struct Case {
    const char* name;
    bool premium;
    const char* hot;
    const char* expp;
    const char* mon_exp;
    const char* exp;
  };
  const Case cases[] = {
      {"doubled", false, "0", "0", "10", "20"},
      {"premium adds 1.3 times the doubled gain", true, "0", "0", "10", "46"},
      {"hot time and stat bonus add their factor", false, "0.5", "0.25", "10", "35"},
      {"all together", true, "0.5", "0.25", "10", "80.5"},
      {"fractions stay exact", false, "0", "0.1", "0.3", "0.66"},
  };
  for (const Case& c : cases) {
    // Row 1000 needs 100 experience and the largest gain is 80.5. With EXP set to 0 as well, no
    // case levels up and EXP shows the gain itself.
    SetRow(1000);
    P().EXP = 0;
    P().isPremium = c.premium;
    hot_time_ = D(c.hot);
    P().Expp = D(c.expp);
    EXPECT_TRUE(P().EarnExp(D(c.mon_exp))) << c.name;
    EXPECT_EQ(P().EXP, D(c.exp)) << c.name;
    EXPECT_EQ(P().JobID, 1000) << c.name;
  }
}

TEST_F(PlayerTest, LevelUpsCarryTheRemainder) {
  // Rows 1000..1002 need 100, 282 and 519: a gain of 1000 climbs three levels and keeps 99.
  P().EXP = 0;
  // Doubling turns 500 into 1000, and 100 + 282 + 519 = 901 is used up, which leaves 99.
  EXPECT_TRUE(P().EarnExp(500));
  EXPECT_EQ(P().JobID, 1003);
  EXPECT_EQ(P().Lv, 4);
  EXPECT_EQ(P().EXP, 99);
  EXPECT_EQ(P().MaxExp, 800);
  // One recompute for each level climbed, not one for the whole gain.
  EXPECT_EQ(set_stats_, 3);

  SetRow(1000);
  P().EXP = 60;
  EXPECT_TRUE(P().EarnExp(20));  // 60 + 40 reaches exactly 100
  EXPECT_EQ(P().JobID, 1001);
  EXPECT_EQ(P().EXP, 0);
}

TEST_F(PlayerTest, NegativeGainChangesNothing) {
  P().EXP = 50;
  // Returns true although nothing is added: the result tells whether the character can still gain,
  // not whether it did.
  EXPECT_TRUE(P().EarnExp(-10));
  EXPECT_TRUE(P().EarnExp_Nobonus(-10));
  EXPECT_EQ(P().EXP, 50);
  EXPECT_EQ(P().JobID, 1000);
}

TEST_F(PlayerTest, NoBonusAddsTheExactAmount) {
  P().isPremium = true;
  // Premium and Expp are both set so that either one would show if it leaked into the plain gain.
  P().Expp = D("1");
  P().EXP = 0;
  EXPECT_TRUE(P().EarnExp_Nobonus(10));
  EXPECT_EQ(P().EXP, 10);
}

TEST_F(PlayerTest, ExperienceStopsAtTheLastLevel) {
  SetRow(2399);  // level 1400
  P().EXP = 5;
  // At the last level the gain is refused and the 5 already held is cleared too.
  EXPECT_FALSE(P().EarnExp(10));
  EXPECT_EQ(P().EXP, 0);
  EXPECT_EQ(P().JobID, 2399);

  // A gain far beyond the last row carries up to it and no further.
  SetRow(2397);
  P().EXP = 0;
  // True, because the character could still level when the gain arrived. The surplus past row 2399
  // is thrown away, and the next gain returns false.
  EXPECT_TRUE(P().EarnExp_Nobonus(D("9999999999999999999999")));
  EXPECT_EQ(P().JobID, 2399);
  EXPECT_EQ(P().Lv, 1400);
  EXPECT_EQ(P().EXP, 0);
  EXPECT_FALSE(P().EarnExp(1));
}

TEST_F(PlayerTest, ReachingRows1051And1101ShowsTheReviewPromptOnce) {
  // Two steps below the prompt: 1050 stays quiet, 1051 prompts and 1052 is quiet again.
  SetRow(1049);
  P().LvUp();
  EXPECT_EQ(reviews_, 0);
  P().LvUp();
  EXPECT_EQ(P().JobID, 1051);
  EXPECT_EQ(reviews_, 1);
  P().LvUp();
  EXPECT_EQ(reviews_, 1);
  // A jump straight to level 102 lands on row 1101 and prompts just as a single step would.
  P().LvUp(102);
  EXPECT_EQ(P().JobID, 1101);
  EXPECT_EQ(reviews_, 2);
}

TEST_F(PlayerTest, LevelBookMovesToTheStartingJobsRow) {
  SetRow(1040);
  P().EXP = 7;
  // Level 50 is row 1000 + 50 - 1 = 1049. The experience held for the old level is dropped.
  P().LvUp(50);
  EXPECT_EQ(P().JobID, 1049);
  EXPECT_EQ(P().EXP, 0);
  EXPECT_EQ(P().Lv, 50);

  SetRow(1060);
  // Row 1060 is level 61, so a book for level 50 would lower the level. It is refused with a toast
  // and the row stays.
  P().LvUp(50);
  EXPECT_EQ(P().JobID, 1060);
  EXPECT_EQ(T().Toast(), "레벨을 초과 합니다.");
}

TEST_F(PlayerTest, SpendingChecksTheBalance) {
  P().Money = 500;
  P().Cash_fire2 = 3;
  // Spending the whole balance is allowed; the check refuses only when the price is greater.
  EXPECT_TRUE(P().UsingGold(500));
  EXPECT_EQ(P().GetMoney(), 0);
  EXPECT_EQ(money_refreshes_, 1);

  EXPECT_FALSE(P().UsingGold(1));
  EXPECT_EQ(P().GetMoney(), 0);
  EXPECT_EQ(T().Toast(), "골드가 부족합니다");
  EXPECT_EQ(ui_->AlertText->GetColor(), UIManager::kAlertRed);

  EXPECT_FALSE(P().UsingFire(4));
  EXPECT_EQ(T().Toast(), "불꽃이 부족합니다");
  EXPECT_EQ(P().GetFire(), 3);
  EXPECT_TRUE(P().UsingFire(3));
  EXPECT_EQ(P().GetFire(), 0);
  EXPECT_EQ(money_refreshes_, 2);

  EXPECT_TRUE(P().HaveGold(0));
  EXPECT_FALSE(P().HaveFire(1));
  // The setters store whatever they get, even below zero, and each asks for a refresh, which takes
  // the count from 2 to 4. The refused spends above asked for none.
  P().SetMoney(D("-2.5"));  // no check
  P().SetFire(-1);
  EXPECT_EQ(P().GetMoney(), D("-2.5"));
  EXPECT_EQ(P().GetFire(), -1);
  EXPECT_EQ(money_refreshes_, 4);
}

// Taking away a negative price would add to the balance, so such a price is refused, fractions
// included.
TEST_F(PlayerTest, ANegativePriceIsRefusedAndPaysNothing) {
  P().Money = 500;
  P().Cash_fire2 = 3;
  EXPECT_FALSE(P().UsingGold(D("-100")));
  EXPECT_FALSE(P().UsingGold(D("-0.5")));
  EXPECT_FALSE(P().UsingFire(-7));
  EXPECT_EQ(P().GetMoney(), 500);
  EXPECT_EQ(P().GetFire(), 3);
  EXPECT_EQ(money_refreshes_, 0);
}

TEST_F(PlayerTest, LevelUpsStopAtTheLastRow) {
  struct Case {
    int fromRow;
    std::function<void(Player&)> levelUp;
    int row;
  };
  const Case cases[] = {
      {2399, [](Player& p) { p.LvUp(); }, 2399},      // the starting job's last row
      {6399, [](Player& p) { p.LvUp(); }, 6399},      // the table's last row
      {1500, [](Player& p) { p.LvUp(1401); }, 2399},  // a level book past the table
      {1500, [](Player& p) { p.LvUp(999999); }, 2399},
  };
  // Each case runs on the same player, so SetRow has to come first to undo the previous jump.
  for (const Case& c : cases) {
    SetRow(c.fromRow);
    const Decimal maxExp = P().MaxExp;
    c.levelUp(P());
    EXPECT_EQ(P().JobID, c.row) << c.fromRow;
    // The row exists, so the recompute still reads it.
    P().GetTotalStats();
    EXPECT_EQ(P().Lv, 1400) << c.fromRow;
    // Where the row did not move, MaxExp must be unchanged as well. The level books move to
    // another row and are left out.
    if (c.fromRow == c.row) {
      EXPECT_EQ(P().MaxExp, maxExp);
    }
  }
}

TEST_F(PlayerTest, BalancesFromTextKeepTheOldValueWhenEmpty) {
  P().Money = 10;
  P().Cash_fire2 = 20;
  P().SetInitMoney_ServerOn(std::nullopt);
  P().SetInitMoney_ServerOn(std::string());
  P().SetInitFire_ServerOn(std::nullopt);
  EXPECT_EQ(P().GetMoney(), 10);
  EXPECT_EQ(P().GetFire(), 20);
  // Twenty digits and a fraction come back exactly, which a double could not hold.
  P().SetInitMoney_ServerOn(std::string("12345678901234567890.5"));
  P().SetInitFire_ServerOn(std::string("77"));
  EXPECT_EQ(P().GetMoney(), D("12345678901234567890.5"));
  EXPECT_EQ(P().GetFire(), 77);
  EXPECT_EQ(money_refreshes_, 1);  // only the fire set-up refreshes
  // Exponent notation is not accepted as a balance and throws instead of being read as 100000.
  EXPECT_THROW(P().SetInitMoney_ServerOn(std::string("1e5")), std::invalid_argument);
}

TEST_F(PlayerTest, LoadAndNewCharacterEntryPoints) {
  // Not among the loaded values, so the 9 has to survive the load.
  P().Raceskillnum = 9;
  P().LoadMainStatData("1010", "2", "1", "3", "4", std::string("100"), std::string("5"), "12.5");
  EXPECT_EQ(P().JobID, 1010);
  EXPECT_EQ(P().Racenum, 2);
  EXPECT_EQ(P().SexNum, 1);
  EXPECT_EQ(P().hairNum, 3);
  EXPECT_EQ(P().BeardNum, 4);
  EXPECT_EQ(P().Raceskillnum, 9);
  EXPECT_EQ(P().GetMoney(), 100);
  EXPECT_EQ(P().GetFire(), 5);
  EXPECT_EQ(P().EXP, D("12.5"));
  // The failed load changes neither job nor gold: 1010 and 100 are still there in the checks
  // below.
  EXPECT_THROW(P().LoadMainStatData("x", "2", "1", "3", "4", std::nullopt, std::nullopt, "0"),
               std::invalid_argument);

  int bag_resets = 0;
  T().Game().Service<PlayerSeams>().ResetInventory = [&] { ++bag_resets; };
  // Remaking the looks with an item keeps job, gold and bag. Only the later GameStartSetting
  // starts over, with row 1000, empty balances and one bag reset.
  P().GameStartSetting_UsingItem(1, 2, 3, 1, 0, 5, 6, 7);
  EXPECT_EQ(P().JobID, 1010);
  EXPECT_EQ(P().GetMoney(), 100);
  EXPECT_FALSE(P().isNew);
  EXPECT_EQ(P().NowLocate, 1000);
  EXPECT_EQ(P().Raceskillnum, 5);
  EXPECT_EQ(bag_resets, 0);

  P().GameStartSetting(1.5F, 2, 3, 1, 0, 5, 6, 7);
  EXPECT_FLOAT_EQ(P().BasicStr, 1.5F);
  EXPECT_EQ(P().JobID, 1000);
  EXPECT_EQ(P().GetMoney(), 0);
  EXPECT_EQ(P().GetFire(), 0);
  EXPECT_TRUE(P().isNew);
  EXPECT_EQ(bag_resets, 1);
}

TEST_F(PlayerTest, TextBuilderComposesIntoAWidget) {
  engine::Text label("label");
  P().StringRemove();
  P().StringWrite("LV.");
  P().StringWrite(12);
  P().StringEnd(label);
  EXPECT_EQ(label.GetText(), "LV.12");
  // StringEnd copies the text out and leaves the builder filled, so a new text has to start with
  // StringRemove or it is appended to the old one.
  EXPECT_EQ(P().StringEnd_NoText(), "LV.12");
  P().StringRemove();
  EXPECT_EQ(P().StringEnd_NoText(), "");
}

TEST_F(PlayerTest, ServerTimeInLocalTimeAndPremium) {
  T().Game().Service<LocalClock>().utcOffset = core::TimeSpan::FromMinutes(9 * 60);
  const core::DateTime now = P().GetServerTime();  // the service stands at 10:00 UTC
  EXPECT_EQ(now.ToString(), "05/01/2024 19:00:00");
  // A successful request hides the internet panel, and it does so once.
  EXPECT_EQ(internet_panel_, std::vector<bool>{false});

  // 26 hours, 3 minutes and 4 seconds is one day and 2 hours more, hence 1.02:03:04.
  P().PremiumDeleteTime = now + core::TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 4);
  P().SetPremiumTime();
  EXPECT_TRUE(P().isPremium);
  EXPECT_EQ(P().NowLeftPremium_String(), "1.02:03:04");
  // An end time equal to the present already counts as over.
  P().PremiumDeleteTime = now;
  P().SetPremiumTime();
  EXPECT_FALSE(P().isPremium);
}

class PlayerOfflineTest : public PlayerTest {
 protected:
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    // Runs while the game is being built. The client is kept in a member too, so a test can inject
    // faults after the game has taken it.
    options.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      inner_ = inner;
      faulty_ = std::make_shared<backend::FaultyClient>(*inner_);
      return faulty_;
    };
    return options;
  }
  std::shared_ptr<backend::BackendClient> inner_;
  std::shared_ptr<backend::FaultyClient> faulty_;
};

TEST_F(PlayerOfflineTest, ServerTimeFailureFallsBackToMidnightInTheGamesZone) {
  // At +15:00 the device stands at 01:00 on 2 May, so a fallback that used the device's date would
  // show the wrong day.
  T().Game().Service<LocalClock>().utcOffset = core::TimeSpan::FromMinutes(15 * 60);
  // One fault is an error answer and the other an exception; both have to end in the same
  // fallback.
  for (backend::Fault fault : {backend::Fault::Fail("503", "ServiceUnavailableException"), backend::Fault::Throw()}) {
    faulty_->Inject("GetServerTime", fault);
    // Each pass expects exactly one panel call and its own toast, so the traces of the pass before
    // are removed.
    internet_panel_.clear();
    ui_->RemoveAlert();
    // 10:00 UTC is the next day at the device's +15:00 but not yet in the game's +09:00.
    EXPECT_EQ(P().GetServerTime().ToString(), "05/01/2024 00:00:00");
    EXPECT_EQ(T().Toast(), "인터넷이 원활하지 않습니다.");
    EXPECT_EQ(internet_panel_, std::vector<bool>{true});
  }
}

}  // namespace
}  // namespace game
