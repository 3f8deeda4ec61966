#pragma once
// One cell of the equipment window: the worn item's icon, its enchant level,
// the empty-slot hint and the take-off button.
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace game {

class EquipSlot {
 public:
  static constexpr std::string_view kCantTakeOff = "전투 중에는 장비를 뺼 수 없습니다.";

  int Equipnum = 0;  // its gear slot
  int ItemID = 0;    // worn item or 0
  engine::Image* ItemImage = nullptr;
  engine::Text* EnhanceText = nullptr;
  engine::Text* ItemEquipText = nullptr;  // the empty-slot hint
  engine::Button* EquipButton = nullptr;

  void AddEquipItem() const;
  // The cell's take-off button.
  void RemoveItemSlot();
  void RemoveItemSlot_noremove();
  void RemoveItem() const;
};

}  // namespace game
