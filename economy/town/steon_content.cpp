/*
 * Turns the hours counted for the slot into a bag grant of one chosen ore. SelectItem works out
 * the yield and keeps it in ID and Howmany, TakeItem grants exactly those values, and ReSetTimer
 * then restarts the count. RefreshPanel drops the selection, so an ore has to be picked again
 * after a claim or a level-up.
 */
#include "economy/town/steon_content.h"

#include <cstddef>
#include <span>
#include <string>

#include "data/tables/item_db.h"
#include "economy/town/vilage_content.h"
#include "economy/town/village_links.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {

void SteonContent::RefreshPanel() {
  RefreshCost();
  if (LV_TEXT != nullptr) LV_TEXT->SetText(LevelText(kSlot));
  RemoveSelectAll();
}

void SteonContent::RefreshCost() {
  cost = SlotLevelUpCost(kSlot);
  if (CostText != nullptr) CostText->SetText(std::to_string(cost));
}

void SteonContent::SelectItem(int num) {
  if (num < 0 || static_cast<std::size_t>(num) >= Items.size()) return;
  for (StoneContentslot& tile : Items) {
    tile.isSelect = false;
    if (tile.SelectIcon != nullptr) tile.SelectIcon->SetActive(false);
  }
  StoneContentslot& tile = Items[static_cast<std::size_t>(num)];
  tile.isSelect = true;
  if (tile.SelectIcon != nullptr) tile.SelectIcon->SetActive(true);
  VilageContent* village = VilageContent::TryInstance();
  const int hours = village == nullptr ? 0 : village->GetTimeInt(kSlot, kMaxHours);
  // Level 3, 2 units per hour and 4 hours give 3 * 2 * 4 = 24. Hours that pass later count only
  // when a tile is picked again.
  SetID(tile.itemID, SlotLevel(kSlot) * tile.PerHowmany * hours);
  SetText();
}

void SteonContent::SetID(int id, int howmany) {
  // Stored before the image test, so the pick stands even without an image widget.
  ID = id;
  Howmany = howmany;
  if (SelectItemImage == nullptr) return;
  const ITEMDBRow* row = ITEMDB::Instance().Find_Id(std::to_string(id));
  SelectItemImage->SetSprite(row == nullptr ? std::nullopt : ItemSprite(row->ItemSprite));
  SelectItemImage->SetActive(true);
}

void SteonContent::RemoveSelectAll() {
  for (StoneContentslot& tile : Items) {
    tile.isSelect = false;
    if (tile.SelectIcon != nullptr) tile.SelectIcon->SetActive(false);
  }
  if (SelectItemImage != nullptr) SelectItemImage->SetActive(false);
  // TakeItem reads an ID of 0 as nothing picked.
  ID = 0;
  Howmany = 0;
  SetText();
}

void SteonContent::SetText() {
  if (SelectHowmany == nullptr) return;
  SelectHowmany->SetText(Howmany != 0 ? "X " + std::to_string(Howmany) + "개 획득 가능" : "획득 불가");
}

void SteonContent::TakeItem() {
  if (!DeviceGuardPasses()) return;
  if (ID == 0) {
    UIManager::Toast("광물을 선택해주세요.", false);
    return;
  }
  Inventory* bag = Inventory::TryInstance();
  if (bag == nullptr) return;
  if (Howmany > 0) {
    // The whole yield or nothing: a bag without room keeps the hours counting.
    const ItemGrant ore{ID, Howmany};
    // Returning here also keeps ID and Howmany, so the same yield can be claimed once there is
    // room.
    if (!GrantFitsOrToast(*bag, std::span(&ore, 1), GrantRule::Bag)) return;
    bag->AddtoInventory_Lobby(ID, Howmany);
    if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
  }
  // The count restarts only after the ore has been added and SaveInven called; the other order
  // could use up the hours before the ore is granted.
  ReSetTimer();
}

void SteonContent::ReSetTimer() {
  if (VilageContent* village = VilageContent::TryInstance()) village->ResetStart(kSlot);
  RefreshPanel();
}

void SteonContent::bt_levelUp() {
  if (!DeviceGuardPasses()) return;
  if (VilageContent* village = VilageContent::TryInstance()) village->LvUP(kSlot, core::Decimal(cost));
  // Also discards a yield worked out at the old level.
  RefreshPanel();
}

}  // namespace game
