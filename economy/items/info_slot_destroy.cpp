// Disassembly and extraction on the item panel, one item or a marked list.
#include "data/cell.h"
#include "data/tables/destroy_db.h"
#include "economy/items/info_slot.h"
#include "economy/items/item_words.h"
#include "economy/items/shop_manager.h"
#include "economy/quest_progress_hooks.h"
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

// Without a backend the device counts as real, so the dialogs still work; with one, its own check
// decides.
bool RealDevice() {
  BackendInGame* backend = BackendInGame::TryInstance();
  return backend == nullptr || backend->CheckIsRealID();
}

// Does nothing when there is no save object.
void SaveBag() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

void ShowFrame(engine::Image* frame, const ITEMDB::Row& item) {
  const Inventory* bag = Inventory::TryInstance();
  if (frame != nullptr && bag != nullptr) frame->SetColor(bag->Itemrarecolor(ItemInt(item, &ITEMDB::Row::Rare)));
}

}  // namespace

// The four lists are read by a shared index, so they must be cleared and filled together. Setting
// dialogItem_ to 0 also disarms the confirm button until a dialog is ready again.
void InfoSlot::ClearDestroyResults() {
  DestroyResultsID.clear();
  DestroyResultsHMin.clear();
  DestroyResultsHMax.clear();
  DestroyResultsHPercent.clear();
  dialogItem_ = 0;
  for (DestroyResultRow& row : DestroyResultPanel) {
    row.ItemID = 0;
    if (row.root != nullptr) row.root->SetActive(false);
  }
}

// Expects the caller to have filled the four lists. An item without a row returns early and leaves
// dialogItem_ at 0, so a confirm press then does nothing.
void InfoSlot::ShowDestroyDialog(std::string_view title) {
  const ITEMDB::Row* item = FindItem(ItemID);
  if (item == nullptr) return;
  if (DestroyAndExtractTitleText != nullptr) DestroyAndExtractTitleText->SetText(std::string(title));
  HideEquipped();
  if (DestroyInfoIcon != nullptr) DestroyInfoIcon->SetSprite(ItemSprite(item->ItemSprite));
  ShowFrame(DestroyInfoFrame, *item);
  // Stops at the shorter of the list and the row array, so a longer list cannot run past the four
  // rows.
  for (std::size_t i = 0; i < DestroyResultsID.size() && i < DestroyResultPanel.size(); ++i) {
    DestroyResultRow& row = DestroyResultPanel[i];
    row.ItemID = DestroyResultsID[i];
    if (row.root != nullptr) row.root->SetActive(true);
    const ITEMDB::Row* result = FindItem(row.ItemID);
    if (result != nullptr && row.icon != nullptr) row.icon->SetSprite(ItemSprite(result->ItemSprite));
    if (result != nullptr) ShowFrame(row.frame, *result);
    const int min = DestroyResultsHMin[i];
    const int max = DestroyResultsHMax[i];
    if (row.count != nullptr) {
      // Equal bounds show one number: 3 and 3 give "3", while 1 and 3 give "1 ~ 3".
      row.count->SetText(min == max ? std::to_string(min) : std::to_string(min) + " ~ " + std::to_string(max));
    }
    if (row.chance != nullptr) row.chance->SetText(std::to_string(DestroyResultsHPercent[i]) + "%");
  }
  // The confirm step works from this copy, so a later change of ItemID does not change which item
  // breaks.
  dialogItem_ = ItemID;
  if (DestroyPanel != nullptr) DestroyPanel->SetActive(true);
}

void InfoSlot::GiveComponenttoButton_Destroy() {
  // Whatever happens next, the dialog never shows an earlier item's results.
  ClearDestroyResults();
  if (!RealDevice()) return;
  isExtraction = false;
  const ITEMDB::Row* item = FindItem(ItemID);
  if (item == nullptr) return;
  // When no row is found the lists stay empty, and the dialog still opens without result rows.
  if (const DestroyDB::Row* results = DestroyDB::Instance().Find_ID(item->DestroyResultID)) {
    using R = DestroyDB::Row;
    // Ties together the four columns of one possible result, so the loop below can read each set
    // the same way.
    struct Group {
      TextCell R::*id;
      TextCell R::*min;
      TextCell R::*max;
      TextCell R::*percent;
    };
    static constexpr Group kGroups[kResults] = {
        {&R::GIveItemID1, &R::HowmanyMin1, &R::HowmanyMax1, &R::GivePercent1},
        {&R::GIveItemID2, &R::HowmanyMin2, &R::HowmanyMax2, &R::GivePercent2},
        {&R::GIveItemID3, &R::HowmanyMin3, &R::HowmanyMax3, &R::GivePercent3},
        {&R::GIveItemID4, &R::HowmanyMin4, &R::HowmanyMax4, &R::GivePercent4}};
    for (const Group& g : kGroups) {
      const int id = CellInt(*results, g.id);
      // An id of 0 is an unused result and is skipped, which packs the lists. With ids 7, 0, 9, 0
      // the dialog shows two rows, 7 at index 0 and 9 at index 1.
      if (id == 0) continue;
      DestroyResultsID.push_back(id);
      DestroyResultsHMin.push_back(CellInt(*results, g.min));
      DestroyResultsHMax.push_back(CellInt(*results, g.max));
      DestroyResultsHPercent.push_back(CellInt(*results, g.percent));
    }
  }
  ShowDestroyDialog("아이템을 분해 하시겠습니까?");
}

