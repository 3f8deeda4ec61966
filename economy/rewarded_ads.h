#pragma once
// The two rewarded-video buttons: boost (20 minutes of boost and 1,000,000
// gold, RewardedAds) and fire (120 fire, addmob). A reward locks its button
// for 10 minutes behind a cover counting the minutes down; the lock end is kept
// in the local store in the invariant date-time form and survives a restart.
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "platform/engine/ad_service.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// One button's lock: its cover, its end, and its key in the local store.
struct AdLock {
  std::string_view word;  // after Player.PlayerName
  engine::Widget* AdsLock = nullptr;
  engine::Text* adsLockText = nullptr;
  core::DateTime LockOuttime;

  void Show(bool on) const;
  // Locked from now for 10 minutes; the cover shows the minutes left.
  void LockFromNow();
  void Save() const;
  // The stored end, when there is one; false otherwise.
  bool Load();
  // Saves, then unlocks (true) when the end has come by the server clock, else rewrites the minutes.
  bool Count();
  void WriteMinutes(const core::DateTime& now) const;
};

class RewardedAds : public engine::SceneSingleton<RewardedAds> {
 public:
  static constexpr std::string_view kPlacement = "rewardedVideo";
  static constexpr std::string_view kLockTimer = "CountLock";
  static constexpr int kBoostMinutes = 20;
  static constexpr int kBoostGold = 1000000;
  static constexpr int kBoostSkips = 5;
  static constexpr int kFireSkips = 4;

  AdLock boost{"LockOuttime_Boost", nullptr, nullptr, {}};
  engine::Text* boostleftcount = nullptr;
  engine::Text* fireleftcount = nullptr;
  // The local video's placeholder: shown while the service plays, closed early to skip.
  engine::Widget* VideoPanel = nullptr;

  void ShowBoostRewardedAd();
  void ShowFireRewardedAd();
  void HandleShowResult(engine::AdResult result);
  void HandleShowResult_fire(engine::AdResult result);
  void RefreshSkipCount();
  void CountLock();

 protected:
  void Start() override;

 private:
  // Shows the placement with the placeholder over the screen until its answer.
  void PlayVideo(void (RewardedAds::*handler)(engine::AdResult));
  void BoostReward();
  void StartCountLock();
};

class addmob : public engine::SceneSingleton<addmob> {
 public:
  static constexpr int kFire = 120;

  AdLock fire{"LockOuttime_Fire", nullptr, nullptr, {}};

  void GiveFire();
  void StartCOunt();
  void CountLock();

 protected:
  void Start() override;

 private:
  engine::Sequence GiveFireCouTine();
};

}  // namespace game
