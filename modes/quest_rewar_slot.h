#pragma once
// One reward tile of the quest detail: the item, its count, its rarity frame;
// a tap opens the item's detail popup (ShopManager.ShowPackInfo_Detail).
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace game {

struct QuestRewarSlot {
  int ItemID = 0;
  int howmany = 0;
  engine::Image* ItemImage = nullptr;
  engine::Text* ItemHowmanyText = nullptr;
  engine::Image* Rare = nullptr;
  engine::Button* ItemShowbutton = nullptr;

  void Show();
};

}  // namespace game
