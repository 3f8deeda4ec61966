/*
 * Draws the monster and drop tiles from their table rows and passes a press on to the manager that
 * shows the details. A tile stores only its id, and an id without a row leaves its widgets as they
 * were.
 */
#include "economy/town/monster_book_slots.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_db.h"
#include "economy/items/shop_manager.h"
#include "economy/town/monster_book_manager.h"
#include "player/inventory.h"
#include "player/item_icon.h"

namespace game {

// ShowMoninfo only stores the id, so a new monster appears on the tile once this runs; the manager
// calls it for each tile of a section being opened.
void MonsterBookSlot::OnEnable() {
  const MonDB::Row* mon = MonDB::Instance().Find_Id(Key(MonID));
  if (mon == nullptr) return;
  if (MonImage != nullptr) MonImage->SetSprite(ItemSprite(mon->MonSprite));
  if (MonLvText != nullptr) MonLvText->SetText("Lv." + mon->Lv);
}

void MonsterBookSlot::ShowMonData() const {
  const MonDB::Row* mon = MonDB::Instance().Find_Id(Key(MonID));
  if (mon == nullptr) return;
  if (MonsterBookManager* book = MonsterBookManager::TryInstance()) book->ShowMonsterData(MonID, mon->MonSprite);
}

void MonsterBookDropSlot::Refreshing(int ID) {
  // Stored before the lookup, so ShowItemInfo passes on this id even when no row is found.
  ItemID = ID;
  const ITEMDBRow* item = ITEMDB::Instance().Find_Id(Key(ID));
  if (item == nullptr) return;
  if (Icon != nullptr) Icon->SetSprite(ItemSprite(item->ItemSprite));
  if (NameText != nullptr) {
    NameText->SetText(Inventory::ChangeItemNameColor(item->DisplayName_KOR, CellInt(*item, &ITEMDBRow::Rare)));
  }
}

void MonsterBookDropSlot::ShowItemInfo() const {
  if (ShopManager* shop = ShopManager::TryInstance()) shop->ShowPackInfo_Detail(ItemID, 1);
}

}  // namespace game
