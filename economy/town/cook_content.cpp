/*
 * Runs the kitchen panel: selecting a food, paying for the meal, applying its buff and raising the
 * kitchen's level. SelectItem sets foodtype, TakeItem charges gold for it, and ShowFoodBuff writes
 * the value into the shared CookValue array and has the stats recomputed. The level is read at the
 * meal, so a later level-up does not change a buff already eaten.
 */
#include "economy/town/cook_content.h"

#include <cstddef>
#include <string_view>

#include "core/number_format.h"
#include "economy/cook_buff.h"
#include "economy/town/vilage_content.h"
#include "economy/town/village_links.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// Per food type (index 1 to 8): the line's head, the level's multiple shown,
// the line's tail and the level's multiple stored.
struct Food {
  std::string_view head;
  int shown;
  std::string_view tail;
  float value;
};

// Shown and stored multiples differ where a percentage is stored as a fraction: at level 3, food 5
// shows 3% and stores 0.03, and food 8 shows 120% and stores 1.2. The blank row 0 lets a food type
// index the table directly.
constexpr Food kFoodTable[CookContent::kFoods + 1] = {
    {"", 0, "", 0},
    {"공격력/마법력 ", 10, "증가\n", 10},
    {"체력 ", 500, "증가\n", 500},
    {"공격속도 ", 1, "%증가\n", 1},
    {"치명타확률 ", 1, "%증가\n", 1},
    {"치명타피해 ", 1, "%증가\n", 0.01F},
    {"방어력관통 ", 1, "%증가\n", 0.01F},
    {"회피 ", 1, "%증가\n", 1},
    {"상태이상피해 ", 40, "%증가\n", 0.4F},
};

bool ValidFood(int type) { return type >= 1 && type <= CookContent::kFoods; }

}  // namespace

// CookValue is a reference to the service's array, so writes here change the buff itself, not a
// copy.
CookContent::CookContent() : CookValue(engine::Game::Current().Service<CookBuff>().CookValue) {}

// The buff never outlives the main scene it was eaten in.
void CookContent::Awake() { CookValue.fill(0); }

std::string CookContent::BonusLine(int type, int level) {
  if (!ValidFood(type)) return {};
  const Food& food = kFoodTable[static_cast<std::size_t>(type)];
  return std::string(food.head) + core::FormatN0(level * food.shown) + std::string(food.tail);
}

float CookContent::BonusValue(int type, int level) {
  return ValidFood(type) ? static_cast<float>(level) * kFoodTable[static_cast<std::size_t>(type)].value : 0;
}

void CookContent::RefreshPanel() {
  RefreshCost();
  if (LV_TEXT != nullptr) LV_TEXT->SetText(LevelText(kSlot));
  RemoveSelectAll();
}

void CookContent::RefreshCost() {
  // The shown cost is kept because bt_levelUp passes this same number on as the price.
  cost = SlotLevelUpCost(kSlot);
  if (CostText != nullptr) CostText->SetText(std::to_string(cost));
}

void CookContent::SelectItem(int num) {
  if (num < 0 || static_cast<std::size_t>(num) >= Items.size()) return;
  // Clearing must come first, since it also resets foodtype to 0.
  RemoveSelectAll();
  CookContentslot& tile = Items[static_cast<std::size_t>(num)];
  tile.isSelect = true;
  if (tile.SelectIcon != nullptr) tile.SelectIcon->SetActive(true);
  foodtype = tile.FoodType;
  SetText();
}

// The selection and the food it named go together: nothing selected, nothing to eat.
void CookContent::RemoveSelectAll() {
  for (CookContentslot& tile : Items) {
    tile.isSelect = false;
    if (tile.SelectIcon != nullptr) tile.SelectIcon->SetActive(false);
  }
  Howmany = 0;
  foodtype = 0;
  if (SelectHowmany != nullptr) SelectHowmany->SetText("");
}

void CookContent::SetText() {
  if (SelectHowmany != nullptr && ValidFood(foodtype)) SelectHowmany->SetText(BonusLine(foodtype, SlotLevel(kSlot)));
}

void CookContent::TakeItem() {
  if (!DeviceGuardPasses()) return;
  if (foodtype == 0) {
    UIManager::Toast("음식을 선택해주세요.", false);
    return;
  }
  // Payment comes after the selection check and before the buff, so a refused payment changes
  // nothing.
  if (!Player::Instance().UsingGold(core::Decimal(kMealPrice))) return;
  ShowFoodBuff(foodtype);
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

void CookContent::ShowFoodBuff(int type) {
  if (!ValidFood(type)) return;
  const int level = SlotLevel(kSlot);
  if (NowFoodText != nullptr) NowFoodText->SetText(BonusLine(type, level));
  // Emptying the array first drops the previous food, which keeps one buff at a time; SetStat must
  // follow the new value to take it in.
  CookValue.fill(0);
  CookValue[static_cast<std::size_t>(type)] = BonusValue(type, level);
  GetGame().Service<PlayerSeams>().SetStat();
}

void CookContent::ReSetTimer() {
  if (VilageContent* village = VilageContent::TryInstance()) village->ResetStart(kSlot);
  RefreshPanel();
}

void CookContent::bt_levelUp() {
  if (!DeviceGuardPasses()) return;
  if (VilageContent* village = VilageContent::TryInstance()) village->LvUP(kSlot, core::Decimal(cost));
  // The refresh runs whether or not the level rose, and it clears the selection too.
  RefreshPanel();
}

}  // namespace game
