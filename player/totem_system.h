#pragma once
// The altar: each gold donation adds a random share of progress; 100 percent
// moves the altar to its next level row, whose bonuses the stat formula reads.
// The level row and the progress live in the AltarLevelHolder service, where
// the saves read and write them; the bonuses go to AltarBonus.
#include <string_view>

#include "core/decimal.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class TotemSystem : public engine::SceneSingleton<TotemSystem> {
 public:
  static constexpr int kFirstLevel = 1000;
  static constexpr float kFullExp = 100;
  static constexpr std::string_view kTopLevelNotice = "이미 최고 레벨 입니다.";
  static constexpr std::string_view kTopLevelText = "최고 레벨";

  TotemSystem();

  int& TotemLvID;  // current level row; 0 reads as the first
  float& curExp;   // progress toward the next level, 0..100
  int MaxTotemLv = 0;
  int minExpUp = 0;
  int maxExpUp = 0;
  core::Decimal MoneyCostPerUpgrade;
  float Str = 0, Dex = 0, Int = 0, PV = 0, DD = 0, DV = 0, Crit = 0, Critdmg = 0, AttackSpeed = 0;
  float GatherkSpeed = 0, Physic = 0, Magic = 0;

  // ---- Widgets (made by the builder) ------------------------------------------------
  engine::Panel* TotemPanel = nullptr;
  engine::Image* NowTotemImage = nullptr;
  engine::Text* TotemLv_Text = nullptr;
  engine::Text* TotemInfo_Text = nullptr;
  engine::Text* GoldPerUpgrade_Text = nullptr;
  engine::Image* ExpGauge = nullptr;
  engine::Text* NowExpPercent_Text = nullptr;
  engine::Image* NowTotemImages = nullptr;
  engine::Text* TotemLvs_Text = nullptr;

  // Start-up: level row, bonuses and the stats.
  void Refresh();
  float ReturnExp() const { return curExp; }
  void Button_OpenPanel();
  // The donation.
  void GiveMoney();
  void ShowTotemInfo(int TotemID);
  void RefreshImage();
  void RefreshUI(int TotemID);
  void Upgrade();
  void CheckExp();
  // At or past the last level row (bad data included): nothing more to climb.
  bool IsTopLevel() const;

 protected:
  void Awake() override;

 private:
  void ReadLevelRow();
};

}  // namespace game
