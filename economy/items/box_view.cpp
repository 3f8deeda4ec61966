// The box view of ShopManager: choice boxes, random boxes and the read-only
// contents of a box.
#include <algorithm>

#include "core/text_builder.h"
#include "data/cell.h"
#include "economy/item_package.h"
#include "economy/items/item_words.h"
#include "economy/items/shop_manager.h"
#include "platform/engine/random.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/item_icon.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

void SaveBag() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

// With no backend object there is nothing to ask, and the answer is true.
bool RealDevice() {
  BackendInGame* backend = BackendInGame::TryInstance();
  return backend == nullptr || backend->CheckIsRealID();
}

}  // namespace

// Resets the whole view before reading the package, so nothing from the previous box remains.
// Returns false when the package has no rows; the panel is then open but offers nothing. With
// interactive false, the pick and draw counts stay at 0.
bool ShopManager::OpenView(int ItemID, bool interactive) {
  Boxnum = ItemID;
  if (PackageInfoPanel != nullptr) PackageInfoPanel->SetActive(true);
  const ITEMDB::Row* box = FindItem(ItemID);
  const int package = box == nullptr ? 0 : ItemInt(*box, &ITEMDB::Row::Skill1);
  // ItemListID and its amounts run in parallel, as do the two Select lists and pickedTiles_; each
  // group has to be cleared and changed together.
  ItemListID.clear();
  ItemListIDHowmany.clear();
  SelectItemListID.clear();
  SelectItemListIDH.clear();
  pickedTiles_.clear();
  if (box != nullptr) {
    const int rare = ItemInt(*box, &ITEMDB::Row::Rare);
    if (Pack_ItemImage != nullptr) Pack_ItemImage->SetSprite(ItemSprite(box->ItemSprite));
    if (Pack_ItemName != nullptr) Pack_ItemName->SetText(Inventory::ChangeItemNameColor(box->DisplayName_KOR, rare));
  }
  // The handler is added again for each random box. Without this, a second viewing would leave
  // two, and one click would start the automatic opening and stop it at once.
  if (BoxMultiOpenButtons != nullptr) BoxMultiOpenButtons->RemoveAllOnClick();
  SelectedCount = 0;
  // A box without a package offers nothing: no picks, no draws.
  SelectChoiceCount = 0;
  rancount = 0;
  if (RandomButtons != nullptr) RandomButtons->SetActive(false);
  if (BoxMultiOpenButtons != nullptr) BoxMultiOpenButtons->SetActive(false);
  // Shown again once the picks are complete, or at once for a random box.
  if (SelectChoiceEarnButton != nullptr) SelectChoiceEarnButton->SetActive(false);
  // A package can have fewer rows than the one shown before, so all tiles go off first.
  for (auto& tile : Pack_Itempanels) tile->root->SetActive(false);
  const std::vector<const PackageRow*> rows = PackageRows(package);
  if (rows.empty()) {
    SyncEarnButtons();
    return false;
  }
  const PackageRow& start = *rows.front();
  if (interactive) {
    SelectChoiceCount = CellInt(start, &PackageRow::MaxChoice);
    if (CellBool(start, &PackageRow::isRandom)) {
      rancount = CellInt(start, &PackageRow::RandomCount);
      if (RandomButtonsText != nullptr) {
        RandomButtonsText->SetText("무작위로 " + std::to_string(rancount) + "가지 물품이 나옵니다.");
      }
      if (BoxMultiOpenButtons != nullptr) {
        BoxMultiOpenButtons->AddOnClick([this] { Bt_AutoOpen(); });
        BoxMultiOpenButtons->SetActive(true);
      }
      if (SelectChoiceEarnButton != nullptr) SelectChoiceEarnButton->SetActive(true);
    }
    if (SelectChoiceText != nullptr) SelectChoiceText->SetActive(SelectChoiceCount > 0);
    RefreshChoiceCount();
  } else if (SelectChoiceText != nullptr) {
    SelectChoiceText->SetActive(false);
  }
  const bool isChoice = interactive && CellBool(start, &PackageRow::isChoice);
  // Every row is recorded, including those without a tile, because DrawRows draws from these
  // lists.
  for (const ItemGrant& grant : PackageGrants(rows)) {
    ItemListID.push_back(grant.id);
    ItemListIDHowmany.push_back(grant.howmany);
  }
  // Packages longer than the tile list are shown only as far as there are tiles.
  const std::size_t shown = std::min(rows.size(), Pack_Itempanels.size());
  for (std::size_t i = 0; i < shown; ++i) {
    ShopPackageInfo& tile = *Pack_Itempanels[i];
    tile.root->SetActive(true);
    tile.ID = ItemListID[i];
    tile.Howmany = ItemListIDHowmany[i];
    tile.Refresh(isChoice);
    if (tile.InfoButton != nullptr) {
      // Tiles are reused between boxes, so the handler of the previous item has to go.
      tile.InfoButton->RemoveAllOnClick();
      // Copied so that the handler keeps this row's values and does not read the tile later.
      const int id = tile.ID;
      const int howmany = tile.Howmany;
      tile.InfoButton->AddOnClick([this, id, howmany] { ShowPackInfo_Detail(id, howmany); });
    }
    // The return value tells the tile whether the pick was refused: true means refused.
    tile.onPick = [this](ShopPackageInfo& t) { return CheckChoiceToggleOn(t); };
    tile.onUnpick = [this](ShopPackageInfo& t) { CheckChoiceToggleOff(t); };
  }
  SyncEarnButtons();
  return true;
}

