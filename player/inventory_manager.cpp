/*
 * Runs the bag window: player actions change the Inventory singleton first, then the cells are
 * redrawn from it and the bag is saved. Cell k stands for entry k, so removing or sorting entries
 * is followed by a refresh of the whole grid. Selling a single piece goes straight through, while
 * a larger stack opens a digit calculator whose count, count_int and MaxCount are shared by its
 * key handlers until the confirm button takes the pieces. Awake installs the redraws behind the
 * service hooks, and obtained items wait in DropList for a toast sequence.
 */
#include "player/inventory_manager.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/number_format.h"
#include "core/text.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/gift_event.h"
#include "economy/item_panel_seam.h"
#include "platform/engine/game.h"
#include "player/bag_sort.h"
#include "player/bag_window_seams.h"
#include "player/equip_seams.h"
#include "player/inventory.h"
#include "player/inventory_seams.h"
#include "player/player.h"
#include "player/typed_count.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/start_up_seams.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

const ITEMDB::Row* ItemRow(int id) { return ITEMDB::Instance().Find_Id(Key(id)); }

// Both a missing row and an unreadable type cell give -1, a value that matches none of the
// numbered filters, so such an item shows only under the "all" filter.
int ItemTypeOf(int id) {
  const ITEMDB::Row* row = ItemRow(id);
  return row == nullptr ? -1 : TryCellInt(row->ItemType).value_or(-1);
}

// Maps a filter button to item types. Filter 1 keeps types 0, 1 and 2, so a type 2 item shows
// there but not under filter 2, which keeps type 4. Filter 0 falls to the default and keeps
// everything.
bool FilterKeeps(int filter, int itemType) {
  switch (filter) {
    case 1: return itemType == 0 || itemType == 1 || itemType == 2;
    case 2: return itemType == 4;
    case 3: return itemType == 3;
    case 4: return itemType == 5;
    case 5: return itemType == 8;
    default: return true;
  }
}

// Without a SaveAndLoad instance the change stays in memory only and no error is raised.
void SaveBag() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

ItemPanelSeam& Panel() { return engine::Game::Current().Service<ItemPanelSeam>(); }

// Items left the bag: the collect quests look at it again.
void RecountCollectQuests() {
  // The hook may be unset, and calling an empty std::function throws, so it is tested first.
  if (const auto& recount = engine::CurrentService<BagWindowSeams>().Quest_BagCheck) recount(0);
}

}  // namespace

void InventoryManager::Awake() {
  engine::Game& game = GetGame();
  InventorySeams& bag = game.Service<InventorySeams>();
  // The hooks capture no window pointer and look the instance up on each call. They can therefore
  // stay installed in the game services when the window is gone, and then do nothing.
  bag.ResetInvenItem = [](int index) {
    if (InventoryManager* window = TryInstance()) window->ResetInvenItem(index, 0, 0);
  };
  bag.RefreshInvenItem = [](int index) {
    if (InventoryManager* window = TryInstance()) window->RefreshInvenItem(index);
  };
  bag.RefreshAllInvenItem = [] {
    if (InventoryManager* window = TryInstance()) window->RefreshAllInvenItem();
  };
  game.Service<EquipSeams>().RefreshBagWindow = [] {
    if (InventoryManager* window = TryInstance()) {
      // The sort comes last and redraws the cells again, but it returns early on an empty bag, so
      // this refresh is what clears the cells in that case.
      window->RefreshAllInvenItem();
      window->Window_Info_false();
      window->Button_ItemSort();
    }
  };
  game.Service<StartUpSeams>().InitInventory = [] {
    if (InventoryManager* window = TryInstance()) window->InitInventory();
  };
}

// ---- Cells ------------------------------------------------------------------------------

void InventoryManager::InitInventory() {
  for (std::size_t k = 0; k < InventorySlots.size(); ++k) InventorySlots[k]->Refresh(static_cast<int>(k));
}

void InventoryManager::RefreshAllInvenItem() {
  for (std::size_t k = 0; k < InventorySlots.size(); ++k) InventorySlots[k]->Refresh(static_cast<int>(k));
  ReFreshInvenNUm();
}

void InventoryManager::ResetInvenItem(int invennum, int /*ID*/, int /*howmany*/) { RefreshInvenItem(invennum); }

// An index without a cell redraws nothing, but the entry counter is still updated because the bag
// may have changed.
void InventoryManager::RefreshInvenItem(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < InventorySlots.size()) {
    InventorySlots[static_cast<std::size_t>(index)]->Refresh(index);
  }
  ReFreshInvenNUm();
}

