/*
 * Builds the exchange shop's widgets and wires their buttons. BuildTradeShop first makes the one
 * buy panel, then a slot and a tile for each row of TradeShopDB, handing every slot the same count
 * field. A tile's buttons call their own slot, while the buy panel's controls call whichever slot
 * TredeManager::bound points to at that moment. LayOutTradeShop then places the widgets by name,
 * so the names built here and the names in the two layout tables must agree.
 */
#include "economy/trade_shop_builder.h"

#include <string>

#include "data/cell.h"
#include "data/tables/trade_shop_db.h"
#include "economy/crafting/panel_parts.h"
#include "economy/trade_shop.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using panel_parts::AddButton;

constexpr float kW = OverlayStack::kBody.width;
constexpr float kH = OverlayStack::kBody.height;

// Rectangles are x, y, width, height within the parent widget. In a cost line the amount ends at
// 236 (28 + 208), just short of the mark at 240. A trailing * stands for the row number, so one
// entry serves every tile.
constexpr engine::LayoutEntry kTradeShop[] = {
    engine::List("TradeSlots", {0, 0, kW, kH}, 104),
    At("Bt_TradeInfo*", {4, 4, 72, 72}),
    Layered(At("TradeItemImage*", {4, 4, 64, 64})),
    At("TradeName*", {84, 4, 260, 28}, 15),
    At("TradeCostA*", {84, 36, 260, 28}),
    At("TradeCostB*", {84, 68, 260, 28}),
    At("TradeCostImageA*", {0, 2, 24, 24}),
    At("TradeCostImageB*", {0, 2, 24, 24}),
    At("TradeCostTextA*", {28, 0, 208, 28}, 12),
    At("TradeCostTextB*", {28, 0, 208, 28}, 12),
    At("TradeMarkA*", {240, 6, 16, 16}),
    At("TradeMarkB*", {240, 6, 16, 16}),
    At("Bt_TradeBuy*", {352, 24, 104, 56}, 15),
};

// The two cost lines differ in y and need an entry each; their pictures and texts sit alike inside
// the line and share one.
constexpr engine::LayoutEntry kTradeBuy[] = {
    At("TradeNeedLine0", {8, 8, 448, 40}),
    At("TradeNeedLine1", {8, 52, 448, 40}),
    At("TradeNeedImage*", {0, 4, 32, 32}),
    At("TradeNeedText*", {40, 0, 408, 40}, 13),
    At("TradeCountLabel", {8, 104, 96, 48}, 15),
    At("TradeCountInput", {108, 104, 200, 48}),
    At("Bt_TradeYes", {8, 168, 144, 56}, 15),
    At("Bt_TradeTen", {160, 168, 144, 56}, 15),
    At("Bt_TradeNo", {312, 168, 144, 56}, 15),
};

// One cost line of a tile (A the first, B the second): its picture, its
// amount and its mark.
void AddCostLine(engine::Widget& tile, TradeShopSlot& slot, const std::string& at, std::size_t line) {
  // The letter goes before the row number, giving names such as TradeCostA0 that the layout's
  // TradeCostA* can match. The slot's arrays hold two entries, so line must be 0 or 1.
  const std::string l = line == 0 ? "A" : "B";
  engine::Panel& cost = tile.Add<engine::Panel>("TradeCost" + l + at);
  slot.BuyImage[line] = &cost.Add<engine::Image>("TradeCostImage" + l + at);
  slot.BuyCost[line] = &cost.Add<engine::Text>("TradeCostText" + l + at);
  slot.MarkImage[line] = &cost.Add<engine::Image>("TradeMark" + l + at);
}

void BuildBuyPanel(engine::Game& game, TredeManager& trade) {
  engine::Panel& panel = panel_parts::AddRootPanel(game, trade, "TradeBuyPanel");
  trade.BuyPanel = &panel;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string at = std::to_string(i);
    engine::Panel& line = panel.Add<engine::Panel>("TradeNeedLine" + at);
    trade.needitempanel[i] = &line;
    trade.needitemimage[i] = &line.Add<engine::Image>("TradeNeedImage" + at);
    trade.needitemtext[i] = &line.Add<engine::Text>("TradeNeedText" + at);
    // Cost lines start hidden, so an offer with a single cost need not show an empty second line.
    line.SetActive(false);
  }
  panel.Add<engine::Text>("TradeCountLabel", UiText("ShopCount"));
  auto& count = panel.Add<engine::InputField>("TradeCountInput");
  count.SetContentType(engine::ContentType::kInteger);
  // The handlers keep a pointer to the manager and read bound when they run, so the panel serves
  // every offer without being wired again. With no offer bound, they do nothing.
  TredeManager* t = &trade;
  count.AddOnEndEdit([t](const std::string& text) {
    if (t->bound != nullptr) t->bound->ChangeInput(text);
  });
  AddButton(panel, "Bt_TradeYes", "ExchangeBuy", [t] {
    if (t->bound != nullptr) t->bound->Buy();
  });
  AddButton(panel, "Bt_TradeTen", "ExchangeBuyTen", [t] {
    if (t->bound != nullptr) t->bound->BuyTenTime();
  });
  AddButton(panel, "Bt_TradeNo", "Cancel", [t] {
    if (t->bound != nullptr) t->bound->CloseBuyPanel();
  });
}

}  // namespace

void BuildTradeShop(engine::Game& game) {
  TredeManager* trade = TredeManager::TryInstance();
  if (trade == nullptr) return;
  BuildBuyPanel(game, *trade);
  // Relies on BuildBuyPanel having set BuyPanel, which is why that panel is built before the
  // tiles.
  auto* count = trade->BuyPanel->Find<engine::InputField>("TradeCountInput");
  engine::Panel& root = panel_parts::AddRootPanel(game, *trade, "TradeShopPanel");
  engine::Widget& list = root.Add<engine::ScrollView>("TradeSlots").Content();
  const TradeShopDB& offers = TradeShopDB::Instance();
  for (int i = 0; i < offers.NumRows(); ++i) {
    const std::string at = std::to_string(i);
    TradeShopSlot& slot = game.Create<TradeShopSlot>("TradeShopSlot" + at);
    // Row index and ShopID are separate things: the index only makes widget names unique, the ID
    // comes from the table's row.
    slot.ShopID = CellInt(*offers.GetAt(i), &TradeShopDB::Row::ID);
    slot.Countinput = count;
    engine::Panel& tile = list.Add<engine::Panel>("TradeSlot" + at);
    // The click handlers keep this pointer, so the slot must live as long as its tile.
    TradeShopSlot* s = &slot;
    engine::Button& info = tile.Add<engine::Button>("Bt_TradeInfo" + at);
    info.AddOnClick([s] { s->ShowItemInfo_Button(); });
    slot.ItemImage = &info.Add<engine::Image>("TradeItemImage" + at);
    slot.NameText = &tile.Add<engine::Text>("TradeName" + at);
    AddCostLine(tile, slot, at, 0);
    AddCostLine(tile, slot, at, 1);
    AddButton(tile, "Bt_TradeBuy" + at, "ExchangeOpen", [s] { s->shopbuy(); });
  }
}

// The panel names repeat those given in BuildTradeShop and BuildBuyPanel; a rename has to be made
// in both places.
void LayOutTradeShop(engine::Game& game) {
  panel_parts::Apply(game, "TradeShopPanel", kTradeShop);
  panel_parts::Apply(game, "TradeBuyPanel", kTradeBuy);
}

}  // namespace game
