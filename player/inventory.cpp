/*
 * Keeps the bag as two parallel lists, ids in Inven and counts in InvenStack, where one index
 * means one entry, so adding or removing an entry must touch both. A stackable item grows the
 * entry it already has, and other items take an entry each. Several methods tell the windows
 * through InventorySeams once the lists have changed, while the plain setters leave that to their
 * caller. Removing an entry shifts the later ones, so an index taken before a removal may name
 * another item afterwards.
 */
#include "player/inventory.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/decimal.h"
#include "core/text.h"
#include "data/tables/item_db.h"
#include "platform/engine/game.h"
#include "player/inventory_seams.h"
#include "player/player.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

InventorySeams& Seams() {
  return engine::Game::Current().Service<InventorySeams>();
}

}  // namespace

// Itemrarecolor reads RareColor only for rarities 5 to 7. The white entries before them keep the
// index equal to the rarity.
Inventory::Inventory(int maxInventoryNum)
    : MaxInventoryNum(maxInventoryNum),
      RareColor{engine::Color::White(),
                engine::Color::White(),
                engine::Color::White(),
                engine::Color::White(),
                engine::Color::White(),
                engine::Color{1, 0.5490196F, 0, 1},
                engine::Color{0.6156863F, 0.2392157F, 1, 1},
                engine::Color{1, 0, 1, 1}},
      AvartaInven(engine::Game::Current().Service<OwnedAvatars>().list) {}

bool Inventory::IsStackable(int ItemID) {
  const ITEMDBRow* row = ITEMDB::Instance().Find_Id(std::to_string(ItemID));
  // An id without a row, like an unreadable CanStack, counts as not stackable and so gets one
  // entry per piece.
  if (row == nullptr) return false;
  return core::ParseBoolText(row->CanStack).value_or(false);
}

void Inventory::AddtoInventory_Lobby(int ItemID, int howmany) {
  InventorySeams& seams = Seams();
  // These three ids go to the player and take no cell, so a full bag does not stop them.
  if (ItemID == kFireItem) {
    Player::Instance().SetFire(howmany);
  } else if (ItemID == kGoldItem) {
    Player::Instance().SetMoney(core::Decimal(howmany));
  } else if (ItemID == kExpItem) {
    Player::Instance().EarnExp_Nobonus(core::Decimal(howmany));
  } else if (IsStackable(ItemID)) {
    const int at = GetInvenIndexItem(ItemID);
    // Adding to an existing entry needs no free cell, so it also works when the bag is full.
    if (at >= 0) {
      InvenStack[static_cast<std::size_t>(at)] += howmany;
      seams.ResetInvenItem(at);
    } else if (!isInventoryFull()) {
      Inven.push_back(ItemID);
      InvenStack.push_back(howmany);
      seams.ResetInvenItem(GetInvenCount() - 1);
    }
  } else {
    // With two free cells and howmany 5, two entries are added, the third pass shows the toast and
    // the loop ends.
    for (int i = 0; i < howmany; ++i) {
      // The rest would not fit either: one toast, and no loop over a huge grant.
      if (isInventoryFull()) break;
      Inven.push_back(ItemID);
      InvenStack.push_back(1);
      seams.ResetInvenItem(GetInvenCount() - 1);
    }
  }
  seams.RefreshQuickSlot();
}

void Inventory::AddtoInventory(int ItemID, int howmany) {
  // Tested before anything else, so a full bag refuses even an item that could join an entry it
  // already has. It shows no toast, unlike isInventoryFull.
  if (Inventoryfull()) return;
  if (IsStackable(ItemID)) {
    const int at = GetInvenIndexItem(ItemID);
    if (at >= 0) {
      InvenStack[static_cast<std::size_t>(at)] += howmany;
      return;
    }
    Inven.push_back(ItemID);
    InvenStack.push_back(howmany);
    return;
  }
  Inven.push_back(ItemID);
  InvenStack.push_back(1);
}

void Inventory::SetInven(std::vector<int> InvenArr, std::vector<int> InvenHArr, std::span<const bool>) {
  // The two lists must stay the same length: an entry without a count is dropped.
  const std::size_t n = std::min(InvenArr.size(), InvenHArr.size());
  InvenArr.resize(n);
  InvenHArr.resize(n);
  Inven = std::move(InvenArr);
  InvenStack = std::move(InvenHArr);
}

