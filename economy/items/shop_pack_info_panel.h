#pragma once
// The item detail popup: the game's one read-only view of an item, opened
// from every item tile outside the bag. ShopPackInfoPanel::Instance().
#include "economy/items/item_card.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class ShopPackInfoPanel : public engine::SceneSingleton<ShopPackInfoPanel> {
 public:
  int ItemID = 0;
  int Itemhowmany = 0;
  int Type = 0;
  int S_Type = 0;
  ItemCard card;

  // Fills the popup for `ID` with amount `Howmany`.
  void showInfo(int ID, int Howmany);
};

}  // namespace game
