/*
 * Draws one equipment cell and empties it again. ItemID must be set before AddEquipItem, which
 * reads the item's row from it. RemoveItemSlot takes the gear off through PlayerVisualManager,
 * while RemoveItemSlot_noremove clears only the cell, and both save the bag once the cell is
 * empty.
 */
#include "player/equip_slot.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "player/gear_links.h"
#include "player/equip_seams.h"
#include "player/inventory.h"
#include "player/player_visual_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

EquipSeams& Seams() { return engine::Game::Current().Service<EquipSeams>(); }

// The skill bag re-checks every equipped skill against the weapon now worn.
void RecheckSkills() {
  EquipSeams& seams = Seams();
  for (int id : gear_links::EquipSkills()) {
    if (id != 0) seams.CheckWeaponTypeEquipSkill(id);
  }
}

}  // namespace

void EquipSlot::AddEquipItem() const {
  const ITEMDB::Row& item = ITEMDB::Instance().Get_Id(Key(ItemID));
  EquipSeams& seams = Seams();
  if (ItemImage != nullptr) {
    ItemImage->SetSprite(seams.GetSprite(item.ItemSprite));
    ItemImage->SetActive(true);
  }
  if (EnhanceText != nullptr) {
    const int level = CellInt(item, &ITEMDB::Row::Enhancement);
    if (level > 0) {
      seams.ShowEnchantNum(*EnhanceText, level);
    } else {
      // Clears the level that an earlier, enchanted item may have left in the label.
      EnhanceText->SetText("");
    }
  }
  if (ItemEquipText != nullptr) ItemEquipText->SetActive(false);
  if (EquipButton != nullptr) EquipButton->SetActive(true);
  RecheckSkills();
}

void EquipSlot::RemoveItemSlot() {
  // The bag is tested first because the item has to go back into it, and a full bag shows its own
  // toast.
  if (Inventory::Instance().isInventoryFull() || gear_links::BattleState()) return;
  if (gear_links::IsFight()) {
    UIManager::Toast(kCantTakeOff, false);
    return;
  }
  PlayerVisualManager::Instance().RemoveGear_One(ItemID, Equipnum);
  // PlayerGears decides whether the removal worked. If the slot is still filled, the cell keeps
  // its item and nothing is saved.
  if (PlayerGears::Instance().GetGearID(Equipnum) != 0) return;  // it could not go back
  ItemID = 0;
  Seams().UnEquipIronArmorSound();
  RemoveItem();
  // Runs after the gear has left its slot, so the skills are checked against the new state.
  RecheckSkills();
  gear_links::SaveInven();
}

void EquipSlot::RemoveItemSlot_noremove() {
  if (gear_links::IsFight()) {
    UIManager::Toast(kCantTakeOff, false);
    return;
  }
  ItemID = 0;
  Seams().UnEquipIronArmorSound();
  if (EnhanceText != nullptr) EnhanceText->SetText("");
  RemoveItem();
  gear_links::SaveInven();
}

void EquipSlot::RemoveItem() const {
  if (ItemImage != nullptr) ItemImage->SetActive(false);
  if (ItemEquipText != nullptr) ItemEquipText->SetActive(true);
  if (EquipButton != nullptr) EquipButton->SetActive(false);
}

}  // namespace game
