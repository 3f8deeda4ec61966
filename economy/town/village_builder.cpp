/*
 * Builds the village's widgets, wires them to the content objects that run each facility, and
 * places them in a separate pass. Each builder creates one content object and its hidden panel,
 * stores the widget pointers the object will update, and routes button clicks back to it. Panels
 * of numbered slots are also registered in VilagePanel, through which VilageContent opens and
 * closes them. LayOutVillage finds the finished widgets by name, so it has to run after
 * BuildVillage, and a renamed widget must be renamed in its layout table as well.
 */
#include "economy/town/village_builder.h"

#include <array>
#include <span>
#include <string>

#include "economy/town/cook_content.h"
#include "economy/town/spawn_destroy_manager.h"
#include "economy/town/steon_content.h"
#include "economy/town/trading_content.h"
#include "economy/town/training_content.h"
#include "economy/town/vilage_content.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;
using engine::Rect;

// The ores the mine offers: item and units per hour and level.
struct Ore {
  int item;
  int perHour;
};
// The order sets the tile order and the index each tile passes to SelectItem, so tile 0 is item
// 1002 at 2 units.
constexpr Ore kOres[] = {{1002, 2}, {1003, 2}, {1001, 1}};
// Fixes how many line widgets exist; BuildDismantle creates them all up front and hides them.
constexpr int kDismantleLines = 6;

// The caption is a key that goes through UiText, while the name is what the layout tables look up.
// The button is returned so that a builder can hang more widgets on it, as the kitchen tiles do.
engine::Button& AddButton(engine::Widget& parent, std::string name, std::string_view caption_key,
                          std::function<void()> click) {
  auto& button = parent.Add<engine::Button>(std::move(name), UiText(caption_key));
  button.AddOnClick(std::move(click));
  return button;
}

// The next level's price: the fire icon and the number.
engine::Text& AddCost(engine::Widget& panel, const std::string& prefix) {
  // The prefix has to match the layout names: "Mine" makes "MineFireIcon" and "MineCostText". Only
  // the text is returned, because the builders have no later use for the icon.
  panel.Add<engine::Image>(prefix + "FireIcon").SetSprite(std::string("UI/Fire"));
  return panel.Add<engine::Text>(prefix + "CostText");
}

// A panel starts hidden and stays so until something opens it; this goes for the hub as well as
// for the facilities.
engine::Panel& AddPanel(engine::Widget& parent, std::string name) {
  auto& panel = parent.Add<engine::Panel>(std::move(name));
  panel.SetActive(false);
  return panel;
}

void BuildTraining(engine::Game& game, engine::Widget& root, VilageContent& village) {
  TrainingContent& t = game.Create<TrainingContent>("TrainingContent");
  engine::Panel& panel = AddPanel(root, "TrainingPanel");
  // Registering the panel under its slot is what lets the village's OpenPanel and closePanel reach
  // it.
  village.VilagePanel[TrainingContent::kSlot] = &panel;
  t.LV_TEXT = &panel.Add<engine::Text>("TrainingLvText");
  t.EXP_PERHOUR = &panel.Add<engine::Text>("TrainingExpPerHour");
  t.NOWEXP_TEXT = &panel.Add<engine::Text>("TrainingNowExp");
  t.CostText = &AddCost(panel, "Training");
  // The click handlers keep this plain pointer, so the content object must live as long as its
  // buttons.
  TrainingContent* p = &t;
  AddButton(panel, "Bt_TakeExp", "Collect", [p] { p->TakeExp(); });
  AddButton(panel, "Bt_TrainingLevelUp", "LevelUp", [p] { p->bt_levelUp(); });
}

void BuildMine(engine::Game& game, engine::Widget& root, VilageContent& village) {
  SteonContent& m = game.Create<SteonContent>("SteonContent");
  engine::Panel& panel = AddPanel(root, "MinePanel");
  village.VilagePanel[SteonContent::kSlot] = &panel;
  m.LV_TEXT = &panel.Add<engine::Text>("MineLvText");
  m.CostText = &AddCost(panel, "Mine");
  SteonContent* p = &m;
  engine::Panel& tiles = panel.Add<engine::Panel>("MineTiles");
  // Each pass adds one tile and one entry to m.Items, which keeps the number captured by a tile
  // equal to its entry's position.
  for (std::size_t i = 0; i < std::size(kOres); ++i) {
    const std::string n = std::to_string(i);
    engine::Button& tile = tiles.Add<engine::Button>("MineTile" + n);
    const int num = static_cast<int>(i);
    tile.AddOnClick([p, num] { p->SelectItem(num); });
    StoneContentslot slot;
    slot.itemID = kOres[i].item;
    slot.PerHowmany = kOres[i].perHour;
    slot.ItemImage = &tile.Add<engine::Image>("MineTileIcon" + n);
    // Only the picture is supplied; the other two parts of the icon are null because a mine tile
    // has no widgets for them.
    ItemIcon icon{slot.ItemImage, nullptr, nullptr};
    DrawItemIcon(icon, slot.itemID, 0, 1);
    slot.SelectIcon = &tile.Add<engine::Image>("MineTileSelect" + n);
    slot.SelectIcon->SetSprite(std::string("UI/SpecSelect"));
    slot.SelectIcon->SetActive(false);
    // The entry is copied into the list, so its widget pointers have to be filled in before this
    // point.
    m.Items.push_back(slot);
  }
  m.SelectItemImage = &panel.Add<engine::Image>("MineSelectImage");
  // No ore is chosen at build time, so the large picture starts hidden, like the selection marks
  // on the tiles.
  m.SelectItemImage->SetActive(false);
  m.SelectHowmany = &panel.Add<engine::Text>("MineYieldText");
  AddButton(panel, "Bt_TakeOre", "Collect", [p] { p->TakeItem(); });
  AddButton(panel, "Bt_MineLevelUp", "LevelUp", [p] { p->bt_levelUp(); });
}

