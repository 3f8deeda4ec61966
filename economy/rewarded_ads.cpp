/*
 * Runs the boost and fire reward buttons, from the tap to the reward and the timed lock. A tap
 * either spends one of the day's skips and pays without a video, or plays a video whose result
 * handler pays once it has finished. Paying sets a new lock end, and a repeating timer calls
 * AdLock::Count to store that end, update the minutes and lift the cover when the server clock
 * reaches it. RewardedAds handles the ads for both buttons, while addmob holds the fire lock and
 * its timer.
 */
#include "economy/rewarded_ads.h"

#include "economy/items/shop_manager.h"
#include "player/player.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_settings.h"
#include "shell/save_and_load.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr int kLockMinutes = 10;
constexpr double kFirstCount = 1;
constexpr double kCountPeriod = 60;

engine::AdService& Ads() { return engine::Game::Current().Service<engine::AdService>(); }
// A reference into the shared daily counts; at() throws for a slot outside them.
int& Skips(int slot) { return TimeManager::Instance().DailyTimeCount.at(static_cast<std::size_t>(slot)); }

void AdsFailed() { UIManager::Toast("광고 횟수가 초과되었습니다.\n오전9시마다 초기화됩니다.", false); }

}  // namespace

// ---- AdLock ------------------------------------------------------------------------------

void AdLock::Show(bool on) const {
  if (AdsLock != nullptr) AdsLock->SetActive(on);
}

void AdLock::WriteMinutes(const core::DateTime& now) const {
  if (adsLockText == nullptr) return;
  adsLockText->SetText("재사용까지 앞으로\n" + std::to_string((LockOuttime - now).Minutes()) + "분");
}

// Uses one reading of the server clock for both the end and the text, so the cover starts at 10
// minutes. The end is not stored here; the next Count does that.
void AdLock::LockFromNow() {
  const core::DateTime now = Player::Instance().GetServerTime();
  LockOuttime = now.AddMinutes(kLockMinutes);
  WriteMinutes(now);
}

void AdLock::Save() const { EncryptedPlayerPrefs::SetString(SaveAndLoad::Key(word), LockOuttime.ToString()); }

// A missing key or a text that does not parse leaves LockOuttime as it was.
bool AdLock::Load() {
  if (!EncryptedPlayerPrefs::HasKey(SaveAndLoad::Key(word))) return false;
  const std::optional<core::DateTime> stored = core::DateTime::Parse(EncryptedPlayerPrefs::GetString(SaveAndLoad::Key(word)));
  if (!stored) return false;
  LockOuttime = *stored;
  return true;
}

bool AdLock::Count() {
  Save();
  const core::DateTime now = Player::Instance().GetServerTime();
  // An end equal to now counts as over.
  if (LockOuttime <= now) {
    Show(false);
    return true;
  }
  WriteMinutes(now);
  return false;
}

// ---- RewardedAds -----------------------------------------------------------------------------

void RewardedAds::Start() {
  Ads().Initialize(GetGame().Service<GameSettings>().ads.game_id);
  if (boost.Load()) {
    boost.Show(true);
    // After a restart the count repeats at a period of 10 instead of the 60 used for a new lock. A
    // stored end that is already past loses its cover at the first check.
    InvokeRepeating(std::string(kLockTimer), kFirstCount, 10, [this] { CountLock(); });
  }
  Invoke("RefreshSkipCount", 1, [this] { RefreshSkipCount(); });
}

void RewardedAds::RefreshSkipCount() {
  const bool skip = Player::Instance().isAdsSkip_Reward;
  if (boostleftcount != nullptr) boostleftcount->SetText(skip ? "남은 횟수:" + std::to_string(Skips(kBoostSkips)) : "");
  if (fireleftcount != nullptr) fireleftcount->SetText(skip ? "남은 횟수:" + std::to_string(Skips(kFireSkips)) : "");
}

void RewardedAds::StartCountLock() {
  // Drops the running timer first, so that repeated starts do not leave two of them counting.
  CancelInvoke(kLockTimer);
  InvokeRepeating(std::string(kLockTimer), kFirstCount, kCountPeriod, [this] { CountLock(); });
}

