/*
 * Creates the shop's widgets, wires their clicks to ShopManager and RewardedAds, and stores
 * pointers to the changing widgets in those objects. BuildShop makes the main panel with its
 * links, ad buttons and offer list, then the dialogs and the door that opens the shop. LayOutShop
 * runs afterwards and positions everything by widget name, so a name used in a builder must match
 * its entry in the layout tables. Click handlers hold raw pointers to the manager, the ads object,
 * the game and the panels, all of which must outlive the widgets.
 */
#include "economy/items/shop_builder.h"

#include <string>

#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/crafting/panel_parts.h"
#include "economy/items/shop_manager.h"
#include "economy/rewarded_ads.h"
#include "platform/engine/ad_service.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "player/item_icon.h"
#include "shell/backdrop.h"
#include "shell/overlay_stack.h"
#include "shell/screen_layers.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using panel_parts::AddButton;

// Null for an id with no row; the two helpers below turn that into an empty name and no picture,
// so a row can still be built.
const ITEMDB::Row* Item(int id) { return ITEMDB::Instance().Find_Id(Key(id)); }
std::string ItemName(int id) {
  const ITEMDB::Row* item = Item(id);
  return item == nullptr ? std::string() : item->DisplayName_KOR;
}
std::optional<std::string> ItemPicture(int id) {
  const ITEMDB::Row* item = Item(id);
  return item == nullptr ? std::nullopt : ItemSprite(item->ItemSprite);
}
// Over the panels open now, as a tap on a menu opens its panel.
void Open(engine::Widget& panel) {
  if (OverlayStack* stack = OverlayStack::TryInstance()) {
    stack->Open(panel);
  } else {
    // Without an overlay stack the panel is simply switched on, and nothing tracks it as open.
    panel.SetActive(true);
  }
}

std::string Price(int price, bool fire) {
  return core::FormatGroupedInteger(std::int64_t{price}) + (fire ? " 불꽃" : " Gold");
}

constexpr engine::Color kRowColor{1, 1, 1, 0.06F};

// One line of the shop's list: picture, name, price and its button.
engine::Button& AddRow(engine::Widget& list, const std::string& at, std::optional<std::string> picture,
                       const std::string& name, const std::string& price, std::string_view caption_key,
                       std::function<void()> click) {
  // The suffix keeps widget names distinct between rows, and the starred entries of the layout
  // table match on the part before it.
  engine::Panel& line = list.Add<engine::Panel>("ShopRow" + at);
  // The empty rectangle is a placeholder; the ShopRowBack entry gives the real size during layout.
  AddBackdrop(line, "ShopRowBack" + at, {}, kRowColor);
  line.Add<engine::Image>("ShopRowIcon" + at).SetSprite(std::move(picture));
  line.Add<engine::Text>("ShopRowName" + at, name);
  line.Add<engine::Text>("ShopRowPrice" + at, price);
  return AddButton(line, "Bt_ShopRow" + at, caption_key, std::move(click));
}

// Lists the offers bought by quantity first, then the fixed ones. A quantity row hands its item
// and unit price to the manager, whereas a fixed row passes only its offer number.
void BuildRows(engine::Widget& list, ShopManager& shop) {
  ShopManager* m = &shop;
  // Runs on through both loops. Restarting it for the second one would repeat widget names: after
  // three quantity offers, the first fixed offer is row 3.
  int n = 0;
  for (const QuantityOffer& row : kQuantityOffers) {
    const std::string at = std::to_string(n++);
    const bool fire = row.currency == ShopCurrency::kFire;
    AddRow(list, at, ItemPicture(row.item), ItemName(row.item), Price(row.price, fire) + " / 1", "ShopQuantity",
           [m, row, fire] {
             // The item is set first, then the method matching its currency receives the price.
             // The handler owns a copy of the row, so it does not depend on the loop variable.
             m->SetItem(row.item);
             if (fire) {
               m->SetItemPriceButton_Fire(row.price);
             } else {
               m->SetItemPriceButton_Gold(row.price);
             }
           });
  }
  for (const ShopOffer& offer : kShopOffers) {
    const std::string at = std::to_string(n++);
    const bool fire = offer.currency == ShopCurrency::kFire;
    // Item 0 marks a boost, which is named by its length in days. The added minute lets a length
    // one short of full days count as complete: 1439 gives 1440 / 1440 = 1 day, and 10079 gives 7.
    // A count is appended to an item's name only above 1.
    const std::string name = offer.item != 0
                                 ? ItemName(offer.item) + (offer.howmany > 1 ? " x" + std::to_string(offer.howmany) : "")
                                 : UiText("Boost") + " " + std::to_string((offer.boostMinutes + 1) / 1440) + "일";
    const int number = offer.number;
    // A boost has no item row to take a picture from, so it uses the fire sprite.
    AddRow(list, at, offer.item != 0 ? ItemPicture(offer.item) : ItemSprite("UI/Fire"), name,
           Price(offer.price, fire), "ShopBuy", [m, number] { m->SelectCashItem_Button(number); });
  }
}

