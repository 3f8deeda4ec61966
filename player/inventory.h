#pragma once
// The item bag: an ordered list of entries (item id, count) bounded by a
// capacity in entries, plus the owned avatars. Item operations never save;
// the caller saves the bag after its change (SaveAndLoad.SaveInven).
//
// Removals and id changes of an id the bag does not hold, or of a zero or
// negative amount, change nothing and answer false: a spend must never turn
// into a gain or take down the caller.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/scene_singleton.h"

namespace game {

// The owned avatars live for the whole run, across main-scene reloads.
struct OwnedAvatars {
  std::vector<int> list;
};

class Inventory : public engine::SceneSingleton<Inventory> {
 public:
  static constexpr int kExpItem = 10000;
  static constexpr int kGoldItem = 10001;
  static constexpr int kFireItem = 10002;
  static constexpr int kDefaultCapacity = 200;

  explicit Inventory(int maxInventoryNum = kDefaultCapacity);

  std::vector<int> Inven;                // item id of each entry, in bag order
  std::vector<int> InvenStack;           // count of each entry, same length as Inven
  int MaxInventoryNum;                   // capacity in entries (scene value)
  std::vector<engine::Color> RareColor;  // [5..7]: frames of rarities 5 to 7
  int index = -1;                        // entry found by the last removeSelectItem_Find

  // ---- Granting and adding (none saves) ---------------------------------------
  void AddtoInventory_Lobby(int ItemID, int howmany);
  void AddtoInventory(int ItemID, int howmany);
  void AddtoInven(int ID) { Inven.push_back(ID); }
  void AddtoInvenStack(int Howmany) { InvenStack.push_back(Howmany); }
  // Lists of unequal length are cut to the shorter; the locks are ignored.
  void SetInven(std::vector<int> InvenArr, std::vector<int> InvenHArr, std::span<const bool> InvenBarr = {});
  void InvenSort(std::vector<int> Inven_Sort, std::vector<int> InvenStack_Sort);
  void ResetInventory();

  // ---- Removing and changing (none saves) -------------------------------------------
  // False (nothing changed) for an id not held or an amount of 0 or less.
  bool removeSelectItem_Find(int ID, int howmany);
  bool removeSelectItem(int inventorynum);
  // Takes `howmany` from entry `Index` (the whole entry when it holds no
  // more); false, nothing taken, when the entry holds fewer.
  bool TakeFromEntry(int Index, int howmany);
  // A cost of `howmany` pieces of `ID`, taken across its entries in bag
  // order, whole or not at all.
  bool TakeCost(int ID, int howmany);
  bool ChangeInventoryItem(int ID, int ChangeID);
  bool SetInvenStackIndexHowmany(int Index, int Howmany);
  bool EqualInvenStackIndexHowmany(int Index, int Howmany);

  // ---- Queries -------------------------------------------------------------------
  int isCheckHaveItem_find(int ID) const;
  int GetInvenHowmanyItem(int ID) const { return isCheckHaveItem_find(ID); }
  int isCheckHaveItem_findAll(int ID) const;
  // The pieces of `ID` over all its entries: what a cost can take.
  std::int64_t CountHeld(int ID) const;
  bool GetInvenContain(int ID) const { return GetInvenIndexItem(ID) >= 0; }
  int GetInvenIndexItem(int ID) const;
  int GetInvenCount() const { return static_cast<int>(Inven.size()); }
  int GetInvenStackCount() const { return static_cast<int>(InvenStack.size()); }
  // 0 for an index outside the entries.
  int GetInvenIndexID(int Index) const;
  int GetInvenStackIndexHowmany(int Index) const;
  bool GetInvenLockIndex(int /*Index*/) const { return false; }
  std::vector<int> GetInvenList() const { return Inven; }
  std::vector<int> GetInvenStackList() const { return InvenStack; }
  // The full-bag toast and true when the bag holds MaxInventoryNum entries or more.
  bool isInventoryFull() const;
  bool Inventoryfull() const { return GetInvenCount() >= MaxInventoryNum; }

  // ---- Avatars ----------------------------------------------------------------------
  std::vector<int>& AvartaInven;
  void AddAvarta(int ID);
  void AddAvartaList(std::vector<int> AvartaList);
  // 0 not owned, 1 owned, 2 owned and worn.
  int GetAvartaBool(int ID) const;
  int GetAvartaCount() const { return static_cast<int>(AvartaInven.size()); }
  int GetAvartaIndexID(int Index) const;
  std::vector<int> GetAvartaList() const { return AvartaInven; }

  // ---- Rarity colours -----------------------------------------------------------------
  engine::Color Itemrarecolor(int Rare) const;
  static std::string ChangeItemNameColor(std::string_view itemname, int Rare);

  // CanStack of the item's row; false for an id the item table lacks.
  static bool IsStackable(int ItemID);

 private:
  bool ValidIndex(int Index) const { return Index >= 0 && Index < GetInvenCount(); }
};

}  // namespace game