// Copies the state of the single earn button to the multi one. Code that switches the single
// button calls this afterwards to keep the two alike.
void ShopManager::SyncEarnButtons() {
  if (MultiEarnButton != nullptr && SelectChoiceEarnButton != nullptr) {
    MultiEarnButton->SetActive(SelectChoiceEarnButton->ActiveSelf());
  }
}

void ShopManager::ShowPackageInfo_Button(int ItemID) {
  if (!OpenView(ItemID, true)) return;
  CheckBox();
}

void ShopManager::ShowPackageInfo_RealButton(int ItemID) {
  if (!OpenView(ItemID, false)) return;
  SetScrollTransformSize(static_cast<int>(ItemListID.size()));
}

void ShopManager::SetScrollTransformSize(int Countnum) {
  // Up to 7 rows need no extra height. From 8 on, each row adds 35: 8 rows give 70 and 10 rows
  // give 140.
  InfoRectHeight = Countnum < 8 ? 0.0F : static_cast<float>(Countnum * 35 - 210);
}

void ShopManager::RefreshChoiceCount() {
  if (SelectChoiceText != nullptr) {
    core::TextBuilder text;
    text.Write("선택한 물품 ").Write(SelectedCount).Write(" / ").Write(SelectChoiceCount).Write("(");
    text.Write(SelectChoiceCount - SelectedCount).Write("개 선택 가능");
    SelectChoiceText->SetText(text.End());
  }
  // The test for 0 keeps a box without picks from showing the button here, since 0 of 0 would
  // otherwise count as complete.
  if (SelectedCount == SelectChoiceCount && SelectedCount != 0 && SelectChoiceEarnButton != nullptr) {
    SelectChoiceEarnButton->SetActive(true);
  }
  SyncEarnButtons();
}

// The caption depends on both the automatic opening flag and the number of boxes left, so it is
// called again after either changes.
void ShopManager::CheckBox() {
  if (Boxnum == 0 || BoxMultiOpenButtons == nullptr) return;
  core::TextBuilder text;
  text.Write(iscooltimeautoopen ? "연속 열기 멈춤 \n<size=10>남은 상자 " : "연속 열기 시작 \n<size=10>남은 상자 ");
  text.Write(Inventory::Instance().GetInvenHowmanyItem(Boxnum)).Write("개</size>");
  BoxMultiOpenButtons->Caption().SetText(text.End());
}

// ---- Picks ------------------------------------------------------------------------------------

bool ShopManager::CheckChoiceToggleOn(ShopPackageInfo& tile) {
  // Also refuses every pick when the box allows none, as both counts are then 0.
  if (SelectedCount == SelectChoiceCount) {
    UIManager::Toast("더 이상 선택할수 없습니다.", false);
    return true;
  }
  const auto at = std::find_if(Pack_Itempanels.begin(), Pack_Itempanels.end(),
                               [&](const auto& t) { return t.get() == &tile; });
  // The pick is remembered by tile index, because two tiles may offer the same item id. The three
  // lists grow together, so entry k describes one pick in all of them.
  pickedTiles_.push_back(static_cast<int>(at - Pack_Itempanels.begin()));
  SelectItemListID.push_back(tile.ID);
  SelectItemListIDH.push_back(tile.Howmany);
  ++SelectedCount;
  RefreshChoiceCount();
  return false;
}