void BuildDismantle(engine::Game& game, engine::Widget& root, VilageContent& village) {
  SpawnDestroyManager& d = game.Create<SpawnDestroyManager>("SpawnDestroyManager");
  engine::Panel& panel = AddPanel(root, "DismantlePanel");
  village.VilagePanel[SpawnDestroyManager::kSlot] = &panel;
  // The manager keeps its own pointer as well, since the hub opens this facility through the
  // manager's OpenPanel and not the village's.
  d.panel = &panel;
  d.LV_TEXT = &panel.Add<engine::Text>("DismantleLvText");
  d.CostText = &AddCost(panel, "Dismantle");
  SpawnDestroyManager* p = &d;
  engine::Panel& list = panel.Add<engine::Panel>("DismantleList");
  for (int i = 0; i < kDismantleLines; ++i) {
    const std::string n = std::to_string(i);
    DestroySpawnslot line;
    line.button = &list.Add<engine::Button>("DismantleLine" + n);
    // The index is captured by value, so each line reports its own number and not the loop's last
    // one.
    line.button->AddOnClick([p, i] { p->Bt_SelectItem(i); });
    line.items.icon = &line.button->Add<engine::Image>("DismantleIcon" + n);
    line.items.frame = &line.button->Add<engine::Image>("DismantleFrame" + n);
    line.items.number = &line.button->Add<engine::Text>("DismantleNumber" + n);
    line.button->SetActive(false);
    d.items.push_back(line);
  }
  d.Resulttext = &panel.Add<engine::Text>("DismantleResultText");
  d.resultitem.icon = &panel.Add<engine::Image>("DismantleResultIcon");
  d.resultitem.number = &panel.Add<engine::Text>("DismantleResultNumber");
  // The result gets an icon and a number but no frame, and its picture is hidden until there is
  // something to show.
  d.resultitem.icon->SetActive(false);
  AddButton(panel, "Bt_StartDestroy", "Dismantle", [p] { p->Bt_StartDestroy(); });
  AddButton(panel, "Bt_DismantleLevelUp", "LevelUp", [p] { p->bt_levelUp(); });
}

void BuildKitchen(engine::Game& game, engine::Widget& root, VilageContent& village) {
  CookContent& k = game.Create<CookContent>("CookContent");
  engine::Panel& panel = AddPanel(root, "KitchenPanel");
  village.VilagePanel[CookContent::kSlot] = &panel;
  k.LV_TEXT = &panel.Add<engine::Text>("KitchenLvText");
  k.CostText = &AddCost(panel, "Kitchen");
  CookContent* p = &k;
  engine::Panel& foods = panel.Add<engine::Panel>("KitchenFoods");
  for (int i = 0; i < CookContent::kFoods; ++i) {
    const std::string n = std::to_string(i);
    // Widgets and SelectItem count from 0, but captions and food types count from 1: for i = 0 the
    // widget is "Food0", the caption key "Food1" and FoodType 1.
    engine::Button& tile = AddButton(foods, "Food" + n, "Food" + std::to_string(i + 1), [p, i] { p->SelectItem(i); });
    CookContentslot slot;
    slot.FoodType = i + 1;
    slot.SelectIcon = &tile.Add<engine::Image>("FoodSelect" + n);
    slot.SelectIcon->SetSprite(std::string("UI/SpecSelect"));
    slot.SelectIcon->SetActive(false);
    k.Items.push_back(slot);
  }
  k.SelectHowmany = &panel.Add<engine::Text>("KitchenBonusText");
  k.NowFoodText = &panel.Add<engine::Text>("KitchenNowFood");
  AddButton(panel, "Bt_Eat", "Eat", [p] { p->TakeItem(); });
  AddButton(panel, "Bt_KitchenLevelUp", "LevelUp", [p] { p->bt_levelUp(); });
}

