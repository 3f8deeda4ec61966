#pragma once
// The item views of the shop object: the entries of the item detail popup,
// and the box view, where the player picks rows of a choice box or opens
// random boxes one by one, as a multi-open or automatically. Also the
// read-only contents view of a box that opens whole. ShopManager::Instance().
#include <memory>
#include <string>
#include <vector>

#include "economy/items/shop_offer_table.h"
#include "economy/items/shop_package_info.h"
#include "player/bag_fit.h"
#include "player/item_book_info_slot.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"
#include "platform/engine/input_field.h"
#include "platform/engine/widget.h"

namespace game {

class ShopManager : public engine::SceneSingleton<ShopManager> {
 public:
  static constexpr int kPackageTiles = 16;
  static constexpr int kTallyTiles = 16;
  static constexpr double kAutoOpenSeconds = 0.4;

  // ---- Item detail popup -----------------------------------------------------------
  engine::Widget* PackageDetailInfo = nullptr;
  int nowitem = 0;  // the item last opened through the book or tooltip entry
  void ShowPackInfo_Detail(int ID, int howmany);
  void ShowPackInfo_Book(int ID, int howmany);
  void ShowPackInfo_Tooltip(int ID);
  // Debug builds only: one of `nowitem` into the bag.
  void GetItemTest();

  // ---- Shop offers and boost time (shop_offers.cpp) ----------------------------------
  static constexpr int kFire = static_cast<int>(ShopCurrency::kFire);
  static constexpr int kGold = static_cast<int>(ShopCurrency::kGold);
  int nowSelectCash = 0;
  int nowCashType = 0;
  int CashAmount = 0;
  engine::Widget* CashBuyPanel = nullptr;
  engine::Widget* NeedMoreCashPanel = nullptr;
  engine::Widget* BuySuccessPanel = nullptr;
  engine::Text* ShowCashText = nullptr;
  engine::Image* CashImage = nullptr;  // the selected offer's currency
  void SelectCashItem_Button(int Cashnum);
  void ShowItemPanel_Fire(int RequiredFire);
  void ShowItemPanel_Gold(int RequiredGold);
  void BuyItem_button();
  // The one way boost time grows: from the server time, or the running period lengthened.
  void AddPremiumTime_min(int mins);
  void GiveItem();

  // ---- Quantity panel (shop_quantity.cpp) ---------------------------------------------
  int BuyID = 0;
  int SetPrice = 0;
  bool isFire = false;
  engine::Widget* BuyPanel = nullptr;
  engine::InputField* BuyInputField = nullptr;
  engine::Text* BuyCostPrice = nullptr;
  engine::Image* BuyItemImage = nullptr;
  engine::Text* BuyItemnameText = nullptr;
  engine::Text* BuyGoldCountText = nullptr;
  void SetItem(int ID);
  void SetItemPriceButton_Gold(int Cost);
  void SetItemPriceButton_Fire(int Cost);
  void BuyOpenPanel();
  void BuyInputText(const std::string& Count);
  void ButtonBuyItem();
  // The characters the count input takes for `ID`.
  static int CountDigits(int ID);

  // ---- Box view ---------------------------------------------------------------------------
  int Boxnum = 0;
  std::vector<int> ItemListID;
  std::vector<int> ItemListIDHowmany;
  int SelectChoiceCount = 0;
  int SelectedCount = 0;
  std::vector<int> SelectItemListID;
  std::vector<int> SelectItemListIDH;
  int rancount = 0;
  bool iscooltimeautoopen = false;
  double AutoOpentime = kAutoOpenSeconds;
  std::vector<std::string> earnitem_id;
  std::vector<int> earnitem_howmany;
  // The content height the read-only list asks of its scroll view.
  float InfoRectHeight = 0;

  engine::Widget* PackageInfoPanel = nullptr;
  engine::Image* Pack_ItemImage = nullptr;
  engine::Text* Pack_ItemName = nullptr;
  std::vector<std::unique_ptr<ShopPackageInfo>> Pack_Itempanels;
  engine::ScrollView* InfoRect = nullptr;
  engine::Text* SelectChoiceText = nullptr;
  engine::Button* SelectChoiceEarnButton = nullptr;
  // Claims and opens the box as the earn button does, and stays for the next box.
  engine::Button* MultiEarnButton = nullptr;
  engine::Widget* RandomButtons = nullptr;
  engine::Text* RandomButtonsText = nullptr;
  engine::Button* BoxMultiOpenButtons = nullptr;
  engine::Widget* itemmultiopenpanel = nullptr;
  std::vector<ItemBookInfoSlot*> itemslots;

  void ShowPackageInfo_Button(int ItemID);
  void ShowPackageInfo_RealButton(int ItemID);
  void Button_EarnSelectItem();
  void Button_MultiEarnSelectItem();
  void Button_Random_EarnItemBox();
  void Button_Random_MultiEarnItemBox();
  void Bt_AutoOpen();
  void Bt_FalseAuto();

  void RefreshChoiceCount();
  void CheckBox();
  void SetScrollTransformSize(int Countnum);
  void addearneditem(const std::string& id, int howmany);

 private:
  // The confirm panel at `price`, or the "not enough" panel and the selection cleared.
  void ShowOfferPanel(int price, bool affordable);
  // Opens the view on `ItemID`'s package; false when no row carries it.
  bool OpenView(int ItemID, bool interactive);
  bool CheckChoiceToggleOn(ShopPackageInfo& tile);
  void CheckChoiceToggleOff(ShopPackageInfo& tile);
  // The claim's steps before its grant; false when it stops.
  bool CanClaim();
  // The random opening's steps before its draws; false when it stops.
  bool CanOpenRandom();
  // The multi-earn button shows with the earn button.
  void SyncEarnButtons();
  // `rancount` draws of the package's rows.
  std::vector<ItemGrant> DrawRows();
  engine::Sequence openboxs();

  std::vector<int> pickedTiles_;  // the tiles picked, in picking order
  bool openingFromSequence_ = false;
};

}  // namespace game
