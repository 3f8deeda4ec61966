/*
 * Fills the item detail popup from the item's table row, keeping its id, amount and type numbers
 * in fields; an unknown id leaves the previous contents untouched.
 */
#include "economy/items/shop_pack_info_panel.h"

#include "economy/items/item_words.h"

namespace game {

void ShopPackInfoPanel::showInfo(int ID, int Howmany) {
  const ITEMDB::Row* item = FindItem(ID);
  if (item == nullptr) return;
  ItemID = ID;
  Itemhowmany = Howmany;
  Type = ItemInt(*item, &ITEMDB::Row::ItemType);
  S_Type = ItemInt(*item, &ITEMDB::Row::ItemSecondType);
  FillItemCard(card, ID, *item);
  if (card.count != nullptr) {
    // An enchanted item shows its level, never the amount.
    const int enchant = ItemInt(*item, &ITEMDB::Row::Enhancement);
    // An amount of 1 takes the other branch too, with level 0.
    if (Howmany >= 2 && enchant == 0) {
      ShowCount(*card.count, Howmany);
    } else {
      ShowEnchantLevel(*card.count, enchant);
    }
  }
}

}  // namespace game