// A rewarded-video button with its cover and its skips line.
engine::Text& AddAdButton(engine::Widget& parent, std::string_view name, std::string_view caption_key,
                          std::function<void()> click, AdLock& lock) {
  // All names grow from this one: AdsFire yields Bt_AdsFire, AdsFireLock, AdsFireLockShade,
  // AdsFireLockText and AdsFireLeft, each with its own layout entry.
  const std::string n(name);
  AddButton(parent, "Bt_" + n, caption_key, std::move(click));
  engine::Panel& cover = parent.Add<engine::Panel>(n + "Lock");
  AddBackdrop(cover, n + "LockShade", {0, 0, 228, 64}, kDimmed);
  // Hands the cover and its text to the lock object, so the code holding that lock can show them
  // later; until then the cover stays hidden.
  lock.AdsLock = &cover;
  lock.adsLockText = &cover.Add<engine::Text>(n + "LockText");
  cover.SetActive(false);
  return parent.Add<engine::Text>(n + "Left");
}

// Needs both ad objects, since the boost lock belongs to one and the fire lock to the other. If
// either is missing, no ad button or video panel is made and the rest of the shop still works.
void BuildAds(engine::Game& game, engine::Widget& shop) {
  RewardedAds* ads = RewardedAds::TryInstance();
  addmob* fire = addmob::TryInstance();
  if (ads == nullptr || fire == nullptr) return;
  ads->boostleftcount = &AddAdButton(shop, "AdsBoost", "AdsBoost", [ads] { ads->ShowBoostRewardedAd(); }, ads->boost);
  ads->fireleftcount = &AddAdButton(shop, "AdsFire", "AdsFire", [ads] { ads->ShowFireRewardedAd(); }, fire->fire);

  // The local service's placeholder, over everything until it answers.
  engine::Panel& video = game.Ui().AddRootOwnedBy<engine::Panel>(ads, "AdVideoPanel");
  video.SetScreenRect(engine::Rect{0, 0, 480, 800});
  // The modal layer and the 480 by 800 rectangle put the placeholder over the whole screen instead
  // of inside the shop's body.
  video.SetLayer(screen_layers::kModal);
  video.SetLayered(true);
  AddBackdrop(video, "AdVideoBackdrop", engine::Rect{0, 0, 480, 800}, engine::Color{0, 0, 0, 0.92F});
  video.Add<engine::Text>("AdVideoText", UiText("AdPlaying"));
  engine::Game* g = &game;
  // The ad service is looked up at the moment of the tap, not while building.
  AddButton(video, "Bt_CloseAd", "AdClose", [g] { g->Service<engine::AdService>().CloseEarly(); });
  video.SetActive(false);
  ads->VideoPanel = &video;
}