void ShopManager::CheckChoiceToggleOff(ShopPackageInfo& tile) {
  // Picks belong to their tile: a refused toggle set back off removes nothing.
  const auto index = std::find_if(Pack_Itempanels.begin(), Pack_Itempanels.end(),
                                  [&](const auto& t) { return t.get() == &tile; }) -
                     Pack_Itempanels.begin();
  const auto it = std::find(pickedTiles_.begin(), pickedTiles_.end(), static_cast<int>(index));
  if (SelectedCount <= 0 || it == pickedTiles_.end()) return;
  // The position is taken before the erase, which invalidates the iterator. With picked tiles 4,
  // 1, 6, unpicking tile 1 gives k = 1 and removes the second entry of each list.
  const auto k = it - pickedTiles_.begin();
  pickedTiles_.erase(it);
  SelectItemListID.erase(SelectItemListID.begin() + k);
  SelectItemListIDH.erase(SelectItemListIDH.begin() + k);
  --SelectedCount;
  RefreshChoiceCount();
}

// ---- Claims ------------------------------------------------------------------------------------

bool ShopManager::CanClaim() {
  if (!RealDevice()) return false;
  // Running out of boxes also ends automatic opening, which is how its loop normally stops.
  if (Inventory::Instance().GetInvenHowmanyItem(Boxnum) <= 0) {
    Bt_FalseAuto();
    UIManager::Toast("아이템이 부족합니다.", false);
    return false;
  }
  // A random box with no choices passes, since both counts are 0.
  if (SelectedCount != SelectChoiceCount) {
    UIManager::Toast("아이템을 선택해주세요.", false);
    return false;
  }
  return true;
}

namespace {

// Pairs the lists by index, so amounts must be at least as long as ids.
std::vector<ItemGrant> GrantsOf(const std::vector<int>& ids, const std::vector<int>& amounts) {
  std::vector<ItemGrant> grants;
  grants.reserve(ids.size());
  for (std::size_t i = 0; i < ids.size(); ++i) grants.push_back({ids[i], amounts[i]});
  return grants;
}

void Grant(const std::vector<ItemGrant>& grants) {
  Inventory& bag = Inventory::Instance();
  for (const ItemGrant& g : grants) bag.AddtoInventory_Lobby(g.id, g.howmany);
}

}  // namespace

// Claims the picks for one box. The fit check covers all picks before any is granted, so a bag
// without room keeps the box and receives nothing. The panel closes once the last box is used.
void ShopManager::Button_EarnSelectItem() {
  if (!CanClaim()) return;
  Inventory& bag = Inventory::Instance();
  const std::vector<ItemGrant> picks = GrantsOf(SelectItemListID, SelectItemListIDH);
  if (!GrantFitsOrToast(bag, picks, GrantRule::Bag)) return;
  Grant(picks);
  bag.removeSelectItem_Find(Boxnum, 1);
  if (bag.GetInvenHowmanyItem(Boxnum) <= 0 && PackageInfoPanel != nullptr) PackageInfoPanel->SetActive(false);
  SaveBag();
  CheckBox();
  UIManager::Toast("수령 완료", true);
}

// Differs from the single claim in sorting the bag window after the grant and in leaving the panel
// open when the boxes run out.
void ShopManager::Button_MultiEarnSelectItem() {
  if (!CanClaim()) return;
  Inventory& bag = Inventory::Instance();
  const std::vector<ItemGrant> picks = GrantsOf(SelectItemListID, SelectItemListIDH);
  if (!GrantFitsOrToast(bag, picks, GrantRule::Bag)) return;
  Grant(picks);
  if (InventoryManager* window = InventoryManager::TryInstance()) window->Button_ItemSort();
  bag.removeSelectItem_Find(Boxnum, 1);
  SaveBag();
  UIManager::Toast("수령 완료", true);
  CheckBox();
}

// ---- Random boxes --------------------------------------------------------------------------------

bool ShopManager::CanOpenRandom() { return CanClaim(); }

// Draws rancount rows independently, so one row can come up several times. With 5 rows and a count
// of 3, each draw picks an index from 0 to 4.
std::vector<ItemGrant> ShopManager::DrawRows() {
  engine::Random& random = GetGame().Service<engine::Random>();
  std::vector<ItemGrant> drawn;
  const int rows = static_cast<int>(ItemListID.size());
  if (rows == 0) return drawn;
  // A negative count would turn into a huge size in the cast, hence the floor of 0.
  drawn.reserve(static_cast<std::size_t>(std::max(rancount, 0)));
  // Every row equally likely, whatever its amount.
  for (int i = 0; i < rancount; ++i) {
    const auto r = static_cast<std::size_t>(random.Range(0, rows));
    drawn.push_back({ItemListID[r], ItemListIDHowmany[r]});
  }
  return drawn;
}

