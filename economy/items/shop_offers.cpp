// The shop's numbered offers and boost time.
#include <optional>

#include "core/number_format.h"
#include "economy/items/shop_manager.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using Offer = ShopOffer;

// Searches by number because the numbers have gaps (6, 16 and 17), so a number is not an index. 0
// matches no offer, which is how a cleared selection ends up buying nothing. The result points
// into the constant table and stays valid.
const Offer* FindOffer(int number) {
  for (const Offer& offer : kShopOffers) {
    if (offer.number == number) return &offer;
  }
  return nullptr;
}

void Show(engine::Widget* widget) {
  if (widget != nullptr) widget->SetActive(true);
}

}  // namespace

void ShopManager::SelectCashItem_Button(int Cashnum) {
  const Offer* offer = FindOffer(Cashnum);
  // An unknown number returns before any field changes, so an earlier selection stays.
  if (offer == nullptr) return;
  nowSelectCash = Cashnum;
  // Set before the panel call: ShowOfferPanel picks the currency picture from nowCashType, and
  // clears these fields again when the balance is too low.
  nowCashType = static_cast<int>(offer->currency);
  if (offer->currency == ShopCurrency::kFire) {
    ShowItemPanel_Fire(offer->price);
  } else {
    ShowItemPanel_Gold(offer->price);
  }
}

void ShopManager::ShowItemPanel_Fire(int RequiredFire) {
  ShowOfferPanel(RequiredFire, Player::Instance().HaveFire(core::Decimal(RequiredFire)));
}

void ShopManager::ShowItemPanel_Gold(int RequiredGold) {
  ShowOfferPanel(RequiredGold, Player::Instance().HaveGold(core::Decimal(RequiredGold)));
}

void ShopManager::ShowOfferPanel(int price, bool affordable) {
  if (!affordable) {
    Show(NeedMoreCashPanel);
    // With the selection back at 0, BuyItem_button stops at its first test.
    nowSelectCash = nowCashType = CashAmount = 0;
    return;
  }
  if (ShowCashText != nullptr) ShowCashText->SetText(core::FormatGroupedInteger(std::int64_t{price}));
  if (CashImage != nullptr) CashImage->SetSprite(ItemSprite(nowCashType == kFire ? "UI/Fire" : "UI/Gold"));
  CashAmount = price;
  Show(CashBuyPanel);
}

void ShopManager::BuyItem_button() {
  const Offer* offer = FindOffer(nowSelectCash);
  if (offer == nullptr || CashAmount <= 0) return;
  if (!BackendInGame::Instance().CheckIsRealID()) return;
  Inventory& bag = Inventory::Instance();
  const ItemGrant grant{offer->item, offer->howmany};
  // Room is tested before the charge, so a refusal here costs nothing.
  if (offer->item != 0 && !GrantFitsOrToast(bag, {&grant, 1}, GrantRule::Bag)) return;
  if (offer->item == 0 && bag.isInventoryFull()) return;
  // Charged now: the balance may have fallen since the panel opened.
  Player& player = Player::Instance();
  // UsingFire takes a whole number and UsingGold a Decimal. A false result ends the purchase with
  // nothing granted and the selection kept.
  const bool paid = offer->currency == ShopCurrency::kFire ? player.UsingFire(CashAmount)
                                             : player.UsingGold(core::Decimal(CashAmount));
  if (!paid) return;
  if (offer->item != 0) {
    bag.AddtoInventory_Lobby(offer->item, offer->howmany);
    SaveAndLoad::Instance().SaveInven();
  } else {
    AddPremiumTime_min(offer->boostMinutes);
  }
  // Cleared after a purchase, so another press buys nothing until an offer is selected again.
  nowSelectCash = nowCashType = CashAmount = 0;
  Show(BuySuccessPanel);
  GameManagers::Instance().RefreshMoney();
}

void ShopManager::AddPremiumTime_min(int mins) {
  Player& player = Player::Instance();
  // A running period keeps its start and only its end moves: with 30 minutes left, offer 8 adds
  // 1439 and the end is 1469 minutes away. Otherwise both start and end are counted from the
  // server time.
  if (player.isPremium) {
    player.PremiumDeleteTime = player.PremiumDeleteTime.AddMinutes(mins);
  } else {
    player.PremiumBuyTime = player.GetServerTime();
    player.PremiumDeleteTime = player.GetServerTime().AddMinutes(mins);
  }
  player.SetPremiumTime();
  SaveAndLoad::Instance().SavePremiumTime();
}

void ShopManager::GiveItem() { UIManager::Toast("구매에완료오", true); }

}  // namespace game
