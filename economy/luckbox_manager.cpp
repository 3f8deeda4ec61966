/*
 * Runs the lucky box: opening the panel collects the box's rows as table positions, and each press
 * draws a tier, then one row of that tier, and pays it. The draws pick from the positions
 * collected at opening, so the panel must be opened before a box is spent. A box leaves the bag
 * only after its prize is paid.
 */
#include "economy/luckbox_manager.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/luckybox_db.h"
#include "economy/chat_hooks.h"
#include "platform/engine/random.h"
#include "player/item_book_info_slot.h"
#include "player/inventory.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

std::string ItemName(int id) {
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(id));
  return item == nullptr ? std::string() : item->DisplayName_KOR;
}

const LuckyboxDB::Row* RowAt(int position) { return LuckyboxDB::Instance().GetAt(position); }

}  // namespace

void Luckboxmanager::Awake() {
  // Awake overwrites Draw, so a scripted replacement has to be set afterwards. The random service
  // is looked up at each draw.
  Draw = [this](int min, int max) { return GetGame().Service<engine::Random>().Range(min, max); };
}

// The tests run from high to low, so each needs just its lower bound. Of the 100 rolls, 44 give
// tier 0, 35 tier 1, 16 tier 2, 4 tier 3 and 1 the top tier.
int Luckboxmanager::TierOf(int roll) {
  if (roll >= 56) return 0;
  if (roll >= 21) return 1;
  if (roll >= 5) return 2;
  if (roll >= 1) return 3;
  return kTopTier;
}

void Luckboxmanager::OpenLuckyPanel(int itemid, int boxid) {
  nowboxid = boxid;
  nowitemid = itemid;
  if (BoxNametext != nullptr) BoxNametext->SetText(ItemName(itemid));
  items_Box.clear();
  const LuckyboxDB& table = LuckyboxDB::Instance();
  for (int i = 0; i < table.NumRows(); ++i) {
    if (CellInt(*table.GetAt(i), &LuckyboxDB::Row::id) == boxid) items_Box.push_back(i);
  }
  // All tiles are hidden first, so a box with fewer rows leaves none of the previous box's prizes
  // on show.
  for (ItemBookInfoSlot* tile : itemslot) tile->Tile->SetActive(false);
  // Stops at whichever runs out first, rows or tiles. Rows beyond the last tile stay in items_Box
  // and can still be drawn.
  for (std::size_t k = 0; k < items_Box.size() && k < itemslot.size(); ++k) {
    const LuckyboxDB::Row& row = *RowAt(items_Box[k]);
    itemslot[k]->ShowItem(CellInt(row, &LuckyboxDB::Row::itemid), CellInt(row, &LuckyboxDB::Row::howmany));
    itemslot[k]->Tile->SetActive(true);
  }
  if (itemresultslot != nullptr) itemresultslot->Tile->SetActive(false);
  RefreshButton();
  if (LuckyBoxPanel != nullptr) LuckyBoxPanel->SetActive(true);
}

void Luckboxmanager::RefreshButton() {
  if (LuckyBoxEarnButton != nullptr) LuckyBoxEarnButton->SetActive(true);
  const int held = Inventory::Instance().isCheckHaveItem_find(nowitemid);
  if (Buttontext != nullptr) Buttontext->SetText("열기 (남은개수 : " + std::to_string(held) + "개)");
}

void Luckboxmanager::Bt_OpenBOx() {
  if (!BackendInGame::Instance().CheckIsRealID()) return;
  Inventory& bag = Inventory::Instance();
  if (bag.isInventoryFull()) return;
  if (bag.isCheckHaveItem_find(nowitemid) <= 0) {
    UIManager::Toast("아이템이 부족합니다.", false);
    RefreshButton();
    return;
  }
  // A drawn tier without rows pays nothing, and returning here keeps the box in the bag.
  if (!EarnLuckItem(nowboxid)) return;
  bag.removeSelectItem_Find(nowitemid, 1);
  RefreshButton();
  SaveAndLoad::Instance().SaveInven();
}

// The probability column is compared as a tier number from 0 to 4, not as a chance. The id is
// ignored because items_Box already holds one box's rows.
std::vector<int> Luckboxmanager::Setluckitem(int /*ID*/, int probability) const {
  std::vector<int> tier;
  for (int position : items_Box) {
    if (CellInt(*RowAt(position), &LuckyboxDB::Row::probability) == probability) tier.push_back(position);
  }
  return tier;
}

bool Luckboxmanager::EarnLuckItem(int luckyboxid) {
  // The upper bound is excluded, so this rolls 0 to 99, the range TierOf divides.
  const int tier = TierOf(Draw(0, 100));
  TotalEarnItem = Setluckitem(luckyboxid, tier);
  if (TotalEarnItem.empty()) return false;
  // The empty test above has to come first, as an index is drawn from the list here: three rows
  // give 0, 1 or 2.
  const LuckyboxDB::Row& prize = *RowAt(TotalEarnItem[static_cast<std::size_t>(
      Draw(0, static_cast<int>(TotalEarnItem.size())))]);
  const int item = CellInt(prize, &LuckyboxDB::Row::itemid);
  Inventory& bag = Inventory::Instance();
  bag.AddtoInventory_Lobby(item, CellInt(prize, &LuckyboxDB::Row::howmany));
  lastPrize = item;
  if (itemresultslot != nullptr) {
    itemresultslot->ShowItem(item, CellInt(prize, &LuckyboxDB::Row::howmany));
    itemresultslot->Tile->SetActive(true);
  }
  // The count is the one before this box leaves the bag.
  BackendInGame::Instance().Log_BuyRandomBOx(ItemName(nowitemid), ItemName(item), bag.isCheckHaveItem_find(nowitemid));
  if (tier == kTopTier) GetGame().Service<ChatHooks>().ItemAlert_Pet(item);
  SaveAndLoad::Instance().SaveInven();
  return true;
}

}  // namespace game
