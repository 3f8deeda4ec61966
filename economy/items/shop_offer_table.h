#pragma once
// What the shop sells, as data: the numbered offers (an item grant or boost
// minutes at a price) and the items its quantity rows sell at a unit price.
#include <array>

namespace game {

enum class ShopCurrency { kFire = 2, kGold = 3 };

// One numbered offer: its price, and an item grant or boost minutes.
struct ShopOffer {
  int number;
  ShopCurrency currency;
  int price;
  int item = 0;
  int howmany = 0;
  int boostMinutes = 0;
};

// Offer 6 is priced like 1 to 5 but sells nothing: it selects nothing, like 16 and 17.
inline constexpr std::array kShopOffers = {
    ShopOffer{1, ShopCurrency::kFire, 1000, 13200, 1},      ShopOffer{2, ShopCurrency::kFire, 1000, 13201, 1},
    ShopOffer{3, ShopCurrency::kFire, 1000, 13202, 1},      ShopOffer{4, ShopCurrency::kFire, 1000, 13203, 1},
    ShopOffer{5, ShopCurrency::kFire, 1000, 13205, 1},      ShopOffer{7, ShopCurrency::kGold, 3000000, 0, 0, 4319},
    ShopOffer{8, ShopCurrency::kFire, 150, 0, 0, 1439},     ShopOffer{9, ShopCurrency::kFire, 960, 0, 0, 10079},
    ShopOffer{10, ShopCurrency::kFire, 1900, 0, 0, 21599},  ShopOffer{11, ShopCurrency::kFire, 3600, 0, 0, 43199},
    ShopOffer{12, ShopCurrency::kFire, 2000, 20004, 5},     ShopOffer{13, ShopCurrency::kFire, 600, 20001, 1},
    ShopOffer{14, ShopCurrency::kFire, 600, 20002, 1},      ShopOffer{15, ShopCurrency::kFire, 1500, 21000, 1},
    ShopOffer{18, ShopCurrency::kFire, 150, 20009, 1},      ShopOffer{19, ShopCurrency::kFire, 150, 20010, 1},
    ShopOffer{20, ShopCurrency::kFire, 500, 20011, 1},      ShopOffer{21, ShopCurrency::kFire, 50, 1014, 1},
    ShopOffer{22, ShopCurrency::kGold, 500000, 13102, 5},   ShopOffer{23, ShopCurrency::kGold, 350000, 13101, 5},
};

// A row of the quantity panel: the item, its unit price and currency.
struct QuantityOffer {
  int item;
  ShopCurrency currency;
  int price;
};

inline constexpr std::array kQuantityOffers = {
    QuantityOffer{13101, ShopCurrency::kGold, 50},
    QuantityOffer{13102, ShopCurrency::kGold, 50},
    QuantityOffer{15002, ShopCurrency::kFire, 500},
};

}  // namespace game