// Makes four separate root panels: the purchase question, the not-enough notice, the success
// notice and the quantity dialog. The pointers stored in the manager are its way to fill in and
// show them, so this has to run before any offer is tapped.
void BuildDialogs(engine::Game& game, ShopManager& shop) {
  ShopManager* m = &shop;
  engine::Panel& confirm = panel_parts::AddRootPanel(game, shop, "CashBuyPanel");
  shop.CashBuyPanel = &confirm;
  confirm.Add<engine::Text>("CashBuyQuestion", UiText("ShopConfirmText"));
  shop.CashImage = &confirm.Add<engine::Image>("CashBuyImage");
  shop.ShowCashText = &confirm.Add<engine::Text>("CashBuyPrice");
  engine::Panel* c = &confirm;
  // The question is hidden before the purchase runs, so any panel the manager shows in response
  // does not appear with the question still up.
  AddButton(confirm, "Bt_BuyOffer", "ShopBuy", [m, c] {
    c->SetActive(false);
    m->BuyItem_button();
  });

  engine::Panel& short_of = panel_parts::AddRootPanel(game, shop, "NeedMoreCashPanel");
  shop.NeedMoreCashPanel = &short_of;
  short_of.Add<engine::Text>("NeedMoreCashText", UiText("ShopShortText"));

  engine::Panel& done = panel_parts::AddRootPanel(game, shop, "BuySuccessPanel");
  shop.BuySuccessPanel = &done;
  done.Add<engine::Text>("BuySuccessText", UiText("ShopDoneText"));

  engine::Panel& quantity = panel_parts::AddRootPanel(game, shop, "BuyPanel");
  shop.BuyPanel = &quantity;
  shop.BuyItemImage = &quantity.Add<engine::Image>("BuyItemImage");
  shop.BuyItemnameText = &quantity.Add<engine::Text>("BuyItemnameText");
  shop.BuyCostPrice = &quantity.Add<engine::Text>("BuyCostPrice");
  quantity.Add<engine::Text>("BuyCountLabel", UiText("ShopCount"));
  shop.BuyInputField = &quantity.Add<engine::InputField>("BuyInputField");
  shop.BuyInputField->SetContentType(engine::ContentType::kInteger);
  // The field is set to integer content, yet the manager is given the raw string on each change
  // and has to convert it itself.
  shop.BuyInputField->AddOnValueChanged([m](const std::string& count) { m->BuyInputText(count); });
  shop.BuyGoldCountText = &quantity.Add<engine::Text>("BuyGoldCountText");
  AddButton(quantity, "Bt_BuyQuantity", "ShopBuy", [m] { m->ButtonBuyItem(); });
}

constexpr float kW = OverlayStack::kBody.width;
constexpr float kH = OverlayStack::kBody.height;

// Stacked from the top: links to 48, ad buttons from 56 to 120, their counters to 144, and the
// list from 148 down to the body's bottom. The second ad column starts at 236, which is the 228
// width plus a gap of 8. Each lock cover repeats its button's rectangle, while its shade and text
// are placed relative to the cover. List rows are 56 high, so the 48 icon keeps 4 above and below.
constexpr engine::LayoutEntry kShop[] = {
    engine::Row("ShopLinks", {0, 0, kW, 48}, 4),
    At("Bt_AdsBoost", {0, 56, 228, 64}, 15),
    Layered(At("AdsBoostLock", {0, 56, 228, 64})),
    At("AdsBoostLockShade", {0, 0, 228, 64}),
    At("AdsBoostLockText", {4, 0, 220, 64}, 13),
    At("AdsBoostLeft", {0, 122, 228, 22}, 12),
    At("Bt_AdsFire", {236, 56, 228, 64}, 15),
    Layered(At("AdsFireLock", {236, 56, 228, 64})),
    At("AdsFireLockShade", {0, 0, 228, 64}),
    At("AdsFireLockText", {4, 0, 220, 64}, 13),
    At("AdsFireLeft", {236, 122, 228, 22}, 12),
    engine::List("ShopRows", {0, 148, kW, kH - 148}, 56),
    Layered(At("ShopRowBack*", {0, 0, kW, 56})),
    At("ShopRowIcon*", {4, 4, 48, 48}),
    At("ShopRowName*", {60, 16, 216, 24}, 14),
    At("ShopRowPrice*", {280, 16, 96, 24}, 12),
    At("Bt_ShopRow*", {380, 6, 80, 44}, 13),
};

constexpr engine::LayoutEntry kConfirm[] = {
    At("CashBuyQuestion", {8, 16, 448, 40}, 18),
    At("CashBuyImage", {132, 72, 48, 48}),
    At("CashBuyPrice", {188, 72, 200, 48}, 20),
    At("Bt_BuyOffer", {132, 140, 200, 56}, 16),
};

