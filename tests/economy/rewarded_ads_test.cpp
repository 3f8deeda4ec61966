// The rewarded-video buttons on the local video service, in the main scene.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "economy/rewarded_ads.h"
#include "platform/engine/ad_service.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "shell/time_manager.h"
#include "tests/economy/item_use_scene.h"

namespace game {
namespace {

using engine::AdSettings;
using Mode = engine::AdSettings::Mode;

// The covers and countdown texts belong to the fixture, while the two ad singletons hold plain
// pointers to them. Attach therefore has to follow every start of the game, and Detach has to come
// before a restart and before the fixture is destroyed.
class RewardedAdsTest : public testing::ItemUseScene {
 protected:
  void SetUp() override {
    ItemUseScene::SetUp();
    Attach();
  }
  void TearDown() override { Detach(); }
  void Attach() {
    Ads().boost.AdsLock = &boostCover_;
    Ads().boost.adsLockText = &boostText_;
    addmob::Instance().fire.AdsLock = &fireCover_;
    addmob::Instance().fire.adsLockText = &fireText_;
  }
  void Detach() {
    // Rebuilds each lock with its word and end time kept and only the two pointers cleared, so
    // detaching does not disturb a running lock.
    Ads().boost = {Ads().boost.word, nullptr, nullptr, Ads().boost.LockOuttime};
    addmob::Instance().fire = {addmob::Instance().fire.word, nullptr, nullptr, addmob::Instance().fire.LockOuttime};
  }
  RewardedAds& Ads() { return RewardedAds::Instance(); }
  engine::AdService& Video() { return T().Game().Service<engine::AdService>(); }
  void SetMode(Mode mode) {
    // Starts from the current settings so that only the mode changes and the placeholder keeps its
    // length.
    AdSettings settings = Video().Settings();
    settings.mode = mode;
    Video().SetSettings(settings);
  }
  // Game and server time move together.
  void Pass(double seconds) {
    // The server clock moves first, so that whatever the game step triggers already reads the new
    // time. Milliseconds keep fractions such as 1.5 seconds.
    T().ServerClock().Advance(std::chrono::milliseconds(static_cast<long>(seconds * 1000)));
    T().AdvanceGame(seconds);
    T().Settle();
  }
  std::int64_t Gold() { return P().GetMoney().ToInt64(); }
  std::int64_t Fire() { return P().GetFire().ToInt64(); }

