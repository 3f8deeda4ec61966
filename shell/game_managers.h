#pragma once
// The main scene's HUD hub: turns the character record into the HUD texts
// and bars, and is the one entry for a full stat recomputation (SetStat).
// Also the premium re-check timer, the back-key double press and the quit
// sequence. It owns no game state.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal.h"
#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class GameManagers : public engine::SceneSingleton<GameManagers>, public engine::BackKeyListener {
 public:
  static constexpr int kMainStatTexts = 17;
  static constexpr double kDoubleClickSeconds = 0.3;
  static constexpr double kPremiumFirst = 1;
  static constexpr double kPremiumPeriod = 1800;
  static constexpr double kOutGameFirst = 1;
  static constexpr double kOutGameSecond = 2;
  static constexpr double kGiftDelay = 1.2;
  static constexpr int kGiftItemA = 90911;
  static constexpr int kGiftItemB = 90912;
  static constexpr std::string_view kDoubleClickTimer = "disable_DoubleClick";
  static constexpr std::string_view kPremiumTimer = "PreminumInvoke";
  static constexpr std::string_view kGiftTimer = "GiveEventItem";

  // Widgets, made when the hub is created (root "GameManagers").
  engine::Text* IDTEXT = nullptr;
  engine::Text* Gameversion = nullptr;
  std::vector<engine::Text*> MainStatText;
  std::vector<engine::Text*> StatText;
  std::vector<engine::Text*> InfoText;
  std::array<std::string, 6> Races_string{"인간", "오크", "엘프", "드워프", "드래고니안", "트롤"};
  std::array<std::string, 2> Sex_string{"남", "여"};
  engine::Text* LvText_Inven = nullptr;
  engine::Text* MoneyText = nullptr;
  engine::Text* FireText = nullptr;
  engine::Text* ExpText = nullptr;
  engine::Panel* GameInfo = nullptr;
  engine::Image* PlayerHealth = nullptr;
  engine::Text* PlayerHealthText = nullptr;
  engine::Image* PlayerShield = nullptr;
  engine::Image* PlayerMana = nullptr;
  engine::Image* PlayerExp = nullptr;
  engine::Panel* PremiumIcon = nullptr;
  engine::Text* PreminumLeftTimeText = nullptr;
  engine::Animator* LvAni = nullptr;
  unsigned exitCountValue = 0;

  // ---- Stats and HUD ------------------------------------------------------------
  void SetStat();
  void SetBattleStat();
  void SetInfo();
  void ResetHPMP() const;
  void SetHPMP() const;
  void RefreshHPMP() const;
  void RefreshExpBar(const core::Decimal& curexp, const core::Decimal& maxexp) const;
  void RefreshMoney() const;
  void SetPremiumService() const;
  void InvokePremium();
  void PreminumInvoke();
  void LvAnimatorStart() const;
  void GiveGoldFire();
  std::string getnickname() const;

  // ---- Main-scene start ---------------------------------------------------------------
  void GiveEventItem();
  void LoadGameManager();

  // ---- Quit ------------------------------------------------------------------------------
  void disable_DoubleClick() { exitCountValue = 0; }
  // Waits 1 second, shows the 2-second notice, waits 2 more and quits.
  void OutGame();

  // The level label: "선구자" above 1200, red above 1000, else plain.
  static std::string LevelLabel(int level);
  // Gold and fire as the HUD shows them ("{0:##,##0}").
  static std::string MoneyLabel(const core::Decimal& amount);
  // Current and maximum HP as whole numbers with separators, joined by "/".
  static std::string HealthLabel(float cur, float max);

 protected:
  void Awake() override;
  void OnBackKey() override;

 private:
  engine::Sequence OutGameSequence();
  // The quit warning: a second back press within its time quits.
  void OnBackReleased();
  void WriteStatSheets();
};

}  // namespace game