void Inventory::InvenSort(std::vector<int> Inven_Sort, std::vector<int> InvenStack_Sort) {
  ResetInventory();
  SetInven(std::move(Inven_Sort), std::move(InvenStack_Sort));
}

void Inventory::ResetInventory() {
  Inven.clear();
  InvenStack.clear();
}

// Works on the first entry with this ID only. Asking for its whole count or more removes the entry
// and still returns true: 5 asked of 3 held takes the 3. TakeFromEntry and TakeCost refuse a short
// count instead.
bool Inventory::removeSelectItem_Find(int ID, int howmany) {
  const int at = GetInvenIndexItem(ID);
  if (at < 0 || howmany <= 0) return false;
  index = at;
  const auto pos = static_cast<std::size_t>(at);
  if (howmany < InvenStack[pos]) {
    InvenStack[pos] -= howmany;
    Seams().RefreshInvenItem(at);
  } else {
    Inven.erase(Inven.begin() + at);
    InvenStack.erase(InvenStack.begin() + at);
    // The erase moved the later entries down, so redrawing one cell would not be enough.
    Seams().RefreshAllInvenItem();
  }
  return true;
}

bool Inventory::removeSelectItem(int inventorynum) {
  if (!ValidIndex(inventorynum)) return false;
  Inven.erase(Inven.begin() + inventorynum);
  InvenStack.erase(InvenStack.begin() + inventorynum);
  Seams().RefreshAllInvenItem();
  return true;
}

bool Inventory::TakeFromEntry(int Index, int howmany) {
  if (!ValidIndex(Index) || howmany <= 0) return false;
  const auto pos = static_cast<std::size_t>(Index);
  // A short entry is refused before anything is changed.
  if (InvenStack[pos] < howmany) return false;
  if (InvenStack[pos] > howmany) {
    InvenStack[pos] -= howmany;
    Seams().RefreshInvenItem(Index);
    return true;
  }
  return removeSelectItem(Index);
}

bool Inventory::TakeCost(int ID, int howmany) {
  // The total over all entries is checked first, so a cost is paid in full or not at all.
  if (howmany <= 0 || CountHeld(ID) < howmany) return false;
  int left = howmany;
  // Entries of 3 and 4 with a cost of 5: the first is used up and removed, then 2 come from the
  // other, which keeps 2.
  for (int at = 0; left > 0 && at < GetInvenCount();) {
    const int held = InvenStack[static_cast<std::size_t>(at)];
    if (Inven[static_cast<std::size_t>(at)] != ID || held <= 0) {
      ++at;
      continue;
    }
    const int part = std::min(left, held);
    left -= part;
    TakeFromEntry(at, part);
    // Advances only past an entry that still holds something. A used-up one was erased, and its
    // successor now sits at the same index.
    if (part < held) ++at;
  }
  return true;
}

// The sum is 64-bit so that several large stacks cannot overflow it. Counts of zero or less are
// skipped, as in TakeCost.
std::int64_t Inventory::CountHeld(int ID) const {
  std::int64_t held = 0;
  for (std::size_t i = 0; i < Inven.size(); ++i) {
    if (Inven[i] == ID && InvenStack[i] > 0) held += InvenStack[i];
  }
  return held;
}

// Replaces the id of the first match and keeps its count. It does not merge with an entry that
// already has ChangeID.
bool Inventory::ChangeInventoryItem(int ID, int ChangeID) {
  const int at = GetInvenIndexItem(ID);
  if (at < 0) return false;
  Inven[static_cast<std::size_t>(at)] = ChangeID;
  Seams().RefreshAllInvenItem();
  return true;
}

bool Inventory::SetInvenStackIndexHowmany(int Index, int Howmany) {
  if (!ValidIndex(Index)) return false;
  // Adds to the count, so a negative Howmany lowers it. The entry stays in the bag even at zero.
  InvenStack[static_cast<std::size_t>(Index)] += Howmany;
  return true;
}

bool Inventory::EqualInvenStackIndexHowmany(int Index, int Howmany) {
  if (!ValidIndex(Index)) return false;
  // Overwrites the count, where the method above adds to it.
  InvenStack[static_cast<std::size_t>(Index)] = Howmany;
  return true;
}

