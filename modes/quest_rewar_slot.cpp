/*
 * Fills the tile from its own fields and rebuilds its tap handler; a tile without a button stays
 * display-only.
 */
#include "modes/quest_rewar_slot.h"

#include <string>

#include "economy/items/shop_manager.h"
#include "player/item_icon.h"

namespace game {

void QuestRewarSlot::Show() {
  DrawItemIcon(ItemIcon{ItemImage, Rare, nullptr}, ItemID, howmany, 0);
  if (ItemHowmanyText != nullptr) ItemHowmanyText->SetText(howmany > 1 ? std::to_string(howmany) : std::string());
  if (ItemShowbutton == nullptr) return;
  // Show can run again on the same tile; without this, one tap would also fire the handlers of
  // earlier calls.
  ItemShowbutton->RemoveAllOnClick();
  const int id = ItemID;
  const int count = howmany;
  ItemShowbutton->AddOnClick([id, count] {
    if (ShopManager* shop = ShopManager::TryInstance()) shop->ShowPackInfo_Detail(id, count);
  });
}

}  // namespace game
