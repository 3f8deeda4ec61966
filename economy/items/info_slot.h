#pragma once
// The item panel that opens from a bag cell: the item's face, the item worn
// in the same gear slot beside it, and the buttons the item's kind and flags
// allow. It also places items into the quick slots and holds the
// disassembly and extraction dialogs with the multi-disassembly pick.
// InfoSlot::Instance().
#include <array>
#include <string_view>
#include <string>
#include <vector>

#include "economy/items/item_card.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

// The four result rows of a disassembly dialog.
struct DestroyResultRow {
  engine::Widget* root = nullptr;
  engine::Button* button = nullptr;
  engine::Image* icon = nullptr;
  engine::Image* frame = nullptr;
  engine::Text* count = nullptr;
  engine::Text* chance = nullptr;
  int ItemID = 0;
};

struct DestroyGrantedRow {
  engine::Widget* root = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* count = nullptr;
  engine::Text* name = nullptr;
};

class InfoSlot : public engine::SceneSingleton<InfoSlot> {
 public:
  static constexpr int kResults = 4;
  static constexpr double kDestroyStepSeconds = 0.1;

  // The buttons in the order ButtonActive decides them.
  enum Action {
    kEquip, kShowBoxInfo, kConsume, kSell, kEnchant, kDestroy, kExtract, kItemLink, kQuickSlot, kReturn,
    kActions
  };

  int ItemID = 0;
  int Itemhowmany = 0;
  int Type = 0;
  int S_Type = 0;
  bool isLock = false;
  ItemCard card;
  ItemCard equipped;
  engine::Widget* EquippedInfoWindow = nullptr;
  engine::Image* LockImage = nullptr;
  std::array<std::string, 2> LockItemsprite = {"UI/Lock", "UI/Unlock"};
  std::array<engine::Button*, kActions> buttons{};
  engine::Widget* QuickSlotChangePanel = nullptr;
  bool isAutoSloton = false;

  // ---- Disassembly and extraction ------------------------------------------------------
  std::vector<int> DestroyResultsID;
  std::vector<int> DestroyResultsHMin;
  std::vector<int> DestroyResultsHMax;
  std::vector<int> DestroyResultsHPercent;
  bool isMultiDesOn = false;
  bool isChooseDestroyAll = false;
  std::vector<int> DestroyAllItemIDs;
  bool isExtraction = false;  // the dialog open is the extraction's
  engine::Widget* DestroyPanel = nullptr;
  engine::Text* DestroyAndExtractTitleText = nullptr;
  engine::Image* DestroyInfoIcon = nullptr;
  engine::Image* DestroyInfoFrame = nullptr;
  std::array<DestroyResultRow, kResults> DestroyResultPanel{};
  engine::Widget* DestroyResulRealPanel = nullptr;
  engine::Text* DestroyResultTitle = nullptr;
  std::array<DestroyGrantedRow, kResults> DestroyResultRealSlotPanel{};
  engine::Text* ChooseDestroyText = nullptr;
  engine::Widget* DestroyAllCancelButton = nullptr;
  engine::Widget* infopanel = nullptr;

  // ---- The panel -------------------------------------------------------------------------------
  void showInfo(int ID, int Howmany, int invennum, bool islock);
  void ShowEquippedInfo();
  void ButtonActive();
  void CheckLockItem(bool islock);
  bool Shown(Action action) const;

  void Bt_ChangeLock();
  void GiveComponenttoButton_Sell();
  void GiveComponenttoButton_Equip();
  void GiveComponenttoButton_Enchant();
  void GiveComponenttoButton_ShowBoxInfo();
  void GiveComponenttoButton_ShowBox();
  void GiveComponenttoButton_PutItemtoSlot();
  void GiveComponenttoButton_LinkItem();
  void GiveComponenttoButton_Consume();
  // The use button: the item's effect (ConsumSystem), then the bag redrawn.
  void ConsumeUsing(int ID);
  void GiveComponenttoButton_ReturnItem();
  void AutoSlotButton();

  // ---- Disassembly and extraction ----------------------------------------------------------
  void GiveComponenttoButton_Destroy();
  void GiveComponenttoButton_Extract();
  void Buttonyes_Destroy();
  void DestroyedAll();
  void CancelDestroyAll();
  void finishDestroyAll();
  // A bag cell's item marked (appended) or unmarked (its first mark removed).
  void ToggleDestroyMark(int itemID, bool marked);

 private:
  void HideEquipped();
  void RefreshBag();
  // Opens the dialog on the results in the four lists.
  void ShowDestroyDialog(std::string_view title);
  void ClearDestroyResults();
  engine::Sequence StartDestroy();

  int dialogItem_ = 0;  // the item the open dialog is for; 0 when none is ready
};

}  // namespace game