// Writes entries against capacity, such as "12 / 200". It counts entries, not pieces, so a stack
// of 50 adds one.
void InventoryManager::ReFreshInvenNUm() const {
  if (InvenNumText == nullptr) return;
  const Inventory& bag = Inventory::Instance();
  InvenNumText->SetText(std::to_string(bag.GetInvenCount()) + " / " + std::to_string(bag.MaxInventoryNum));
}

// The lock is stored only in the cell, not in the bag. InventorySlot::Refresh sets isLock back to
// false, so a lock has to be set again after a redraw.
void InventoryManager::LockInventorySlot(int index, bool locked) {
  if (index < 0 || static_cast<std::size_t>(index) >= InventorySlots.size()) return;
  InventorySlot& cell = *InventorySlots[static_cast<std::size_t>(index)];
  cell.isLock = locked;
  if (cell.LockItem != nullptr) cell.LockItem->SetActive(locked);
}

void InventoryManager::OpenInventory() {
  if (InvenAni != nullptr) InvenAni->SetInteger(std::string(kIsOpen), 1);
  if (InvenScroll != nullptr) {
    UIManager::SetRectReset(InvenScroll->Content());
    InvenScroll->SetScrollPosition(1);
  }
  // Filter 0 keeps every type, so it can run before the sort moves entries to other cells.
  ShowAllItemButton();
  Button_ItemSort();
  Panel().CheckPostCR();
}

void InventoryManager::CloseInventory() const {
  if (InvenAni != nullptr) InvenAni->SetInteger(std::string(kIsOpen), 0);
}

void InventoryManager::StartExtend() {
  isExtend = !isExtend;
  if (ExtendAni != nullptr) ExtendAni->SetInteger(std::string(kIsOpen), isExtend ? 1 : 0);
}

void InventoryManager::InfoPanelON() const {
  if (InfoPanel != nullptr) InfoPanel->SetActive(true);
}

void InventoryManager::CloseBackpanel() const {
  if (Backpanel != nullptr) Backpanel->SetActive(false);
}

void InventoryManager::Window_Info_false() const {
  if (Window_Info != nullptr) Window_Info->SetActive(false);
}

// ---- Filters and sort ---------------------------------------------------------------------

void InventoryManager::ApplyFilter(int kind) {
  // Remembered so that CheckKinds can apply the same filter again after the bag changes.
  nowInvenKindnum = kind;
  for (int i = 0; i < kFilters; ++i) {
    if (engine::Image* light = ShowButtonHighlight[static_cast<std::size_t>(i)]) light->SetActive(i == kind);
  }
  const int entries = Inventory::Instance().GetInvenCount();
  // Stops at the shorter of cells and entries; cells past the last entry keep their visibility.
  // The type comes from the id the cell last drew, so the cells must be refreshed before
  // filtering.
  for (std::size_t k = 0; k < InventorySlots.size() && static_cast<int>(k) < entries; ++k) {
    InventorySlot& cell = *InventorySlots[k];
    if (cell.root == nullptr) continue;
    cell.root->SetActive(FilterKeeps(kind, ItemTypeOf(cell.ItemID)));
  }
}

// Copies the two parallel lists into id and count pairs, so that a count travels with its id
// through the sort, then splits them again and replaces the bag's lists. An empty bag returns
// before the redraw and the save.
void InventoryManager::Button_ItemSort() {
  Inventory& bag = Inventory::Instance();
  if (bag.GetInvenCount() == 0) return;
  std::vector<BagEntry> entries;
  entries.reserve(static_cast<std::size_t>(bag.GetInvenCount()));
  for (int i = 0; i < bag.GetInvenCount(); ++i) {
    entries.push_back({bag.GetInvenIndexID(i), bag.GetInvenStackIndexHowmany(i)});
  }
  const std::vector<BagEntry> sorted = SortBagEntries(entries, [](int id) {
    const ITEMDB::Row* row = ItemRow(id);
    // Ids without a table row still get a kind, so they take part in the sort instead of dropping
    // out of the bag.
    if (row == nullptr) return ItemKind{-1, -1};
    return ItemKind{TryCellInt(row->ItemType).value_or(-1), TryCellInt(row->ItemSecondType).value_or(-1)};
  });
  std::vector<int> ids;
  std::vector<int> counts;
  for (const BagEntry& e : sorted) {
    ids.push_back(e.id);
    counts.push_back(e.count);
  }
  bag.InvenSort(std::move(ids), std::move(counts));
  RefreshAllInvenItem();
  SaveBag();
}

