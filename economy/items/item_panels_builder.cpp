/*
 * Builds the widgets of the item panel, the disassembly dialogs, the detail popup and the box
 * view, and wires their buttons to InfoSlot and ShopManager. BuildItemPanels creates the objects
 * and stores plain widget pointers in them; LayOutItemPanels later finds each root by name and
 * places its children from a table. Building must come first, since a root that is not found is
 * skipped. Widget names are the only link between the two halves, so a name changed in a builder
 * must change in its table too. The item panel and the bag window are looked up rather than
 * created, so they must exist before the build.
 */
#include "economy/items/item_panels_builder.h"

#include <memory>
#include <string>

#include "economy/items/info_slot.h"
#include "economy/items/shop_manager.h"
#include "economy/items/shop_pack_info_panel.h"
#include "platform/engine/button.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/toggle.h"
#include "player/inventory_manager.h"
#include "shell/overlay_stack.h"
#include "shell/ui_text.h"

namespace game {
namespace {

using engine::At;
using engine::Layered;

constexpr std::string_view kFrame = "UI/ItemFrame";

// Numbered("PackTile", 3) gives "PackTile3"; the layout tables reach such a family with one entry
// that ends in "*".
std::string Numbered(std::string_view name, std::size_t n) { return std::string(name) + std::to_string(n); }

// The face of an item under `parent`, its widgets named `prefix` + part.
ItemCard BuildCard(engine::Widget& parent, std::string_view prefix, bool withPrice) {
  // The prefix keeps the names apart when two cards sit under one panel, as "Info" and "Equipped"
  // do. The returned card only points at widgets that belong to the parent.
  const std::string p(prefix);
  ItemCard card;
  card.title = &parent.Add<engine::Text>(p + "Title");
  card.icon = &parent.Add<engine::Image>(p + "Icon");
  card.outline = &parent.Add<engine::Image>(p + "Outline");
  // The frame picture is set once here; FillItemCard later changes only its colour.
  card.outline->SetSprite(std::string(kFrame));
  card.count = &parent.Add<engine::Text>(p + "Count");
  card.name = &parent.Add<engine::Text>(p + "Name");
  card.kind = &parent.Add<engine::Text>(p + "Kind");
  card.rare = &parent.Add<engine::Text>(p + "Rare");
  card.values = &parent.Add<engine::Text>(p + "Values");
  card.tooltip = &parent.Add<engine::Text>(p + "Tooltip");
  // Without a price the pointer stays null, and FillItemCard passes over it.
  if (withPrice) card.price = &parent.Add<engine::Text>(p + "Price");
  return card;
}

// Creates InfoSlot even when the item panel is not there. In that case its widget pointers stay
// null, and the null checks in its methods pass over them.
void BuildInfoSlot(engine::Game& game) {
  InfoSlot& info = game.Create<InfoSlot>("InfoSlot");
  // The click handlers capture this plain pointer, so the InfoSlot must live as long as its
  // buttons can be pressed.
  InfoSlot* s = &info;
  engine::Widget* panel = game.Ui().Find("InvenInfoPanel");
  if (panel == nullptr) return;
  info.card = BuildCard(*panel, "Info", true);
  engine::Button& lock = panel->Add<engine::Button>("Bt_ChangeLock");
  lock.AddOnClick([s] { s->Bt_ChangeLock(); });
  info.LockImage = &lock.Add<engine::Image>("InfoLockImage");
  // Called after LockImage is set, so the button starts with the unlocked picture.
  info.CheckLockItem(false);
  panel->Add<engine::Button>("AutoSlotButton", UiText("AutoQuickSlots")).AddOnClick([s] { s->AutoSlotButton(); });

  // Joins an action to its widget name, its caption key and the method it calls.
  struct ActionButton {
    InfoSlot::Action action;
    const char* name;
    const char* caption;
    void (InfoSlot::*handler)();
  };
  // The order of these entries is the order in which the buttons are added to the panel. It may
  // differ from the enum, because each pointer is stored by its action. A new action needs an
  // entry here as well as a case in InfoSlot::Shown; without the entry its pointer stays null and
  // ButtonActive skips it.
  static constexpr ActionButton kButtons[] = {
      {InfoSlot::kEquip, "InfoEquipButton", "ItemEquip", &InfoSlot::GiveComponenttoButton_Equip},
      {InfoSlot::kShowBoxInfo, "InfoShowBoxInfoButton", "ItemBoxContents", &InfoSlot::GiveComponenttoButton_ShowBoxInfo},
      {InfoSlot::kConsume, "InfoConsumeButton", "ItemUse", &InfoSlot::GiveComponenttoButton_Consume},
      {InfoSlot::kSell, "InfoSellButton", "ItemSell", &InfoSlot::GiveComponenttoButton_Sell},
      {InfoSlot::kEnchant, "InfoEnchantButton", "ItemEnchant", &InfoSlot::GiveComponenttoButton_Enchant},
      {InfoSlot::kDestroy, "InfoDestroyButton", "ItemDestroy", &InfoSlot::GiveComponenttoButton_Destroy},
      {InfoSlot::kExtract, "InfoExtractButton", "ItemExtract", &InfoSlot::GiveComponenttoButton_Extract},
      {InfoSlot::kItemLink, "InfoItemLinkButton", "ItemLink", &InfoSlot::GiveComponenttoButton_LinkItem},
      {InfoSlot::kQuickSlot, "InfoQuickSlotButton", "ItemQuickSlot", &InfoSlot::GiveComponenttoButton_PutItemtoSlot},
      {InfoSlot::kReturn, "InfoReturnButton", "ItemRestore", &InfoSlot::GiveComponenttoButton_ReturnItem},
  };
  engine::Panel& row = panel->Add<engine::Panel>("InfoButtons");
  for (const ActionButton& b : kButtons) {
    engine::Button& button = row.Add<engine::Button>(b.name, UiText(b.caption));
    // Copied so that the click handler holds the method pointer itself and not a reference to the
    // loop variable.
    auto handler = b.handler;
    button.AddOnClick([s, handler] { (s->*handler)(); });
    // Hidden until showInfo has an item and ButtonActive decides which buttons it allows.
    button.SetActive(false);
    // Stored by action, which is how ButtonActive looks the button up.
    info.buttons[static_cast<std::size_t>(b.action)] = &button;
  }

  engine::Panel& worn = panel->Add<engine::Panel>("EquippedInfoWindow");
  info.EquippedInfoWindow = &worn;
  info.equipped = BuildCard(worn, "Equipped", false);
  // The worn item's window shows no kind: with the pointer cleared, FillItemCard leaves that text
  // blank, and the layout table has no entry for it.
  info.equipped.kind = nullptr;
  worn.SetActive(false);

  // The disassembly and extraction dialog, and the panel of what it gave.
  engine::Panel& dialog = game.Ui().AddRootOwnedBy<engine::Panel>(s, "DestroyPanel");
  // The dialog is a root of its own and not a child of the item panel, so it is laid out by a
  // separate table.
  info.DestroyPanel = &dialog;
  info.DestroyAndExtractTitleText = &dialog.Add<engine::Text>("DestroyAndExtractTitleText");
  info.DestroyInfoIcon = &dialog.Add<engine::Image>("DestroyInfoIcon");
  info.DestroyInfoFrame = &dialog.Add<engine::Image>("DestroyInfoFrame");
  info.DestroyInfoFrame->SetSprite(std::string(kFrame));
  engine::Panel& results = dialog.Add<engine::Panel>("DestroyResultSlotPanel");
  for (std::size_t i = 0; i < InfoSlot::kResults; ++i) {
    // Filled in place, since the click handler below keeps the address of this row. The rows are
    // array members of InfoSlot, so that address holds as long as InfoSlot does.
    DestroyResultRow& r = info.DestroyResultPanel[i];
    engine::Panel& line = results.Add<engine::Panel>(Numbered("DestroyResult", i));
    r.root = &line;
    r.button = &line.Add<engine::Button>(Numbered("DestroyResultButton", i));
    r.icon = &r.button->Add<engine::Image>(Numbered("DestroyResultIcon", i));
    r.frame = &r.button->Add<engine::Image>(Numbered("DestroyResultFrame", i));
    r.frame->SetSprite(std::string(kFrame));
    r.count = &line.Add<engine::Text>(Numbered("DestroyResultCount", i));
    r.chance = &line.Add<engine::Text>(Numbered("DestroyResultChance", i));
    DestroyResultRow* rp = &r;
    r.button->AddOnClick([rp] {
      // The id is read at the time of the press, so one handler serves whatever item the row shows
      // then. It is 0 after ClearDestroyResults, and the press does nothing.
      if (rp->ItemID != 0) ShopManager::Instance().ShowPackInfo_Detail(rp->ItemID, 1);
    });
    // ShowDestroyDialog turns on as many rows as there are results; the others stay hidden.
    line.SetActive(false);
  }
  dialog.Add<engine::Button>("Buttonyes_Destroy", UiText("Yes")).AddOnClick([s] { s->Buttonyes_Destroy(); });
  dialog.SetActive(false);

  engine::Panel& done = game.Ui().AddRootOwnedBy<engine::Panel>(s, "DestroyResulRealPanel");
  info.DestroyResulRealPanel = &done;
  info.DestroyResultTitle = &done.Add<engine::Text>("DestroyResultTitle");
  engine::Panel& granted = done.Add<engine::Panel>("DestroyResultRealSlotPanel");
  // These rows match the dialog's rows by index, so a granted item appears at the position where
  // it was offered. They are plain lines without a button.
  for (std::size_t i = 0; i < InfoSlot::kResults; ++i) {
    DestroyGrantedRow& r = info.DestroyResultRealSlotPanel[i];
    engine::Panel& line = granted.Add<engine::Panel>(Numbered("DestroyGranted", i));
    r.root = &line;
    r.icon = &line.Add<engine::Image>(Numbered("DestroyGrantedIcon", i));
    r.count = &line.Add<engine::Text>(Numbered("DestroyGrantedCount", i));
    r.name = &line.Add<engine::Text>(Numbered("DestroyGrantedName", i));
    line.SetActive(false);
  }
  done.SetActive(false);

  // The multi-disassembly mode, from the bag.
  if (engine::Widget* bag = game.Ui().Find("InventoryManager")) {
    engine::Button& mode = bag->Add<engine::Button>("Bt_DestroyedAll", UiText("DestroyMany"));
    // This is the button's own caption, which DestroyedAll and finishDestroyAll rewrite as the
    // mode changes.
    info.ChooseDestroyText = &mode.Caption();
    mode.AddOnClick([s] { s->DestroyedAll(); });
    engine::Button& cancel = bag->Add<engine::Button>("DestroyAllCancelButton", UiText("Cancel"));
    cancel.AddOnClick([s] { s->CancelDestroyAll(); });
    // Shown by DestroyedAll when marking starts and hidden again by finishDestroyAll.
    cancel.SetActive(false);
    info.DestroyAllCancelButton = &cancel;
  }
}

// The popup object holds the card, while ShopManager holds the root widget. Both must be set for
// the popup to be filled and shown.
void BuildDetailPopup(engine::Game& game, ShopManager& shop) {
  ShopPackInfoPanel& popup = game.Create<ShopPackInfoPanel>("ShopPackInfoPanel");
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(&popup, "PackageDetailInfo");
  popup.card = BuildCard(root, "Detail", true);
  shop.PackageDetailInfo = &root;
  // The button is added only when the constant is true. As this is not a template, the branch is
  // still compiled when it is false, so the code inside must stay valid either way.
  if constexpr (kDebugItemGrant) {
    ShopManager* m = &shop;
    root.Add<engine::Button>("GetItemTest", UiText("DebugGetItem")).AddOnClick([m] { m->GetItemTest(); });
  }
  root.SetActive(false);
}

// Makes a fixed number of hidden tiles once, for ShopManager to fill and show for each box. The
// claim buttons are shared by random and choice boxes and decide between them when pressed.
void BuildBoxView(engine::Game& game, ShopManager& shop) {
  ShopManager* m = &shop;
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(m, "PackageInfoPanel");
  shop.PackageInfoPanel = &root;
  shop.Pack_ItemImage = &root.Add<engine::Image>("Pack_ItemImage");
  shop.Pack_ItemName = &root.Add<engine::Text>("Pack_ItemName");
  shop.SelectChoiceText = &root.Add<engine::Text>("SelectChoiceText");
  engine::Panel& random = root.Add<engine::Panel>("RandomButtons");
  shop.RandomButtons = &random;
  shop.RandomButtonsText = &random.Add<engine::Text>("RandomButtonsText");
  shop.InfoRect = &root.Add<engine::ScrollView>("InfoRect");
  for (std::size_t i = 0; i < ShopManager::kPackageTiles; ++i) {
    auto tile = std::make_unique<ShopPackageInfo>();
    // The toggle handler keeps this pointer. Moving the unique_ptr into the list below does not
    // move the tile itself, so the pointer stays good as the list grows.
    ShopPackageInfo* t = tile.get();
    engine::Panel& line = shop.InfoRect->Content().Add<engine::Panel>(Numbered("PackTile", i));
    t->root = &line;
    t->InfoButton = &line.Add<engine::Button>(Numbered("PackTileInfo", i));
    t->ItemSprite = &t->InfoButton->Add<engine::Image>(Numbered("PackTileIcon", i));
    t->ItemName = &line.Add<engine::Text>(Numbered("PackTileName", i));
    t->ItemHowmany = &line.Add<engine::Text>(Numbered("PackTileCount", i));
    t->selectT = &line.Add<engine::Toggle>(Numbered("PackTileToggle", i));
    t->selectT->Add<engine::Text>(Numbered("PackTileToggleLabel", i), UiText("BoxPick"));
    t->selectT->AddOnValueChanged([t](bool on) { t->TouchToggle(on); });
    line.SetActive(false);
    shop.Pack_Itempanels.push_back(std::move(tile));
  }
  engine::Button& earn = root.Add<engine::Button>("SelectChoiceEarnButton", UiText("BoxClaim"));
  shop.SelectChoiceEarnButton = &earn;
  // A random box opens where a choice box is claimed.
  earn.AddOnClick([m] {
    // Read at the time of the press, so rancount must already be right for the open box: above 0
    // it takes the random path, otherwise the choice path.
    if (m->rancount > 0) {
      m->Button_Random_EarnItemBox();
    } else {
      m->Button_EarnSelectItem();
    }
  });
  earn.SetActive(false);
  shop.MultiEarnButton = &root.Add<engine::Button>("PackMultiEarnButton", UiText("BoxClaimMore"));
  shop.MultiEarnButton->SetActive(false);
  shop.MultiEarnButton->AddOnClick([m] {
    // Decides by rancount in the same way as the single claim button, so the two cannot disagree
    // about the kind of box.
    if (m->rancount > 0) {
      m->Button_Random_MultiEarnItemBox();
    } else {
      m->Button_MultiEarnSelectItem();
    }
  });
  shop.BoxMultiOpenButtons = &root.Add<engine::Button>("BoxMultiOpenButtons");
  shop.BoxMultiOpenButtons->SetActive(false);
  engine::Panel& tally = root.Add<engine::Panel>("itemmultiopenpanel");
  shop.itemmultiopenpanel = &tally;
  for (std::size_t i = 0; i < ShopManager::kTallyTiles; ++i) {
    // The same numbered name goes to the object and to its tile, and the table entries such as
    // "BoxTally*_Button" rely on it. ShopManager keeps only a plain pointer to the slot.
    ItemBookInfoSlot& slot = game.Create<ItemBookInfoSlot>(Numbered("BoxTally", i));
    slot.BuildTile(tally, Numbered("BoxTally", i));
    shop.itemslots.push_back(&slot);
  }
  tally.SetActive(false);
  root.SetActive(false);
}

using engine::LayoutEntry;

// Rows that start at 8 with a width of kW - 16 leave a margin of 8 on both sides.
constexpr float kW = OverlayStack::kBody.width;

// Rectangles are x, y, width and height, measured from the parent widget. The blocks are stacked
// by hand: the tooltip ends at 170 + 230 = 400 and the price starts at 404; the buttons end at 432
// + 100 = 532 and the worn window starts at 536. Making one taller means moving those below it.
// Layered wraps entries that share space with another, such as the outline over the icon.
constexpr LayoutEntry kItemInfo[] = {
    At("InfoTitle", {8, 4, 280, 28}, 14),
    At("AutoSlotButton", {296, 2, 100, 34}, 12),
    At("Bt_ChangeLock", {400, 2, 56, 34}),
    Layered(At("InfoLockImage", {14, 2, 28, 30})),
    At("InfoIcon", {8, 40, 96, 96}),
    Layered(At("InfoOutline", {8, 40, 96, 96})),
    Layered(At("InfoCount", {48, 112, 52, 22}, 13)),
    At("InfoName", {112, 40, 344, 32}, 17),
    At("InfoKind", {112, 76, 160, 28}, 14),
    At("InfoRare", {280, 76, 176, 28}, 14),
    At("InfoValues", {112, 108, 344, 56}, 14),
    At("InfoTooltip", {8, 170, 448, 230}, 13),
    At("InfoPrice", {8, 404, 448, 24}, 13),
    engine::Grid("InfoButtons", {8, 432, kW - 16, 100}, 5, 46),
    At("EquippedInfoWindow", {8, 536, kW - 16, 108}),
    At("EquippedTitle", {60, 4, 380, 20}, 11),
    At("EquippedIcon", {4, 4, 52, 52}),
    Layered(At("EquippedOutline", {4, 4, 52, 52})),
    Layered(At("EquippedCount", {20, 36, 36, 20}, 11)),
    At("EquippedName", {60, 26, 230, 24}, 13),
    At("EquippedRare", {296, 26, 144, 24}, 12),
    At("EquippedValues", {4, 60, 140, 44}, 11),
    At("EquippedTooltip", {148, 52, 292, 52}, 10),
};

// Uses the same positions as the item panel down to the tooltip. With no action buttons or worn
// window below, the tooltip is 330 high instead of 230, ends at 500 and leaves the price at 504.
constexpr LayoutEntry kDetail[] = {
    At("DetailTitle", {8, 4, 448, 28}, 14),
    At("DetailIcon", {8, 40, 96, 96}),
    Layered(At("DetailOutline", {8, 40, 96, 96})),
    Layered(At("DetailCount", {48, 112, 52, 22}, 13)),
    At("DetailName", {112, 40, 344, 32}, 17),
    At("DetailKind", {112, 76, 160, 28}, 14),
    At("DetailRare", {280, 76, 176, 28}, 14),
    At("DetailValues", {112, 108, 344, 56}, 14),
    At("DetailTooltip", {8, 170, 448, 330}, 13),
    At("DetailPrice", {8, 504, 448, 24}, 13),
    At("GetItemTest", {8, 540, 200, 44}, 13),
};

// RandomButtons has the same rectangle as SelectChoiceText, so the two take turns in one place.
// The tile list ends at 72 + 400 = 472, just above the three buttons at 480. Those are 144 wide
// with gaps of 8: 8 + 144 + 8 = 160 and 160 + 144 + 8 = 312.
constexpr LayoutEntry kBoxView[] = {
    At("Pack_ItemImage", {8, 4, 64, 64}),
    At("Pack_ItemName", {80, 4, 376, 30}, 16),
    At("SelectChoiceText", {80, 38, 376, 28}, 13),
    Layered(At("RandomButtons", {80, 38, 376, 28})),
    engine::Fill("RandomButtonsText", 0, 0),
    engine::List("InfoRect", {0, 72, kW, 400}, 44),
    At("PackTileInfo*", {4, 0, 44, 44}),
    Layered(At("PackTileIcon*", {2, 2, 40, 40})),
    At("PackTileName*", {52, 0, 248, 44}, 14),
    At("PackTileCount*", {304, 0, 80, 44}, 13),
    At("PackTileToggle*", {388, 2, 68, 40}),
    Layered(At("PackTileToggleLabel*", {0, 0, 36, 40}, 11)),
    At("SelectChoiceEarnButton", {8, 480, 144, 48}, 14),
    At("PackMultiEarnButton", {160, 480, 144, 48}, 14),
    At("BoxMultiOpenButtons", {312, 480, 144, 48}, 11),
    engine::Grid("itemmultiopenpanel", {8, 536, kW - 16, 108}, 8, 50),
    At("BoxTally*_Button", {0, 0, 50, 50}),
    Layered(At("BoxTally*_Rare", {0, 0, 50, 50})),
    Layered(At("BoxTally*_Icon", {4, 4, 42, 42})),
    Layered(At("BoxTally*_Num", {4, 30, 44, 18}, 10)),
};

// The list height of 4 * 60 matches the four rows of InfoSlot::kResults and must be changed along
// with it. The picture and the confirm button share the title's centre at 232: 8 + 224, 184 + 48
// and 132 + 100.
constexpr LayoutEntry kDestroyDialog[] = {
    At("DestroyAndExtractTitleText", {8, 4, 448, 32}, 16),
    At("DestroyInfoIcon", {184, 44, 96, 96}),
    Layered(At("DestroyInfoFrame", {184, 44, 96, 96})),
    engine::List("DestroyResultSlotPanel", {8, 152, kW - 16, 4 * 60}, 56),
    At("DestroyResultButton*", {0, 0, 56, 56}),
    Layered(At("DestroyResultIcon*", {4, 4, 48, 48})),
    Layered(At("DestroyResultFrame*", {0, 0, 56, 56})),
    At("DestroyResultCount*", {64, 0, 220, 56}, 15),
    At("DestroyResultChance*", {292, 0, 148, 56}, 15),
    At("Buttonyes_Destroy", {132, 420, 200, 52}, 16),
};

// Has room for the same four rows as the dialog, so this height also follows InfoSlot::kResults.
constexpr LayoutEntry kDestroyDone[] = {
    At("DestroyResultTitle", {8, 4, 448, 32}, 18),
    engine::List("DestroyResultRealSlotPanel", {8, 48, kW - 16, 4 * 60}, 56),
    At("DestroyGrantedIcon*", {0, 0, 56, 56}),
    At("DestroyGrantedCount*", {64, 0, 120, 56}, 15),
    At("DestroyGrantedName*", {188, 0, 252, 56}, 15),
};

// A name that is not found is passed over without a message, so a misspelt root shows up only as a
// panel that is not laid out.
void ApplyTo(engine::Game& game, std::string_view name, std::span<const LayoutEntry> table) {
  if (engine::Widget* w = game.Ui().Find(name)) {
    engine::ApplyLayout(*w, table, OverlayStack::kBody.width, OverlayStack::kBody.height);
  }
}

}  // namespace

void BuildItemPanels(engine::Game& game) {
  // Created first because the next two builders store their widgets in it.
  ShopManager& shop = game.Create<ShopManager>("ShopManager");
  BuildDetailPopup(game, shop);
  BuildBoxView(game, shop);
  BuildInfoSlot(game);
}

// Each name must match the root its builder made or looked up, paired with the table written for
// that root's children.
void LayOutItemPanels(engine::Game& game) {
  ApplyTo(game, "InvenInfoPanel", kItemInfo);
  ApplyTo(game, "PackageDetailInfo", kDetail);
  ApplyTo(game, "PackageInfoPanel", kBoxView);
  ApplyTo(game, "DestroyPanel", kDestroyDialog);
  ApplyTo(game, "DestroyResulRealPanel", kDestroyDone);
}

}  // namespace game