// Takes no village, because the market is not a numbered slot: its panel is kept in TradingContent
// and never enters VilagePanel.
void BuildMarket(engine::Game& game, engine::Widget& root) {
  TradingContent& m = game.Create<TradingContent>("TradingContent");
  engine::Panel& panel = AddPanel(root, "Tradingpanel");
  m.Tradingpanel = &panel;
  m.tradeImages[0] = &panel.Add<engine::Image>("TradeImage0");
  // Names follow the array index, not the place on screen: the layout puts TradeText6 and
  // TradeText7 above TradeText4 and TradeText5.
  for (std::size_t i = 0; i < m.tradetexts.size(); ++i) {
    m.tradetexts[i] = &panel.Add<engine::Text>("TradeText" + std::to_string(i));
  }
  TradingContent* p = &m;
  m.ItemCountInput = &panel.Add<engine::InputField>("ItemCountInput");
  m.ItemCountInput->SetContentType(engine::ContentType::kInteger);
  // Each change of the field is passed on at once, so the market can follow the typing without a
  // confirm step.
  m.ItemCountInput->AddOnValueChanged([p](const std::string& text) { p->ChangeString(text); });
  AddButton(panel, "Bt_SellItem", "Sell", [p] { p->Bt_SellITem(); });
  AddButton(panel, "Bt_ChangeTrade", "RenewOffer", [p] { p->Bt_ChangeTrade(); });
}

// ---- Layouts (the overlay body is 464 x 648) ------------------------------------------

constexpr float kBodyW = OverlayStack::kBody.width;
constexpr float kBodyH = OverlayStack::kBody.height;
// The 24 is a left margin, a gap and a right margin of 8 each: (464 - 24) / 2 = 220. A second
// button at 16 + 220 = 236 then ends at 456, 8 short of the edge.
constexpr float kHalf = (kBodyW - 24) / 2;

// Allows 68 of height for each of the five facility buttons, 340 in all; a sixth facility needs a
// larger factor here.
constexpr engine::LayoutEntry kHub[] = {
    engine::List("VillageFacilities", {8, 8, kBodyW - 16, 5 * 68}, 64),
};

// The fire icon and cost text come from AddCost with the prefix "Training"; the other names are
// the ones BuildTraining passes to Add.
constexpr engine::LayoutEntry kTraining[] = {
    At("TrainingLvText", {8, 8, 448, 40}, 20),
    At("TrainingExpPerHour", {8, 56, 448, 36}, 16),
    At("TrainingNowExp", {8, 100, 448, 36}, 16),
    At("TrainingFireIcon", {8, 146, 32, 32}),
    At("TrainingCostText", {48, 144, 408, 36}, 16),
    At("Bt_TakeExp", {8, 200, kHalf, 56}, 16),
    At("Bt_TrainingLevelUp", {16 + kHalf, 200, kHalf, 56}, 16),
};

// A name ending in a star covers the numbered copies, here one per ore. Icon positions count from
// the tile's corner: 8 + 80 + 8 fills the row's height of 96.
constexpr engine::LayoutEntry kMine[] = {
    At("MineLvText", {8, 8, 220, 40}, 20),
    At("MineFireIcon", {236, 12, 32, 32}),
    At("MineCostText", {276, 8, 180, 40}, 16),
    engine::Row("MineTiles", {8, 56, 448, 96}, 8),
    Layered(At("MineTileIcon*", {8, 8, 80, 80})),
    Layered(At("MineTileSelect*", {0, 0, 24, 24})),
    At("MineSelectImage", {8, 168, 64, 64}),
    At("MineYieldText", {80, 168, 376, 64}, 16),
    At("Bt_TakeOre", {8, 248, kHalf, 56}, 16),
    At("Bt_MineLevelUp", {16 + kHalf, 248, kHalf, 56}, 16),
};

// Layered is put on entries that lie over another widget. The number's box ends at 28 + 40 = 68
// across and 48 + 20 = 68 down, which is the icon's lower right corner at 4 + 64.
constexpr engine::LayoutEntry kDismantle[] = {
    At("DismantleLvText", {8, 8, 220, 40}, 20),
    At("DismantleFireIcon", {236, 12, 32, 32}),
    At("DismantleCostText", {276, 8, 180, 40}, 16),
    engine::Grid("DismantleList", {8, 56, 448, 2 * 76}, 6, 72),
    Layered(At("DismantleIcon*", {4, 4, 64, 64})),
    Layered(At("DismantleFrame*", {0, 0, 72, 72})),
    Layered(At("DismantleNumber*", {28, 48, 40, 20}, 12)),
    At("DismantleResultText", {8, 216, 368, 48}, 15),
    At("DismantleResultIcon", {384, 208, 64, 64}),
    Layered(At("DismantleResultNumber", {384, 252, 64, 20}, 12)),
    At("Bt_StartDestroy", {8, 288, kHalf, 56}, 16),
    At("Bt_DismantleLevelUp", {16 + kHalf, 288, kHalf, 56}, 16),
};

