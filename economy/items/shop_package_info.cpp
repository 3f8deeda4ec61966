/*
 * Draws one row of a package from its id and amount, and passes the player's toggle changes to the
 * box view through two callbacks. The tile keeps no record of being picked; the callbacks' owner
 * does.
 */
#include "economy/items/shop_package_info.h"

#include "core/number_format.h"
#include "economy/items/item_card.h"
#include "economy/items/item_words.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"

namespace game {

void ShopPackageInfo::Refresh(bool isChoice) {
  if (ID == 0) return;
  if (const ITEMDB::Row* item = FindItem(ID)) {
    const int rare = ItemInt(*item, &ITEMDB::Row::Rare);
    if (ItemName != nullptr) ItemName->SetText(Inventory::ChangeItemNameColor(item->DisplayName_KOR, rare));
    if (ItemSprite != nullptr) ItemSprite->SetSprite(game::ItemSprite(item->ItemSprite));
    const int enchant = ItemInt(*item, &ITEMDB::Row::Enhancement);
    if (ItemHowmany != nullptr) {
      if (Howmany < 2 || enchant != 0) {
        ShowEnchantLevel(*ItemHowmany, enchant);
        // Overwrites the text ShowEnchantLevel has just set, so level 3 reads +3.
        if (enchant > 0) ItemHowmany->SetText("+" + item->Enhancement);
      } else if (ID == Inventory::kExpItem) {
        // Experience as the share of what the next level needs.
        const core::Decimal toNext = Player::Instance().MaxExp;
        const core::Decimal ratio = toNext.IsZero() ? core::Decimal(0) : core::Decimal(Howmany) / toNext;
        ShowCount(*ItemHowmany, 0);
        ItemHowmany->SetText(core::FormatN2(ratio) + "%");
      } else {
        ShowCount(*ItemHowmany, Howmany);
      }
    }
  }
  if (selectT != nullptr) {
    selectT->SetActive(isChoice);
    // Resetting without notice keeps a redraw from counting as an unpick.
    if (isChoice) selectT->SetIsOnWithoutNotify(false);
  }
}

void ShopPackageInfo::TouchToggle(bool isOn) {
  if (isOn) {
    // A refused pick turns the toggle back off silently; a normal change would call onUnpick for a
    // row that was never picked.
    if (onPick(*this) && selectT != nullptr) selectT->SetIsOnWithoutNotify(false);
  } else {
    onUnpick(*this);
  }
}

}  // namespace game
