/*
 * Lists the bag's summon scrolls, works out what a picked stack is worth and swaps it for
 * experience and stones. OpenPanel fills the lines, Bt_SelectItem and ShowItemResult store the
 * payout, and Bt_StartDestroy pays those stored figures after checking the stack against the bag.
 * Lines point at bag entries by index, so the list is built again after each dismantling.
 */
#include "economy/town/spawn_destroy_manager.h"

#include <cstddef>
#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_db.h"
#include "economy/town/vilage_content.h"
#include "economy/town/village_links.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr int kConsumable = 4;
constexpr int kSummonScroll = 6;
constexpr float kShareStep = 0.03F;

const ITEMDBRow* Item(int id) { return ITEMDB::Instance().Find_Id(Key(id)); }

// The first bag entry of exactly that many of the item; -1 when none.
int EntryHolding(const Inventory& bag, int id, int howmany) {
  // The count must match exactly, since the payout was worked out for that many: when 5 are
  // wanted, a stack of 7 is passed over.
  for (int i = 0; i < bag.GetInvenCount(); ++i) {
    if (bag.GetInvenIndexID(i) == id && bag.GetInvenStackIndexHowmany(i) == howmany) return i;
  }
  return -1;
}

}  // namespace

bool SpawnDestroyManager::IsSummonScroll(int id) {
  const ITEMDBRow* row = Item(id);
  return row != nullptr && CellInt(*row, &ITEMDBRow::ItemType) == kConsumable &&
         CellInt(*row, &ITEMDBRow::ItemSecondType) == kSummonScroll;
}

void SpawnDestroyManager::RefreshCost() {
  cost = SlotLevelUpCost(kSlot);
  if (CostText != nullptr) CostText->SetText(std::to_string(cost));
}

void SpawnDestroyManager::OpenPanel() {
  if (LV_TEXT != nullptr) LV_TEXT->SetText(LevelText(kSlot));
  RefreshCost();
  // Every line is emptied first, as the new list may be shorter. An id of 0 marks an empty line,
  // which Bt_SelectItem ignores.
  for (DestroySpawnslot& line : items) {
    line.invennum = -1;
    line.id = 0;
    line.howmany = 0;
    if (line.button != nullptr) line.button->SetActive(false);
  }
  std::size_t next = 0;
  if (const Inventory* bag = Inventory::TryInstance()) {
    // Lines fill in bag order without gaps; stacks beyond the last line are not listed.
    for (int i = 0; i < bag->GetInvenCount() && next < items.size(); ++i) {
      const int id = bag->GetInvenIndexID(i);
      if (!IsSummonScroll(id)) continue;
      DestroySpawnslot& line = items[next++];
      line.invennum = i;
      line.id = id;
      line.howmany = bag->GetInvenStackIndexHowmany(i);
      DrawItemIcon(line.items, id, line.howmany, 1);
      if (line.button != nullptr) line.button->SetActive(true);
    }
  }
  if (panel != nullptr) panel->SetActive(true);
}

void SpawnDestroyManager::Bt_SelectItem(int line) {
  if (line < 0 || static_cast<std::size_t>(line) >= items.size()) return;
  const DestroySpawnslot& picked = items[static_cast<std::size_t>(line)];
  if (picked.id == 0) return;
  ShowItemResult(picked.id, picked.howmany);
  // Must follow ShowItemResult, which sets invennum to -1.
  invennum = picked.invennum;
}

void SpawnDestroyManager::ShowItemResult(int id, int howmany) {
  itemid = id;
  howmanys = howmany;
  // With no entry known, -1 makes Bt_StartDestroy look for one by id and count.
  invennum = -1;
  const int level = SlotLevel(kSlot);
  const ITEMDBRow* scroll = Item(id);
  // A scroll's Skill1 cell holds the id of its monster, and Skill2 further down the stones given
  // per scroll.
  const MonDB::Row* monster = scroll == nullptr ? nullptr : MonDB::Instance().Find_Id(scroll->Skill1);
  const float exp = monster == nullptr ? 0 : static_cast<float>(CellInt(*monster, &MonDB::Row::Exp));
  // At level 5 the share is 5 * 0.03 = 0.15, so 4 scrolls of a monster worth 1000 pay about 600.
  totalexp = exp * static_cast<float>(howmany) * (static_cast<float>(level) * kShareStep);
  totalitem = scroll == nullptr ? 0 : howmany * CellInt(*scroll, &ITEMDBRow::Skill2);
  // Both payouts must be nonzero. At level 0 the share is 0, so the stack is refused.
  if (totalitem != 0 && totalexp != 0) {
    candestroy = true;
    if (Resulttext != nullptr) {
      // The level * 3 shown here is kShareStep written as a percentage; the two have to change
      // together.
      Resulttext->SetText("[" + scroll->DisplayName_KOR + " Exp(" + std::to_string(level * 3) + "%)] " +
                          core::FormatN0(totalexp));
    }
    DrawItemIcon(resultitem, kStoneItem, totalitem, 1);
    if (resultitem.icon != nullptr) resultitem.icon->SetActive(true);
    return;
  }
  candestroy = false;
  if (Resulttext != nullptr) Resulttext->SetText("");
  if (resultitem.icon != nullptr) resultitem.icon->SetActive(false);
  UIManager::Toast("분해가 불가능한 소환서 입니다.", false);
}

void SpawnDestroyManager::Bt_StartDestroy() {
  if (!DeviceGuardPasses() || totalitem == 0 || !candestroy) return;
  Inventory* bag = Inventory::TryInstance();
  if (bag == nullptr) return;
  // The entry listed, still holding exactly what the result was computed for;
  // a bag changed since the listing is listed again.
  if (invennum < 0) invennum = EntryHolding(*bag, itemid, howmanys);
  // The bounds are tested before the entry is read, since the stored index may lie past the end of
  // a bag that has shrunk.
  if (invennum < 0 || invennum >= bag->GetInvenCount() || bag->GetInvenIndexID(invennum) != itemid ||
      bag->GetInvenStackIndexHowmany(invennum) != howmanys) {
    ClearSelection();
    OpenPanel();
    return;
  }
  // The index holds only while the bag is unchanged, so the stack is removed before the stones are
  // added.
  bag->removeSelectItem(invennum);
  Player::Instance().EarnExp(core::Decimal::FromFloat(totalexp));
  bag->AddtoInventory_Lobby(kStoneItem, totalitem);
  UIManager::Toast("소환서 분해 완료", true);
  // Saved once the stack, the experience and the stones have all been dealt with, so the save does
  // not catch half an exchange.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAllLocal();
  // Zeroes totalitem and candestroy, so another press stops at the first test until a line is
  // picked again.
  ClearSelection();
  OpenPanel();
}

void SpawnDestroyManager::ClearSelection() {
  candestroy = false;
  totalexp = 0;
  totalitem = 0;
  itemid = 0;
  howmanys = 0;
  invennum = -1;
  if (Resulttext != nullptr) Resulttext->SetText("");
  if (resultitem.icon != nullptr) resultitem.icon->SetActive(false);
}

void SpawnDestroyManager::bt_levelUp() {
  if (!DeviceGuardPasses()) return;
  if (VilageContent* village = VilageContent::TryInstance()) village->LvUP(kSlot, core::Decimal(cost));
  OpenPanel();
}

}  // namespace game
