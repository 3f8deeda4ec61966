/*
 * Opens the item detail popup and remembers which item it showed. The book and tooltip entries
 * both go through the plain detail entry and then store the id in nowitem, which the debug grant
 * reads; the detail entry alone leaves nowitem as it was.
 */
#include "economy/items/shop_manager.h"

#include "economy/items/shop_pack_info_panel.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "shell/ui_manager.h"

namespace game {

void ShopManager::ShowPackInfo_Detail(int ID, int howmany) {
  if (PackageDetailInfo != nullptr) PackageDetailInfo->SetActive(true);
  if (ShopPackInfoPanel* popup = ShopPackInfoPanel::TryInstance()) popup->showInfo(ID, howmany);
}

void ShopManager::ShowPackInfo_Book(int ID, int howmany) {
  ShowPackInfo_Detail(ID, howmany);
  nowitem = ID;
}

void ShopManager::ShowPackInfo_Tooltip(int ID) {
  ShowPackInfo_Detail(ID, 1);
  nowitem = ID;
}

void ShopManager::GetItemTest() {
  if constexpr (kDebugItemGrant) {
    if (nowitem == 0) return;
    Inventory::Instance().AddtoInventory_Lobby(nowitem, 1);
    UIManager::Toast("아이템 획득 완료", true);
  }
}

}  // namespace game