void InfoSlot::GiveComponenttoButton_Extract() {
  ClearDestroyResults();
  if (!RealDevice()) return;
  isExtraction = true;
  const ITEMDB::Row* item = FindItem(ItemID);
  if (item == nullptr) return;
  // Extraction reuses the disassembly lists with a single entry: one piece of the mother item at
  // 100 percent, which passes the roll in Buttonyes_Destroy.
  if (const int mother = ItemInt(*item, &ITEMDB::Row::EnchantMotherID); mother != 0) {
    DestroyResultsID.push_back(mother);
    DestroyResultsHMin.push_back(1);
    DestroyResultsHMax.push_back(1);
    DestroyResultsHPercent.push_back(100);
  }
  ShowDestroyDialog("아이템을 추출 하시겠습니까?");
}

// Carries out the open dialog for both disassembly and extraction, and is also called by
// StartDestroy for each listed item. All refusals come before the first change to the bag; after
// that the grants are added, the quest is told and one piece of the item is taken.
void InfoSlot::Buttonyes_Destroy() {
  // Hidden before the checks, so a refused press leaves no rows from an earlier result.
  for (DestroyGrantedRow& row : DestroyResultRealSlotPanel) {
    if (row.root != nullptr) row.root->SetActive(false);
  }
  // Kept in a local because dialogItem_ is cleared before the last uses of the id.
  const int item = dialogItem_;
  if (item == 0 || !RealDevice()) return;
  Inventory& bag = Inventory::Instance();
  // The item may have left the bag since the dialog opened, so it is looked up again here.
  if (bag.isInventoryFull() || bag.isCheckHaveItem_find(item) <= 0) return;
  // Every roll first: the item breaks only when all it gives fits the bag.
  engine::Random& random = GetGame().Service<engine::Random>();
  // Each grant keeps its index in the result lists, so it appears in the row of the same position.
  // If entry 0 misses and entry 1 hits, row 0 stays hidden and row 1 is shown.
  std::vector<std::pair<std::size_t, ItemGrant>> granted;
  for (std::size_t i = 0; i < DestroyResultsID.size(); ++i) {
    // A result is dropped when its percent is below the roll: at 30 percent a roll of 30 keeps it
    // and 31 drops it.
    if (DestroyResultsHPercent[i] < random.Range(0, 100)) continue;
    const int min = DestroyResultsHMin[i];
    const int max = DestroyResultsHMax[i];
    // Bounds that are equal or reversed give min, so the random call only sees a min below max.
    granted.emplace_back(i, ItemGrant{DestroyResultsID[i], min >= max ? min : random.Range(min, max)});
  }
  std::vector<ItemGrant> grants;
  grants.reserve(granted.size());
  for (const auto& g : granted) grants.push_back(g.second);
  // Returning here leaves the bag as it was and the dialog open.
  if (!GrantFitsOrToast(bag, grants, GrantRule::Bag)) return;
  if (DestroyResulRealPanel != nullptr) DestroyResulRealPanel->SetActive(true);
  if (DestroyResultTitle != nullptr) DestroyResultTitle->SetText("완료");
  for (const auto& [i, grant] : granted) {
    if (i < DestroyResultRealSlotPanel.size()) {
      DestroyGrantedRow& row = DestroyResultRealSlotPanel[i];
      if (row.root != nullptr) row.root->SetActive(true);
      if (const ITEMDB::Row* result = FindItem(grant.id)) {
        if (row.icon != nullptr) row.icon->SetSprite(ItemSprite(result->ItemSprite));
        if (row.name != nullptr) {
          row.name->SetText(Inventory::ChangeItemNameColor(result->DisplayName_KOR, ItemInt(*result, &ITEMDB::Row::Rare)));
        }
      }
      if (row.count != nullptr) row.count->SetText(std::to_string(grant.howmany) + "개");
    }
    // Stands outside the row check, so an item is granted even when there is no row to show it in.
    bag.AddtoInventory_Lobby(grant.id, grant.howmany);
  }
  QuestProgressHooks& quests = GetGame().Service<QuestProgressHooks>();
  // The flag was set when the dialog opened and decides which quest counter hears of the item.
  if (isExtraction) {
    quests.Quest_ExtractionCheck(item);
  } else {
    quests.Quest_DestroyCheck(item);
  }
  // The tapped cell gives the piece when it holds the item; a listed item comes from its first entry.
  const InventoryManager* window = InventoryManager::TryInstance();
  // During a multi run the tapped cell has nothing to do with the listed item, so -1 is used, and
  // the piece is meant to be found by id instead.
  const int cell = window != nullptr && !isMultiDesOn ? window->NowselectInvennum : -1;
  if (bag.GetInvenIndexID(cell) == item) {
    bag.TakeFromEntry(cell, 1);
  } else {
    bag.removeSelectItem_Find(item, 1);
  }
  // A second press on the same dialog now stops at the check for 0 and grants nothing more.
  dialogItem_ = 0;
  if (DestroyPanel != nullptr) DestroyPanel->SetActive(false);
  // The panel of an item that is no longer in the bag closes with it.
  if (bag.CountHeld(item) == 0 && window != nullptr && window->InfoPanel != nullptr) window->InfoPanel->SetActive(false);
  // A multi run skips the save for each item; StartDestroy saves once at its end.
  if (!isMultiDesOn) SaveBag();
}

