// The shop's quantity panel: one item at a unit price, in a typed count.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/items/shop_manager.h"
#include "player/typed_count.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// Limited to one digit by CountDigits, so one purchase takes at most 9.
constexpr int kRaceChangeItem = 15002;

// The word follows the number directly, so callers put the spacing into it: 50 with " Gold" reads
// "50 Gold" in yellow.
std::string Priced(std::int64_t amount, bool fire, std::string_view fireWord, std::string_view goldWord) {
  const std::string number = core::FormatGroupedInteger(amount);
  return fire ? "<color=red>" + number + std::string(fireWord) + "</color>"
              : "<color=yellow>" + number + std::string(goldWord) + "</color>";
}

// The largest count the input's characters can hold.
int MostCount(int digits) {
  // Three digits build up as 9, 99, 999. The result fits an int up to nine digits, and CountDigits
  // gives at most 5.
  int most = 0;
  for (int i = 0; i < digits; ++i) most = most * 10 + 9;
  return most;
}

}  // namespace

// This one number sets both the field's character limit and the highest count the parser takes, so
// the two agree: 999, 9 or 99999.
int ShopManager::CountDigits(int ID) {
  if (ID == 13101 || ID == 13102) return 3;
  if (ID == kRaceChangeItem) return 1;
  return 5;
}

// Must run before the price setters, since they open the panel and it reads BuyID for the name,
// picture and character limit.
void ShopManager::SetItem(int ID) { BuyID = ID; }

void ShopManager::SetItemPriceButton_Gold(int Cost) {
  // Price and currency are stored before the panel opens because it draws both.
  SetPrice = Cost;
  isFire = false;
  BuyOpenPanel();
}

void ShopManager::SetItemPriceButton_Fire(int Cost) {
  SetPrice = Cost;
  isFire = true;
  BuyOpenPanel();
}

void ShopManager::BuyOpenPanel() {
  if (BuyInputField != nullptr) {
    BuyInputField->SetCharacterLimit(static_cast<std::size_t>(CountDigits(BuyID)));
    // The field is emptied without calling its change handler; the total is reset to 0 separately
    // below.
    BuyInputField->SetTextWithoutNotify("");
  }
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(BuyID));
  if (item != nullptr && BuyItemnameText != nullptr) {
    BuyItemnameText->SetText(Inventory::ChangeItemNameColor(item->DisplayName_KOR, CellInt(*item, &ITEMDB::Row::Rare)));
  }
  // A missing row passes no sprite here, while the name text above is left as it was.
  if (BuyItemImage != nullptr) BuyItemImage->SetSprite(item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite));
  if (BuyCostPrice != nullptr) BuyCostPrice->SetText(Priced(SetPrice, isFire, "불꽃 ", "Gold "));
  if (BuyGoldCountText != nullptr) BuyGoldCountText->SetText(Priced(0, isFire, " 불꽃", " Gold"));
  if (BuyPanel != nullptr) BuyPanel->SetActive(true);
}

void ShopManager::BuyInputText(const std::string& Count) {
  const std::optional<int> count = ReadTypedCount(Count, MostCount(CountDigits(BuyID)));
  if (!count || BuyGoldCountText == nullptr) return;
  // Widened before multiplying: 99999 at a price of 50000 is 4,999,950,000, which an int cannot
  // hold.
  BuyGoldCountText->SetText(Priced(std::int64_t{*count} * SetPrice, isFire, " 불꽃", " Gold"));
}

void ShopManager::ButtonBuyItem() {
  const std::string typed = BuyInputField == nullptr ? std::string() : BuyInputField->GetText();
  // The count is read again from the field at the moment of buying, with the same cap as the
  // preview, rather than taken from the displayed total.
  const std::optional<int> count = ReadTypedCount(typed, MostCount(CountDigits(BuyID)));
  if (!count || SetPrice <= 0) {
    UIManager::Toast("1 이상을 입력해주세요.", false);
    return;
  }
  const ItemGrant grant{BuyID, *count};
  Inventory& bag = Inventory::Instance();
  // Checked before any charge, so a bag without room costs the player nothing.
  if (!GrantFitsOrToast(bag, {&grant, 1}, GrantRule::Bag)) return;
  const std::int64_t total = std::int64_t{*count} * SetPrice;
  Player& player = Player::Instance();
  if (isFire) {
    // A fire total beyond a whole number's range is more than any balance can pay.
    if (total > std::numeric_limits<int>::max()) {
      UIManager::Toast("불꽃이 부족합니다", false);
      return;
    }
    // The range test above must come first, or this cast could change the amount. When the charge
    // fails, nothing is granted and the panel stays open.
    if (!player.UsingFire(static_cast<int>(total))) return;
    bag.AddtoInventory_Lobby(BuyID, *count);
    // The row is needed just for the log, so a missing one logs an empty name and does not stop
    // the purchase.
    const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(BuyID));
    BackendInGame::Instance().Log_usingFire(item == nullptr ? std::string() : item->DisplayName_KOR, *count);
  } else {
    if (!player.UsingGold(core::Decimal(total))) return;
    bag.AddtoInventory_Lobby(BuyID, *count);
  }
  // Both currencies meet here once charge and grant are done, so one save covers either path.
  SaveAndLoad::Instance().SaveInven();
  UIManager::Toast("구매 성공", true);
  if (BuyPanel != nullptr) BuyPanel->SetActive(false);
}

}  // namespace game
