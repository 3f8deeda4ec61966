// The shop's numbered offers and boost time.
#include <array>
#include <optional>

#include "core/number_format.h"
#include "economy/items/shop_manager.h"
#include "player/bag_fit.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// One numbered offer: its price, and an item grant or boost minutes.
struct Offer {
  int number;
  int currency;  // ShopManager::kFire or kGold
  int price;
  int item = 0;
  int howmany = 0;
  int boostMinutes = 0;
};

constexpr int kFire = ShopManager::kFire;
constexpr int kGold = ShopManager::kGold;

// Offer 6 is priced like 1 to 5 but sells nothing: it selects nothing, like 16 and 17.
constexpr std::array kOffers = {
    Offer{1, kFire, 1000, 13200, 1},       Offer{2, kFire, 1000, 13201, 1},
    Offer{3, kFire, 1000, 13202, 1},       Offer{4, kFire, 1000, 13203, 1},
    Offer{5, kFire, 1000, 13205, 1},       Offer{7, kGold, 3000000, 0, 0, 4319},
    Offer{8, kFire, 150, 0, 0, 1439},      Offer{9, kFire, 960, 0, 0, 10079},
    Offer{10, kFire, 1900, 0, 0, 21599},   Offer{11, kFire, 3600, 0, 0, 43199},
    Offer{12, kFire, 2000, 20004, 5},      Offer{13, kFire, 600, 20001, 1},
    Offer{14, kFire, 600, 20002, 1},       Offer{15, kFire, 1500, 21000, 1},
    Offer{18, kFire, 150, 20009, 1},       Offer{19, kFire, 150, 20010, 1},
    Offer{20, kFire, 500, 20011, 1},       Offer{21, kFire, 50, 1014, 1},
    Offer{22, kGold, 500000, 13102, 5},    Offer{23, kGold, 350000, 13101, 5},
};

const Offer* FindOffer(int number) {
  for (const Offer& offer : kOffers) {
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
  if (offer == nullptr) return;
  nowSelectCash = Cashnum;
  nowCashType = offer->currency;
  if (offer->currency == kFire) {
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
    nowSelectCash = nowCashType = CashAmount = 0;
    return;
  }
  if (ShowCashText != nullptr) ShowCashText->SetText(core::FormatGroupedInteger(std::int64_t{price}));
  CashAmount = price;
  Show(CashBuyPanel);
}

void ShopManager::BuyItem_button() {
  const Offer* offer = FindOffer(nowSelectCash);
  if (offer == nullptr || CashAmount <= 0) return;
  if (!BackendInGame::Instance().CheckIsRealID()) return;
  Inventory& bag = Inventory::Instance();
  const ItemGrant grant{offer->item, offer->howmany};
  if (offer->item != 0 && !GrantFitsOrToast(bag, {&grant, 1}, GrantRule::Bag)) return;
  if (offer->item == 0 && bag.isInventoryFull()) return;
  // Charged now: the balance may have fallen since the panel opened.
  Player& player = Player::Instance();
  const bool paid = offer->currency == kFire ? player.UsingFire(CashAmount)
                                             : player.UsingGold(core::Decimal(CashAmount));
  if (!paid) return;
  if (offer->item != 0) {
    bag.AddtoInventory_Lobby(offer->item, offer->howmany);
    SaveAndLoad::Instance().SaveInven();
  } else {
    AddPremiumTime_min(offer->boostMinutes);
  }
  nowSelectCash = nowCashType = CashAmount = 0;
  Show(BuySuccessPanel);
  GameManagers::Instance().RefreshMoney();
}

void ShopManager::AddPremiumTime_min(int mins) {
  Player& player = Player::Instance();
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
