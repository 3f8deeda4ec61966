/*
 * Draws one bag entry in a cell and handles its tap. Refresh copies the id and count out of the
 * bag, so a cell shows old values until it is refreshed again. A tap either passes those copies to
 * the item panel or toggles a disassembly mark.
 */
#include "player/inventory_slot.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/items/info_slot.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"

namespace game {

void InventorySlot::Refresh(int num) {
  Inventorynum = num;
  // Clearing first leaves the cell blank and untappable when the bag has no such entry.
  ResetInvenItem();
  const Inventory& bag = Inventory::Instance();
  if (num < 0 || num >= bag.GetInvenCount()) return;
  ItemID = bag.GetInvenIndexID(num);
  ItemHowmany = bag.GetInvenStackIndexHowmany(num);
  isLock = false;
  ShowInvenItem();
}

void InventorySlot::ResetInvenItem() {
  if (button != nullptr) button->SetInteractable(false);
  if (DisalbeItem != nullptr) DisalbeItem->SetActive(true);
  ItemID = 0;
  ItemHowmany = 0;
  if (icon.icon != nullptr) icon.icon->SetActive(false);
  if (icon.frame != nullptr) icon.frame->SetActive(false);
  if (SelectImage != nullptr) SelectImage->SetActive(false);
  if (icon.number != nullptr) icon.number->SetText("");
  if (LockItem != nullptr) LockItem->SetActive(false);
}

void InventorySlot::ShowInvenItem() {
  if (ItemID == 0) return;
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(ItemID));
  // An unknown item counts as type 0 here, unlike the window's filter, which uses -1.
  ItemType = row == nullptr ? 0 : TryCellInt(row->ItemType).value_or(0);
  if (button != nullptr) button->SetInteractable(true);
  if (DisalbeItem != nullptr) DisalbeItem->SetActive(false);
  DrawItemIcon(icon, ItemID, ItemHowmany, 2);
  if (LockItem != nullptr) LockItem->SetActive(isLock);
}

void InventorySlot::ShowinfoSlot() {
  InfoSlot* panel = InfoSlot::TryInstance();
  if (panel == nullptr) return;
  if (!panel->isChooseDestroyAll) {
    InventoryManager& window = InventoryManager::Instance();
    window.InfoPanelON();
    // The selling calculator reads this index later, so it must name the tapped entry.
    window.NowselectInvennum = Inventorynum;
    panel->showInfo(ItemID, ItemHowmany, Inventorynum, isLock);
    return;
  }
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(ItemID));
  // Only an unlocked item with a nonzero DestroyResultID can be marked.
  if (row == nullptr || TryCellInt(row->DestroyResultID).value_or(0) == 0 || isLock) return;
  isCheckDestroy = !isCheckDestroy;
  panel->ToggleDestroyMark(ItemID, isCheckDestroy);
  if (DisalbeItem != nullptr) DisalbeItem->SetActive(isCheckDestroy);
}

}  // namespace game
