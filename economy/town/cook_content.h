#pragma once
// The kitchen (village slot 5): one food buff at a time, bought for gold; its
// value grows with the kitchen's level at the meal. The buff lives in
// CookBuff, cleared when the kitchen wakes, so it ends with the main scene.
#include <array>
#include <string>
#include <vector>

#include "core/decimal.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

struct CookContentslot {
  int FoodType = 0;
  engine::Image* SelectIcon = nullptr;
  bool isSelect = false;
};

class CookContent : public engine::SceneSingleton<CookContent> {
 public:
  static constexpr int kSlot = 5;
  static constexpr int kFoods = 8;
  static constexpr int kMealPrice = 5'000'000;

  CookContent();

  std::vector<CookContentslot> Items;
  engine::Text* NowFoodText = nullptr;  // the buff in effect
  engine::Text* SelectHowmany = nullptr;
  engine::Text* CostText = nullptr;
  engine::Text* LV_TEXT = nullptr;

  int foodtype = 0;  // the selected food, 0 none
  int Howmany = 0;
  int cost = 0;
  std::array<float, 9>& CookValue;

  // The bonus line and the stored value of a food at a kitchen level.
  static std::string BonusLine(int type, int level);
  static float BonusValue(int type, int level);

  void RefreshPanel();
  void RefreshCost();
  void SelectItem(int num);
  void RemoveSelectAll();
  void SetText();
  void TakeItem();
  void ShowFoodBuff(int type);
  void ReSetTimer();
  void bt_levelUp();

 protected:
  void Awake() override;
};

}  // namespace game