// ---- Selling and discarding ------------------------------------------------------------------

core::Decimal InventoryManager::SellPriceOf(int ID) const {
  // A missing row or an unreadable price counts as zero, so callers can multiply the result
  // without a check.
  const ITEMDB::Row* row = ItemRow(ID);
  if (row == nullptr) return {};
  return TryCellDecimal(row->SellPrice).value_or(core::Decimal());
}

// Multiplies as decimals before formatting: a price of 1500 for 3 pieces reads "4,500 Gold".
std::string InventoryManager::PriceText(const core::Decimal& price, int howmany) {
  return core::FormatN0(price * core::Decimal(howmany)) + " Gold";
}

// A single piece is sold or discarded at once. For 2 or more the calculator opens, and it works on
// NowselectInvennum rather than on this argument.
void InventoryManager::RemovefromInventory(int invennum) {
  Inventory& bag = Inventory::Instance();
  if (invennum < 0 || invennum >= bag.GetInvenCount()) return;
  if (bag.GetInvenStackIndexHowmany(invennum) < 2) {
    // The entry leaves before the sale saves, so the store never holds both
    // the price and the item.
    const int id = bag.GetInvenIndexID(invennum);
    bag.removeSelectItem(invennum);
    SellItem(id, 1);
    Window_Info_false();
    CloseBackpanel();
    RefreshAllInvenItem();
    RecountCollectQuests();
    // SellItem returns before its own save when the item cannot be sold, so this save is what
    // records a plain discard.
    SaveBag();
  } else {
    OpenInvenRemoveCal();
    CloseBackpanel();
  }
  ReFreshInvenNUm();
}

void InventoryManager::OpenInvenRemoveCal() {
  if (RemoveCal != nullptr) RemoveCal->SetActive(true);
  count = "0";
  count_int = 0;
  // An index outside the entries gives 0, and then each digit typed is cut back to "0".
  MaxCount = Inventory::Instance().GetInvenStackIndexHowmany(NowselectInvennum);
  if (RemoveGoldText != nullptr) RemoveGoldText->SetText("");
  ShowCount();
}

// Appends one digit, replacing a lone "0" so that no leading zero builds up. With MaxCount 25,
// typing 3 gives "3", and typing 7 next makes 37, which is cut to "25". Text that fails to parse
// also counts as MaxCount.
void InventoryManager::InvenremoveCal(int num) {
  if (num < 0 || num > 9) return;
  if (count == "0" && num == 0) return;
  std::string typed = count == "0" ? std::string() : count;
  typed += static_cast<char>('0' + num);
  // Kept at most MaxCount after every digit, so the digits never outgrow a whole number.
  const std::int64_t value = core::TryParseInt64(typed).value_or(MaxCount);
  if (value > MaxCount) {
    count_int = MaxCount;
    count = std::to_string(MaxCount);
  } else {
    count_int = static_cast<int>(value);
    count = std::move(typed);
  }
  ShowCount();
  ShowPrice();
}

// Drops the last digit and never leaves the text empty: "25" becomes "2", then "0", and stays "0"
// from there.
void InventoryManager::RemoveButton() {
  if (!count.empty()) count.pop_back();
  if (count.empty()) count = "0";
  count_int = core::TryParseInt(count).value_or(0);
  ShowCount();
  ShowPrice();
}

void InventoryManager::ClickAllcal() {
  count_int = MaxCount;
  count = std::to_string(MaxCount);
  ShowCount();
  ShowPrice();
}

void InventoryManager::ShowCount() const {
  if (RemoveCountText != nullptr) RemoveCountText->SetText(count + "개");
}

void InventoryManager::ShowPrice() {
  if (RemoveGoldText == nullptr) return;
  const int id = Inventory::Instance().GetInvenIndexID(NowselectInvennum);
  RemoveGoldText->SetText(PriceText(SellPriceOf(id), count_int));
}

void InventoryManager::RemoveStackItemfromInventory_remove_Button() {
  Inventory& bag = Inventory::Instance();
  const int entry = NowselectInvennum;
  // The typed count, at most what the picked cell holds; that cell gives it.
  const int held = bag.GetInvenStackIndexHowmany(entry);
  if (const std::optional<int> sold = ReadTypedCount(count, held)) {
    // The id is read before the take, because taking the whole stack removes the entry and another
    // one may then sit at this index.
    const int id = bag.GetInvenIndexID(entry);
    bag.TakeFromEntry(entry, *sold);
    SellItem(id, *sold);
  }
  // From here on the steps run even when no count could be read, so the calculator closes either
  // way.
  RecountCollectQuests();
  SaveBag();
  ReFreshInvenNUm();
  if (RemoveGoldText != nullptr) RemoveGoldText->SetText("");
  RefreshAllInvenItem();
  if (RemoveCal != nullptr) RemoveCal->SetActive(false);
  Window_Info_false();
  // Must follow the refresh: when an entry disappears, later ones move up a cell, and the filter
  // has to judge the new ids.
  CheckKinds();
}