// The food grid ends at 56 + 2 * 112 = 280 and the bonus line starts at 292, so a taller grid
// means moving everything below it.
constexpr engine::LayoutEntry kKitchen[] = {
    At("KitchenLvText", {8, 8, 220, 40}, 20),
    At("KitchenFireIcon", {236, 12, 32, 32}),
    At("KitchenCostText", {276, 8, 180, 40}, 16),
    engine::Grid("KitchenFoods", {8, 56, 448, 2 * 112}, 4, 108),
    Layered(At("FoodSelect*", {0, 0, 24, 24})),
    At("KitchenBonusText", {8, 292, 448, 40}, 16),
    At("KitchenNowFood", {8, 336, 448, 40}, 14),
    At("Bt_Eat", {8, 392, kHalf, 56}, 16),
    At("Bt_KitchenLevelUp", {16 + kHalf, 392, kHalf, 56}, 16),
};

// The count field ends at 8 + 200 = 208, and TradeText4 starts 8 further on, in the same row.
constexpr engine::LayoutEntry kMarket[] = {
    At("TradeImage0", {8, 8, 96, 96}),
    At("TradeText0", {112, 8, 344, 32}, 18),
    At("TradeText1", {112, 44, 344, 28}, 14),
    At("TradeText2", {112, 76, 344, 28}, 14),
    At("TradeText3", {8, 112, 448, 28}, 14),
    At("TradeText6", {8, 144, 448, 28}, 14),
    At("TradeText7", {8, 176, 448, 28}, 14),
    At("ItemCountInput", {8, 216, 200, 48}, 16),
    At("TradeText4", {216, 216, 240, 48}, 16),
    At("TradeText5", {8, 272, 448, 36}, 16),
    At("Bt_SellItem", {8, 320, kHalf, 56}, 16),
    At("Bt_ChangeTrade", {16 + kHalf, 320, kHalf, 56}, 16),
};

// A panel that is not found is skipped without a message, so a misspelt name shows up only as
// widgets left unplaced.
void Apply(engine::Game& game, std::string_view name, std::span<const engine::LayoutEntry> table) {
  if (engine::Widget* w = game.Ui().Find(name)) engine::ApplyLayout(*w, table, kBodyW, kBodyH);
}

}  // namespace

void BuildVillage(engine::Game& game) {
  // Created before the panels, because the builders write into its VilagePanel array.
  VilageContent& village = game.Create<VilageContent>("VilageContent");
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&village, "VilageContent");
  // The hub and the facility panels are siblings under the root, so showing or hiding one does not
  // depend on another being active.
  engine::Panel& hub = AddPanel(root, "VillagePanel");
  BuildTraining(game, root, village);
  BuildMine(game, root, village);
  BuildDismantle(game, root, village);
  BuildKitchen(game, root, village);
  BuildMarket(game, root);

  engine::Panel& facilities = hub.Add<engine::Panel>("VillageFacilities");
  VilageContent* v = &village;
  AddButton(facilities, "Bt_OpenTraining", "Training", [v] { v->OpenPanel(TrainingContent::kSlot); });
  AddButton(facilities, "Bt_OpenMine", "Mine", [v] { v->OpenPanel(SteonContent::kSlot); });
  // The village's OpenPanel closes the other slot panels by itself; this path goes around it, so
  // closePanel has to be called here first.
  AddButton(facilities, "Bt_OpenDismantle", "Dismantling", [v] {
    v->closePanel();
    if (SpawnDestroyManager* d = SpawnDestroyManager::TryInstance()) d->OpenPanel();
  });
  AddButton(facilities, "Bt_OpenKitchen", "Kitchen", [v] { v->OpenPanel(CookContent::kSlot); });
  // The market is looked up at click time, and the click does nothing when there is none.
  AddButton(facilities, "Bt_OpenMarket", "Market", [] {
    if (TradingContent* market = TradingContent::TryInstance()) market->OpenTrading();
  });
}

void LayOutVillage(engine::Game& game) {
  Apply(game, "VillagePanel", kHub);
  Apply(game, "TrainingPanel", kTraining);
  Apply(game, "MinePanel", kMine);
  Apply(game, "DismantlePanel", kDismantle);
  Apply(game, "KitchenPanel", kKitchen);
  // The name must match the one in BuildMarket letter for letter, including its small second p.
  Apply(game, "Tradingpanel", kMarket);
}

}  // namespace game