  engine::Widget boostCover_{"AdsLock"};
  engine::Text boostText_{"adsLockText"};
  engine::Widget fireCover_{"FireAdsLock"};
  engine::Text fireText_{"FireAdsLockText"};
};

// One video and how it ends, on either button.
struct AdCase {
  const char* name;
  Mode mode;
  bool watchThrough;  // else closed early
  bool paid;
  // Empty means that the toast is not checked, not that none may appear.
  std::optional<std::string> toast;
  bool coverAfterASecond;
};

TEST_F(RewardedAdsTest, EachVideoResultOnBothButtons) {
  const std::string failed = "광고 횟수가 초과되었습니다.\n오전9시마다 초기화됩니다.";
  const AdCase cases[] = {
      {"finished", Mode::kWorks, true, true, std::nullopt, true},
      {"skipped", Mode::kWorks, false, false, std::nullopt, false},
      {"failed", Mode::kFails, true, false, failed, false},
      {"not ready", Mode::kNotReady, true, false, std::nullopt, false},
  };
  for (const bool fireButton : {false, true}) {
    for (const AdCase& c : cases) {
      SCOPED_TRACE(std::string(fireButton ? "fire: " : "boost: ") + c.name);
      Pass(11 * 60);  // every earlier lock has run out
      // Hides both covers by hand, so that a cover seen later comes from this case.
      boostCover_.SetActive(false);
      fireCover_.SetActive(false);
      SetMode(c.mode);
      const std::int64_t gold = Gold();
      const std::int64_t fire = Fire();
      fireButton ? Ads().ShowFireRewardedAd() : Ads().ShowBoostRewardedAd();
      if (c.toast) {
        EXPECT_EQ(Toast(), c.toast);
      }
      // The placeholder covers the screen while the video plays.
      EXPECT_EQ(Ads().VideoPanel->ActiveSelf(), c.mode == Mode::kWorks);
      // The failed and not-ready cases also take this branch: they have no video to close, so time
      // simply passes.
      if (c.watchThrough) {
        Pass(Video().Settings().placeholder_seconds + 1);
      } else {
        ASSERT_TRUE(T().Click("Bt_CloseAd"));
        Pass(1.5);
      }
      EXPECT_FALSE(Ads().VideoPanel->ActiveSelf());
      Pass(1.5);  // the fire pays a second later; the countdown has run once
      // Both balances are checked for either button, so a reward paid out by the wrong one is
      // noticed too.
      EXPECT_EQ(Gold(), gold + (c.paid && !fireButton ? RewardedAds::kBoostGold : 0));
      EXPECT_EQ(Fire(), fire + (c.paid && fireButton ? addmob::kFire : 0));
      EXPECT_EQ((fireButton ? fireCover_ : boostCover_).ActiveSelf(), c.coverAfterASecond);
    }
  }
}

TEST_F(RewardedAdsTest, TheBoostRewardLocksTenMinutesCountedOnTheServerClock) {
  P().isPremium = false;
  Ads().ShowBoostRewardedAd();
  Pass(Video().Settings().placeholder_seconds);
  ASSERT_TRUE(Toast().has_value());
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the toast and leaves the rest open.
  EXPECT_EQ(Toast()->rfind("부스트버프가 적용 되었습니다.\n", 0), 0u) << *Toast();
  EXPECT_TRUE(P().isPremium);
  Pass(1);
  // One second into the ten minutes, 9:59 is left, shown as whole minutes.
  EXPECT_EQ(boostText_.GetText(), "재사용까지 앞으로\n9분");
  EXPECT_FALSE(Video().Showing());

  // Game time alone never unlocks; the server's clock does.
  T().AdvanceGame(11 * 60);
  // The server clock stands only one second past the reward here, although eleven minutes of game
  // time have gone by.
  EXPECT_TRUE(boostCover_.ActiveSelf());
  T().ServerClock().Advance(std::chrono::minutes(10));
  // Moving the server clock does not run the countdown by itself. Game time has to pass for it to
  // look at the clock again and lift the cover.
  T().AdvanceGame(60);
  EXPECT_FALSE(boostCover_.ActiveSelf());
}

TEST_F(RewardedAdsTest, TheSkipFlagPaysAtOnceWhileSkipsLast) {
  P().isAdsSkip_Reward = true;
  // The flag alone is not enough: a skip must also be left for the day, and paying uses it up.
  TimeManager::Instance().DailyTimeCount[RewardedAds::kBoostSkips] = 1;
  const std::int64_t gold = Gold();
  Ads().ShowBoostRewardedAd();
  EXPECT_EQ(Gold(), gold + RewardedAds::kBoostGold) << "no video";
  EXPECT_FALSE(Video().Showing());
  EXPECT_EQ(TimeManager::Instance().DailyTimeCount[RewardedAds::kBoostSkips], 0);

  // Waits longer than the ten-minute lock, so that only the missing skip decides what the second
  // press does.
  Pass(11 * 60);
  Ads().ShowBoostRewardedAd();
  EXPECT_TRUE(Video().Showing()) << "no skips left: a video";
}

TEST_F(RewardedAdsTest, StoredLocksSurviveARestartWhateverTheirSeconds) {
  Ads().ShowBoostRewardedAd();
  Pass(Video().Settings().placeholder_seconds);
  Ads().ShowFireRewardedAd();
  // The two extra seconds cover the fire reward, which is paid a second after its video ends.
  Pass(Video().Settings().placeholder_seconds + 2);
  // An end on a whole minute is kept too.
  Ads().boost.LockOuttime = P().GetServerTime().Date().AddDays(1);
  // Lets the countdown see the end that was just set by hand, before the data is flushed and the
  // game restarted.
  Ads().CountLock();
  EXPECT_TRUE(EncryptedPlayerPrefs::HasKey(SaveAndLoad::Key("LockOuttime_Fire")));
  WaitForFlush();
  // The old game must not keep pointers to the fixture's widgets, and the new one starts without
  // them, hence the pair around the restart.
  Detach();
  Relaunch();
  Attach();
  EXPECT_EQ(Ads().boost.LockOuttime, P().GetServerTime().Date().AddDays(1));
  // The exact end is not compared here, only that the lock still lies in the future.
  EXPECT_TRUE(addmob::Instance().fire.LockOuttime > P().GetServerTime());
}

}  // namespace
}  // namespace game