constexpr engine::LayoutEntry kShort[] = {
    At("NeedMoreCashText", {8, 16, 448, 60}, 18),
};

constexpr engine::LayoutEntry kDone[] = {
    At("BuySuccessText", {8, 16, 448, 60}, 18),
};

constexpr engine::LayoutEntry kQuantity[] = {
    At("BuyItemImage", {8, 8, 80, 80}),
    At("BuyItemnameText", {96, 8, 360, 36}, 17),
    At("BuyCostPrice", {96, 48, 360, 36}, 15),
    At("BuyCountLabel", {8, 104, 96, 48}, 15),
    At("BuyInputField", {108, 104, 200, 48}),
    At("BuyGoldCountText", {8, 160, 448, 36}, 17),
    At("Bt_BuyQuantity", {132, 208, 200, 56}, 16),
};

// Placed in screen coordinates: 392 + 80 leaves 8 free at the right edge of a 480 wide screen. The
// button fills the door exactly.
constexpr engine::LayoutEntry kDoor[] = {
    Layered(At("ShopDoor", {392, 122, 80, 26})),
    At("Bt_OpenShop", {0, 0, 80, 26}, 13),
};

constexpr engine::LayoutEntry kVideo[] = {
    At("AdVideoBackdrop", {0, 0, 480, 800}),
    At("AdVideoText", {40, 340, 400, 60}, 22),
    At("Bt_CloseAd", {160, 600, 160, 56}, 16),
};

}  // namespace

// Does nothing without a ShopManager, as every panel here is tied to it.
void BuildShop(engine::Game& game) {
  ShopManager* shop = ShopManager::TryInstance();
  if (shop == nullptr) return;
  engine::Panel& root = panel_parts::AddRootPanel(game, *shop, "ShopPanel");
  engine::Panel& links = root.Add<engine::Panel>("ShopLinks");
  engine::Game* g = &game;
  // Each entry holds the button's name, its caption key and the name of the panel it opens.
  static constexpr std::string_view kLinks[][3] = {{"Bt_OpenDailyReward", "CheckIn", "DailyRewardPanel"},
                                                    {"Bt_OpenCoupon", "Coupon", "CouponPanel"},
                                                    {"Bt_OpenTradeShop", "Exchange", "TradeShopPanel"}};
  for (const auto& [name, caption, panel] : kLinks) {
    const std::string target(panel);
    // The panel is looked up by name on every tap, so it may be built after the shop, and a tap
    // does nothing if it does not exist. The name is copied into the handler.
    AddButton(links, std::string(name), caption, [g, target] {
      if (engine::Widget* w = g->FindWidget(target)) Open(*w);
    });
  }
  BuildAds(game, root);
  // Rows go into the scroll view's content, not the view itself, so that they scroll.
  BuildRows(root.Add<engine::ScrollView>("ShopRows").Content(), *shop);
  BuildDialogs(game, *shop);

  // The shop's door, on the HUD beside the gold and fire it sells for.
  engine::Panel& door = game.Ui().AddRootOwnedBy<engine::Panel>(shop, "ShopDoor");
  engine::Panel* panel = &root;
  AddButton(door, "Bt_OpenShop", "Shop", [panel] { Open(*panel); });
}

// Call after BuildShop, because the tables are applied to widgets found by name.
void LayOutShop(engine::Game& game) {
  panel_parts::Apply(game, "ShopPanel", kShop);
  panel_parts::Apply(game, "CashBuyPanel", kConfirm);
  panel_parts::Apply(game, "NeedMoreCashPanel", kShort);
  panel_parts::Apply(game, "BuySuccessPanel", kDone);
  panel_parts::Apply(game, "BuyPanel", kQuantity);
  // The video panel exists only if both ad objects did, and the door only if there was a manager,
  // hence the null checks.
  if (engine::Widget* video = game.Ui().Find("AdVideoPanel")) engine::ApplyLayout(*video, kVideo);
  if (engine::Widget* door = game.Ui().Find("ShopDoor")) engine::ApplyLayout(*door, kDoor);
}

}  // namespace game