// Handles only the payment; the callers take the pieces out of the bag beforehand. A missing row
// or an unreadable CanSell is treated as unsellable and returns before the payment, the log and
// the save.
void InventoryManager::SellItem(int ID, int Howmany) {
  const ITEMDB::Row* row = ItemRow(ID);
  if (row == nullptr || !core::ParseBoolText(row->CanSell).value_or(false)) return;
  const core::Decimal total = SellPriceOf(ID) * core::Decimal(Howmany);
  Player::Instance().SetMoney(total);
  if (BackendInGame* backend = BackendInGame::TryInstance()) backend->Log_Sellitem(row->DisplayName_KOR, Howmany, total);
  ReFreshInvenNUm();
  SaveBag();
}

// ---- Obtained-item toast --------------------------------------------------------------------

void InventoryManager::AddToDropList(int ItemID) {
  // A non-empty queue means a sequence is already running and will reach the new id, so only the
  // first id starts one.
  const bool idle = DropList.empty();
  DropList.push_back(ItemID);
  if (idle) StartSequence(DropToastSequence());
}

engine::Sequence InventoryManager::DropToastSequence() {
  while (!DropList.empty()) {
    if (UIManager* ui = UIManager::TryInstance()) ui->RemoveAlert();
    const int id = DropList.front();
    if (const ITEMDB::Row* row = ItemRow(id)) {
      if (DropToastImage != nullptr) DropToastImage->SetSprite(ItemSprite(row->ItemSprite));
      if (DropToastName != nullptr) {
        DropToastName->SetText(row->DisplayName_KOR);
        const Inventory* bag = Inventory::TryInstance();
        const int rare = TryCellInt(row->Rare).value_or(0);
        DropToastName->SetColor(bag != nullptr ? bag->Itemrarecolor(rare) : engine::Color::White());
      }
    }
    if (DropToast != nullptr) DropToast->SetActive(true);
    if (DropToastAni != nullptr) DropToastAni->SetTrigger(std::string(kShow));
    co_await engine::Wait(kDropToastSeconds);
    // The id stays at the front while its toast is showing. Popping it before the wait would make
    // the queue look idle, and an item added meanwhile would start a second sequence. Three queued
    // items take 12 seconds in turn.
    DropList.pop_front();
  }
}

// ---- Gifts and the debug grant ------------------------------------------------------------------

void InventoryManager::GiveGift(int num) {
  GiftEvent::Instance().GiveGiftToInvenTory_Lobby(num);
  SaveBag();
}

void InventoryManager::giveitemfromlobby(int /*ID*/) const {
  GiftEvent::Instance().GiveGiftToInvenTory_Lobby(kLobbyGift);
  ReFreshInvenNUm();
}

void InventoryManager::TEST_GIVEITEMINPUTFIELD(std::string_view ID) {
  // The function is not a template, so both branches must compile in every build even though only
  // one is kept.
  if constexpr (!kDebugItemGrant) {
    return;
  } else {
    Inventory& bag = Inventory::Instance();
    if (bag.isInventoryFull() || ID.empty()) return;
    const std::vector<std::string> parts = core::SplitList(core::Trim(ID));
    if (parts.size() > 2) return;
    const auto id = core::TryParseInt(core::Trim(parts[0]));
    const bool withCount = parts.size() == 2;
    // "10002,5" grants 5 pieces and "10002" grants 1. More than two parts, an unreadable number,
    // or a count of 0 or less leaves the bag unchanged.
    const auto howmany = withCount ? core::TryParseInt(core::Trim(parts[1])) : std::optional<int>(1);
    if (!id || !howmany || *howmany <= 0) return;
    const ITEMDB::Row* row = ItemRow(*id);
    if (row == nullptr) return;
    bag.AddtoInventory_Lobby(*id, *howmany);
    UIManager::Toast(row->DisplayName_KOR + (withCount ? "개 생성" : " 생성"), true);
    SaveBag();
  }
}

}  // namespace game