// Opens one random box, both for a click and for each round of openboxs. The draw is made in full
// and checked against the bag first; if it does not fit, it is dropped and the box is kept.
void ShopManager::Button_Random_EarnItemBox() {
  if (!CanOpenRandom()) return;
  Inventory& bag = Inventory::Instance();
  if (rancount <= 0) {
    UIManager::Toast("상자 열기 실패", false);
  } else {
    const std::vector<ItemGrant> grants = DrawRows();
    if (!GrantFitsOrToast(bag, grants, GrantRule::Bag)) return;
    for (const ItemGrant& g : grants) {
      bag.AddtoInventory_Lobby(g.id, g.howmany);
      // Adds to the running totals that Bt_AutoOpen clears at the start of a run.
      addearneditem(Key(g.id), g.howmany);
    }
    bag.removeSelectItem_Find(Boxnum, 1);
    if (BackendInGame* backend = BackendInGame::TryInstance()) backend->Log_OpenBox(Boxnum);
  }
  // Counted after the removal, so the button goes away with the last box.
  if (bag.GetInvenHowmanyItem(Boxnum) <= 0 && BoxMultiOpenButtons != nullptr) BoxMultiOpenButtons->SetActive(false);
  CheckBox();
  SaveBag();
}

// Opens one box as well, but reports the items to the bag window's drop list and sorts the bag
// instead of adding to the earned totals.
void ShopManager::Button_Random_MultiEarnItemBox() {
  if (!CanOpenRandom()) return;
  // A box without draws would be used up for nothing.
  if (rancount <= 0) {
    UIManager::Toast("상자 열기 실패", false);
    return;
  }
  Inventory& bag = Inventory::Instance();
  const std::vector<ItemGrant> grants = DrawRows();
  if (!GrantFitsOrToast(bag, grants, GrantRule::Bag)) return;
  InventoryManager* window = InventoryManager::TryInstance();
  for (const ItemGrant& g : grants) {
    bag.AddtoInventory_Lobby(g.id, g.howmany);
    if (window != nullptr) window->AddToDropList(g.id);
  }
  if (window != nullptr) window->Button_ItemSort();
  bag.removeSelectItem_Find(Boxnum, 1);
  if (BackendInGame* backend = BackendInGame::TryInstance()) backend->Log_OpenBox(Boxnum);
  CheckBox();
  SaveBag();
}

void ShopManager::addearneditem(const std::string& id, int howmany) {
  // Repeated items share a tile: 5 of an id followed by 3 more shows 8.
  auto it = std::find(earnitem_id.begin(), earnitem_id.end(), id);
  std::size_t at = 0;
  if (it == earnitem_id.end()) {
    earnitem_id.push_back(id);
    earnitem_howmany.push_back(howmany);
    at = earnitem_id.size() - 1;
  } else {
    at = static_cast<std::size_t>(it - earnitem_id.begin());
    earnitem_howmany[at] += howmany;
  }
  // Ids beyond the last tile are still totalled, just not shown.
  if (at < itemslots.size()) itemslots[at]->ShowItem(TryCellInt(id).value_or(0), earnitem_howmany[at]);
}

// ---- Automatic opening -------------------------------------------------------------------------

void ShopManager::Bt_AutoOpen() {
  // The same button starts and stops the run, depending on the flag.
  if (iscooltimeautoopen) {
    Bt_FalseAuto();
    return;
  }
  earnitem_id.clear();
  earnitem_howmany.clear();
  for (ItemBookInfoSlot* slot : itemslots) {
    if (slot->Tile != nullptr) slot->Tile->SetActive(false);
  }
  // Must be set before the sequence starts, because openboxs tests it first and would end at once.
  iscooltimeautoopen = true;
  if (itemmultiopenpanel != nullptr) itemmultiopenpanel->SetActive(true);
  CheckBox();
  StartSequence(openboxs());
}

engine::Sequence ShopManager::openboxs() {
  while (iscooltimeautoopen) {
    // The wait comes before each opening, including the first, which leaves time to stop the run
    // before a box is used.
    co_await engine::Wait(AutoOpentime);
    // Marks the call as coming from the sequence, so that Bt_FalseAuto, reached through CanClaim
    // when no box is left, does not stop the sequence it is running in.
    openingFromSequence_ = true;
    Button_Random_EarnItemBox();
    openingFromSequence_ = false;
  }
  CheckBox();
}

// Called from outside, it stops the sequence during its wait, so no further box is opened.
void ShopManager::Bt_FalseAuto() {
  iscooltimeautoopen = false;
  // From inside the sequence, the cleared flag ends it after this opening.
  if (!openingFromSequence_) StopAllSequences();
  CheckBox();
}

}  // namespace game
