#pragma once
// The training ground (village slot 0): idle experience at a rate that grows
// with the facility's level, up to six hours' worth. The collect button pays
// what the panel computed at its last refresh.
#include "core/decimal.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

class TrainingContent : public engine::SceneSingleton<TrainingContent> {
 public:
  static constexpr int kSlot = 0;
  static constexpr int kMaxHours = 6;
  static constexpr int kTenthFromLevel = 1100;

  engine::Text* LV_TEXT = nullptr;
  engine::Text* EXP_PERHOUR = nullptr;
  engine::Text* NOWEXP_TEXT = nullptr;
  engine::Text* CostText = nullptr;

  core::Decimal ExpPerLevel = core::Decimal::FromRaw(25 * core::Decimal::kScale / 10);  // 2.5 % an hour
  core::Decimal Hour;
  core::Decimal TotalExp;
  core::Decimal cost;

  // The hourly rate in percent of the level's experience.
  core::Decimal Rate() const;
  void RefreshExp();
  void RefreshCost();
  // The percent earned so far; sets Hour and TotalExp.
  core::Decimal GetExp();
  void TakeExp();
  void ReSetTimer();
  void bt_levelUp();
};

}  // namespace game