// ---- Multi-disassembly -------------------------------------------------------------------------

void InfoSlot::ToggleDestroyMark(int itemID, bool marked) {
  // The same id may be listed more than once, one entry for each piece to break. Marking id 7
  // twice and unmarking it once leaves one 7.
  if (marked) {
    DestroyAllItemIDs.push_back(itemID);
  } else if (auto it = std::find(DestroyAllItemIDs.begin(), DestroyAllItemIDs.end(), itemID);
             it != DestroyAllItemIDs.end()) {
    DestroyAllItemIDs.erase(it);
  }
}

// One button with two steps: the first press starts the marking mode, the next one breaks what was
// marked. Pressing with nothing marked shows a toast and leaves the mode.
void InfoSlot::DestroyedAll() {
  if (!RealDevice()) return;
  if (!isChooseDestroyAll) {
    isChooseDestroyAll = true;
    if (ChooseDestroyText != nullptr) ChooseDestroyText->SetText("분해 시작");
    if (DestroyAllCancelButton != nullptr) DestroyAllCancelButton->SetActive(true);
    isMultiDesOn = false;
    return;
  }
  if (DestroyAllItemIDs.empty()) {
    UIManager::Toast("분해 할 아이템이 없습니다.", false);
    CancelDestroyAll();
    return;
  }
  // Must be set before the sequence starts, because Buttonyes_Destroy reads it to choose the piece
  // and to hold back the save.
  isMultiDesOn = true;
  StartSequence(StartDestroy());
}

engine::Sequence InfoSlot::StartDestroy() {
  while (!DestroyAllItemIDs.empty()) {
    ItemID = DestroyAllItemIDs.front();
    // Removed before the work starts, so an item that is refused is not tried again and the loop
    // comes to an end.
    DestroyAllItemIDs.erase(DestroyAllItemIDs.begin());
    GiveComponenttoButton_Destroy();
    co_await engine::Wait(kDestroyStepSeconds);
    Buttonyes_Destroy();
    co_await engine::Wait(kDestroyStepSeconds);
  }
  // Serves as the normal clean-up too: it clears the marks on the cells and puts the button back.
  CancelDestroyAll();
  isMultiDesOn = false;
  SaveBag();
}

void InfoSlot::CancelDestroyAll() {
  if (InventoryManager* window = InventoryManager::TryInstance()) {
    const int entries = Inventory::Instance().GetInvenCount();
    // Bounded by both the bag's entries and the window's cells, since the two counts may differ.
    for (int i = 0; i < entries && static_cast<std::size_t>(i) < window->InventorySlots.size(); ++i) {
      InventorySlot& cell = *window->InventorySlots[static_cast<std::size_t>(i)];
      cell.isCheckDestroy = false;
      if (cell.DisalbeItem != nullptr) cell.DisalbeItem->SetActive(false);
    }
  }
  DestroyAllItemIDs.clear();
  finishDestroyAll();
}

void InfoSlot::finishDestroyAll() {
  // With this off, the next press of the button starts marking again.
  isChooseDestroyAll = false;
  if (ChooseDestroyText != nullptr) ChooseDestroyText->SetText("복수 분해");
  if (DestroyAllCancelButton != nullptr) DestroyAllCancelButton->SetActive(false);
  if (infopanel != nullptr) infopanel->SetActive(false);
}

}  // namespace game
