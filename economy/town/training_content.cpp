/*
 * Turns the slot's hours into experience, as a share of the player's MaxExp. RefreshExp has to run
 * before TakeExp: through GetExp it stores Hour and TotalExp, and TakeExp pays that stored total
 * without counting again.
 */
#include "economy/town/training_content.h"

#include <string>

#include "core/number_format.h"
#include "economy/town/vilage_content.h"
#include "player/player.h"
#include "economy/town/village_links.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// Built from the raw scale to avoid float rounding: 4 * kScale / 10 stands for 0.4.
const core::Decimal kRatePerLevel = core::Decimal::FromRaw(4 * core::Decimal::kScale / 10);
const core::Decimal kPercent = core::Decimal::FromRaw(core::Decimal::kScale / 100);
const core::Decimal kTenth = core::Decimal::FromRaw(core::Decimal::kScale / 10);

int Level() { return SlotLevel(TrainingContent::kSlot); }

}  // namespace

// A percentage per hour; level 5 adds 5 * 0.4 = 2 to ExpPerLevel.
core::Decimal TrainingContent::Rate() const { return ExpPerLevel + core::Decimal(Level()) * kRatePerLevel; }

void TrainingContent::RefreshCost() {
  cost = core::Decimal(SlotLevelUpCost(kSlot));
  if (CostText != nullptr) CostText->SetText(cost.ToString());
}

void TrainingContent::RefreshExp() {
  RefreshCost();
  if (LV_TEXT != nullptr) LV_TEXT->SetText(LevelText(kSlot));
  if (EXP_PERHOUR != nullptr) EXP_PERHOUR->SetText("시간당 경험치:" + core::FormatN2(Rate()) + "%");
  const core::Decimal earned = GetExp();
  if (NOWEXP_TEXT != nullptr) {
    NOWEXP_TEXT->SetText(core::FormatN2(earned) + "%(" + core::FormatN0(Hour) + "시간 / 6시간)");
  }
}

core::Decimal TrainingContent::GetExp() {
  VilageContent* village = VilageContent::TryInstance();
  Hour = village == nullptr ? core::Decimal() : village->Hours(kSlot, kMaxHours);
  const core::Decimal rate = Rate();
  // A rate of 3 over 6 hours gives 3 * 0.06 = 0.18 of MaxExp, while the returned 18 is the same
  // share as a percentage.
  TotalExp = Player::Instance().MaxExp * rate * (Hour * kPercent);
  return Hour * rate;
}

void TrainingContent::TakeExp() {
  if (!DeviceGuardPasses()) return;
  Player& player = Player::Instance();
  core::Decimal pay = TotalExp;
  // Only the payment is cut to a tenth; TotalExp stays whole.
  if (player.Lv >= kTenthFromLevel) pay = pay * kTenth;
  // A refused payment returns before the reset, so the hours are kept.
  if (!player.EarnExp_Nobonus(pay)) {
    UIManager::Toast("경험치 획득이 불가능합니다.", false);
    return;
  }
  ReSetTimer();
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
}

void TrainingContent::ReSetTimer() {
  if (VilageContent* village = VilageContent::TryInstance()) village->ResetStart(kSlot);
  RefreshExp();
}

void TrainingContent::bt_levelUp() {
  if (!DeviceGuardPasses()) return;
  if (VilageContent* village = VilageContent::TryInstance()) village->LvUP(kSlot, cost);
  RefreshExp();
}

}  // namespace game