// The count of the first matching entry only. With entries of 3 and 4 this gives 3,
// isCheckHaveItem_findAll gives 2 and CountHeld gives 7.
int Inventory::isCheckHaveItem_find(int ID) const {
  const int at = GetInvenIndexItem(ID);
  return at < 0 ? 0 : InvenStack[static_cast<std::size_t>(at)];
}

// Counts entries, not pieces.
int Inventory::isCheckHaveItem_findAll(int ID) const {
  return static_cast<int>(std::count(Inven.begin(), Inven.end(), ID));
}

int Inventory::GetInvenIndexItem(int ID) const {
  const auto it = std::find(Inven.begin(), Inven.end(), ID);
  return it == Inven.end() ? -1 : static_cast<int>(it - Inven.begin());
}

int Inventory::GetInvenIndexID(int Index) const {
  // An index outside the bag reads as id 0 instead of failing.
  return ValidIndex(Index) ? Inven[static_cast<std::size_t>(Index)] : 0;
}

int Inventory::GetInvenStackIndexHowmany(int Index) const {
  return ValidIndex(Index) ? InvenStack[static_cast<std::size_t>(Index)] : 0;
}

bool Inventory::isInventoryFull() const {
  // At least, not exactly: a package grant may push the bag past its capacity.
  if (!Inventoryfull()) return false;
  // The toast is part of the test, so calling this twice for one action shows it twice.
  UIManager::Toast(Player::Localization("SystemMassage/가방칸포화"), false);
  return true;
}

void Inventory::AddAvarta(int ID) {
  // An avatar already owned is not added again, and no save follows.
  if (std::find(AvartaInven.begin(), AvartaInven.end(), ID) != AvartaInven.end()) return;
  AvartaInven.push_back(ID);
  Seams().SaveAvarta();
}

void Inventory::AddAvartaList(std::vector<int> AvartaList) {
  // Replaces the owned list as a whole, without removing duplicates from the new one.
  AvartaInven = std::move(AvartaList);
  Seams().SaveAvarta();
}

// 0 means not owned, 1 owned and 2 owned and worn. A worn id that is missing from the list still
// gives 0.
int Inventory::GetAvartaBool(int ID) const {
  if (std::find(AvartaInven.begin(), AvartaInven.end(), ID) == AvartaInven.end()) return 0;
  return Seams().WornAvarta() == ID ? 2 : 1;
}

int Inventory::GetAvartaIndexID(int Index) const {
  if (Index < 0 || Index >= GetAvartaCount()) return 0;
  return AvartaInven[static_cast<std::size_t>(Index)];
}

engine::Color Inventory::Itemrarecolor(int Rare) const {
  switch (Rare) {
    case 1:
      return {0, 1, 0, 1};
    case 2:
      return {0, 1, 1, 1};
    case 3:
      return {1, 0.9215686F, 0.01568628F, 1};
    case 4:
      return {1, 0, 0, 1};
    case 5:
    case 6:
    case 7:
      // Keeps the index inside RareColor should the table be shorter than the cases here.
      if (static_cast<std::size_t>(Rare) < RareColor.size()) return RareColor[static_cast<std::size_t>(Rare)];
      return engine::Color::White();
    default:
      return engine::Color::White();
  }
}

std::string Inventory::ChangeItemNameColor(std::string_view itemname, int Rare) {
  std::string_view prefix;
  switch (Rare) {
    case 0:
      prefix = "<color=#ffffffff>";
      break;
    case 1:
      prefix = "<color=#00ff00ff>";
      break;
    case 2:
      prefix = "<color=#00ffffff>";
      break;
    case 3:
      prefix = "<color=#ffff00ff>";
      break;
    case 4:
      prefix = "<color=#ff0000ff>";
      break;
    case 5:
      prefix = "<color=#FF8C00>";
      break;
    case 6:
      prefix = "<color=#9D3DFF>";
      break;
    case 7:
      prefix = "<color=#ff00ffff>";
      break;
    default:
      // A rarity outside 0 to 7 returns the name without tags, so no closing tag is left on its
      // own.
      return std::string(itemname);
  }
  std::string out(prefix);
  out += itemname;
  out += "</color>";
  return out;
}

}  // namespace game