void RewardedAds::ShowBoostRewardedAd() {
  if (Player::Instance().isAdsSkip_Reward && Skips(kBoostSkips) > 0) {
    TimeManager::Instance().ConSumeCount(kBoostSkips);
    RefreshSkipCount();
    BoostReward();
  } else if (Ads().IsReady(kPlacement)) {
    PlayVideo(&RewardedAds::HandleShowResult);
  } else {
    // No usable skip and no video ready: leaving here keeps the button from being covered for
    // nothing.
    return;
  }
  boost.Show(true);
  StartCountLock();
}

void RewardedAds::PlayVideo(void (RewardedAds::*handler)(engine::AdResult)) {
  Ads().Show(kPlacement, [this, handler](engine::AdResult result) {
    if (VideoPanel != nullptr) VideoPanel->SetActive(false);
    (this->*handler)(result);
  });
  // The answer may arrive before Show returns; asking Showing() keeps the placeholder from going
  // back up when the service is no longer playing.
  if (VideoPanel != nullptr) VideoPanel->SetActive(Ads().Showing());
}

// A result that is neither failed nor finished pays nothing and shows no message.
void RewardedAds::HandleShowResult(engine::AdResult result) {
  if (result == engine::AdResult::kFailed) AdsFailed();
  if (result == engine::AdResult::kFinished) BoostReward();
}

void RewardedAds::BoostReward() {
  ShopManager::Instance().AddPremiumTime_min(kBoostMinutes);
  Player& player = Player::Instance();
  UIManager::Toast("부스트버프가 적용 되었습니다.\n" + player.PremiumDeleteTime.Format("yyyy년MM월dd일 HH:mm 까지"), true);
  // The end must be set before the count restarts, because Count compares against it and would
  // lift the cover on an old one.
  boost.LockFromNow();
  // The placeholder's time has passed meanwhile: the countdown starts again from the reward.
  boost.Show(true);
  StartCountLock();
  player.SetMoney(core::Decimal(kBoostGold));
  SaveAndLoad::Instance().SaveMoney();
}

void RewardedAds::CountLock() {
  if (boost.Count()) CancelInvoke();
}

void RewardedAds::ShowFireRewardedAd() {
  addmob& fire = addmob::Instance();
  if (Player::Instance().isAdsSkip_Reward && Skips(kFireSkips) > 0) {
    TimeManager::Instance().ConSumeCount(kFireSkips);
    RefreshSkipCount();
    fire.fire.Show(true);
    fire.GiveFire();
  } else if (Ads().IsReady(kPlacement)) {
    PlayVideo(&RewardedAds::HandleShowResult_fire);
    fire.fire.Show(true);
  } else {
    return;
  }
  // On the skip path GiveFire has already started the timer; starting it again just replaces it.
  fire.StartCOunt();
}

void RewardedAds::HandleShowResult_fire(engine::AdResult result) {
  if (result == engine::AdResult::kFailed) AdsFailed();
  if (result == engine::AdResult::kFinished) addmob::Instance().GiveFire();
}

// ---- addmob -----------------------------------------------------------------------------------

void addmob::Start() {
  if (fire.Load()) {
    fire.Show(true);
    InvokeRepeating(std::string(RewardedAds::kLockTimer), kFirstCount, 10, [this] { CountLock(); });
  }
}

// The lock begins in this call, while the fire itself follows after the sequence's wait.
void addmob::GiveFire() {
  StartSequence(GiveFireCouTine());
  fire.LockFromNow();
  fire.Show(true);
  StartCOunt();
}

engine::Sequence addmob::GiveFireCouTine() {
  co_await engine::Wait(1.0);
  Player::Instance().SetFire(kFire);
  UIManager::Toast("지급 완료", true);
}

void addmob::StartCOunt() {
  CancelInvoke(RewardedAds::kLockTimer);
  InvokeRepeating(std::string(RewardedAds::kLockTimer), kFirstCount, kCountPeriod, [this] { CountLock(); });
}

void addmob::CountLock() {
  if (fire.Count()) CancelInvoke();
}

}  // namespace game
