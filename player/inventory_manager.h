#pragma once
// The bag window: the bag as a grid of cells, filtered by item kind and
// sorted; selling or discarding a typed count of an entry; the obtained-item
// toast queue; package gifts and, in debug builds, the item grant field.
// A scene object of the main scene: InventoryManager::Instance().
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal.h"
#include "platform/engine/animator.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/inventory_slot.h"

namespace game {

// The debug item grant is built into debug builds only.
#ifdef NDEBUG
inline constexpr bool kDebugItemGrant = false;
#else
inline constexpr bool kDebugItemGrant = true;
#endif

class InventoryManager : public engine::SceneSingleton<InventoryManager> {
 public:
  static constexpr int kFilters = 6;
  static constexpr double kDropToastSeconds = 4.0;
  static constexpr int kLobbyGift = 1000;
  static constexpr std::string_view kIsOpen = "Isopen";
  static constexpr std::string_view kShow = "Show";

  // Cells, one per entry slot; cell k shows entry k.
  std::vector<std::unique_ptr<InventorySlot>> InventorySlots;
  int nowInvenKindnum = 0;    // 0 all, 1 gear, 2 consumables, 3 materials, 4 other, 5 trade goods
  int NowselectInvennum = 0;  // entry of the cell last tapped
  std::string count = "0";    // the calculator's typed digits
  int count_int = 0;
  int MaxCount = 0;
  bool isExtend = false;
  std::deque<int> DropList;   // ids waiting for the obtained toast

  // ---- Widgets (made by the builder) ---------------------------------------------
  engine::Animator* InvenAni = nullptr;
  engine::Animator* ExtendAni = nullptr;
  engine::ScrollView* InvenScroll = nullptr;
  std::array<engine::Image*, kFilters> ShowButtonHighlight{};
  engine::Panel* RemoveCal = nullptr;
  engine::Text* RemoveCountText = nullptr;
  engine::Text* RemoveGoldText = nullptr;
  engine::Panel* Window_Info = nullptr;
  engine::Panel* Backpanel = nullptr;
  engine::Panel* InfoPanel = nullptr;
  engine::Text* InvenNumText = nullptr;
  engine::Panel* DropToast = nullptr;
  engine::Image* DropToastImage = nullptr;
  engine::Text* DropToastName = nullptr;
  engine::Animator* DropToastAni = nullptr;
  engine::InputField* TestGiveItemInput = nullptr;  // debug builds only

  // ---- Cells ------------------------------------------------------------------------
  void InitInventory();
  void RefreshAllInvenItem();
  // Redraw one cell from the bag (the id and count are not used).
  void ResetInvenItem(int invennum, int ID, int howmany);
  void RefreshInvenItem(int index);
  void ReFreshInvenNUm() const;
  void ShowallInven() const { ReFreshInvenNUm(); }
  // The cell's lock, as the item panel set it (kept until the cell is redrawn).
  void LockInventorySlot(int index, bool locked);
  void OpenInventory();
  void CloseInventory() const;
  void StartExtend();
  void InfoPanelON() const;
  void CloseBackpanel() const;
  void Window_Info_false() const;

  // ---- Filters and sort -----------------------------------------------------------------
  void ShowAllItemButton() { ApplyFilter(0); }
  void ShowOnlyGearButton() { ApplyFilter(1); }
  void ShowOnlyConsumeButton() { ApplyFilter(2); }
  void ShowOnlyResourceButton() { ApplyFilter(3); }
  void ShowOnlyEtcButton() { ApplyFilter(4); }
  void ShowOnlyTradeButton() { ApplyFilter(5); }
  void CheckKinds() { ApplyFilter(nowInvenKindnum); }
  void Button_ItemSort();

  // ---- Selling and discarding --------------------------------------------------------
  void RemovefromInventory(int invennum);
  void OpenInvenRemoveCal();
  void InvenremoveCal(int num);
  void RemoveButton();
  void ClickAllcal();
  void RemoveStackItemfromInventory_remove_Button();
  // Pays a sellable item's price (logged) and saves the bag; an unsellable one pays nothing.
  void SellItem(int ID, int Howmany);

  // ---- Obtained-item toast ------------------------------------------------------------
  void AddToDropList(int ItemID);

  // ---- Gifts and the debug grant --------------------------------------------------------
  void GiveGift(int num);
  void giveitemfromlobby(int ID) const;
  // "id" or "id,count"; text that does not read as that grants nothing.
  void TEST_GIVEITEMINPUTFIELD(std::string_view ID);

  // The price text of a count: "{0:##,##0}" and " Gold".
  static std::string PriceText(const core::Decimal& price, int howmany);

 protected:
  void Awake() override;

 private:
  void ApplyFilter(int kind);
  void ShowCount() const;
  void ShowPrice();
  core::Decimal SellPriceOf(int ID) const;
  engine::Sequence DropToastSequence();
};

}  // namespace game
