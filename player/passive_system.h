#pragma once
// The random passive: a draw for gold, double gold or fire picks one passive
// row by a rarity roll. A plain gold draw is final; the other two let the
// player return to the passive held before. The current passive is
// Player.PassiveID; its bonuses go to the PassiveBonus service the stat
// formula reads.
#include <string>
#include <string_view>

#include "platform/engine/animator.h"
#include "platform/engine/button.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class PassiveSystem : public engine::SceneSingleton<PassiveSystem> {
 public:
  static constexpr int kGoldCost = 5'000'000;
  static constexpr int kFireCost = 400;
  static constexpr double kLockSeconds = 0.6;
  static constexpr std::string_view kLockTimer = "EndAnimate";
  static constexpr std::string_view kNone = "없음";
  static constexpr std::string_view kNoDraw = "뽑을 수 있는 패시브가 없습니다.";

  float DrainHPP = 0, DD = 0, PV = 0, DV = 0, HIT = 0, HP = 0, MP = 0, PVIGNORE = 0, CRIT = 0, CRITP = 0;
  float GATHER = 0, STR = 0, DEX = 0, INT = 0, ATTACKSPPED = 0;
  int GoldCost = kGoldCost;
  int FireCost = kFireCost;
  bool isanimate = false;  // the lock after a draw
  int PreviousPassive = 0;

  // ---- Widgets (made by the builder) ----------------------------------------------
  engine::Text* NowPassiveText = nullptr;
  engine::Text* NowPassiveInfoText = nullptr;
  engine::Text* BuyPassiveText = nullptr;
  engine::Text* BuyPassiveInfoText = nullptr;
  engine::Animator* PassiveAniamtor = nullptr;
  engine::Panel* FireYesNoButton = nullptr;  // keep or return
  engine::Button* BuyPassiveButton = nullptr;

  void RefreshPassive() { Refresh(); }
  void Bt_ChangePassiveUsingGold();
  void Bt_ChangePassiveUsingGold_Double();
  void Bt_ChangePassiveUsingFire();
  // Back to the passive before the last double-gold or fire draw, saved at once.
  void Bt_ReturnPassive();
  // Keeps the drawn passive: the choice closes.
  void Bt_KeepPassive();
  void Refresh();
  void RefreshStat();
  void SavePassive();
  // A passive id drawn by the rarity roll; 0 when the rolled tier has no rows.
  int GetReward();
  void StartChange(int Reward);

  // The tier of a roll from 0 to 99: "1" for 55 and up, down to "5" for 0 to 3.
  static std::string TierOf(int roll);

 protected:
  void Awake() override;

 private:
  enum class Draw { kGold, kDoubleGold, kFire };
  void Buy(Draw draw);
  void ShowChoice(bool shown) const;
};

}  // namespace game
