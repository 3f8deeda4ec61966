/*
 * Builds and fills the small item tile used in lists outside the bag. BuildTile creates the
 * widgets hidden, ShowItem stores an id and count and draws them from the item table, and a tap
 * passes the id to the shop's popup. LayOutItemTile later finds the same widgets by the name
 * suffixes BuildTile gave them, so the two must agree on those names.
 */
#include "player/item_book_info_slot.h"

#include <optional>

#include "core/text.h"
#include "data/tables/item_db.h"
#include "economy/items/shop_manager.h"
#include "platform/engine/game.h"
#include "platform/engine/widget_tree.h"
#include "player/inventory.h"
#include "player/inventory_seams.h"
#include "shell/resource_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// The engine's yellow, as the enchant level is written.
constexpr engine::Color kEnchantYellow{1, 0.9215686F, 0.01568628F, 1};

std::optional<std::string> Sprite(const std::string& path) {
  // Without a resource cache the path itself is used as the sprite.
  if (ResourceManager* cache = ResourceManager::TryInstance()) return cache->GetSprite(path);
  return path;
}

}  // namespace

void ItemBookInfoSlot::BuildTile(engine::Widget& parent, const std::string& name) {
  Tile = &parent.Add<engine::Panel>(name);
  ItemRareImage = &Tile->Add<engine::Image>(name + "_Rare");
  ItemImage = &Tile->Add<engine::Image>(name + "_Icon");
  ItemNumText = &Tile->Add<engine::Text>(name + "_Num");
  InvenSlotButton = &Tile->Add<engine::Button>(name + "_Button");
  // The handler captures this, so the slot must outlive the button's clicks.
  InvenSlotButton->AddOnClick([this] { ShowinfoSlot(); });
  Tile->SetActive(false);
}

void ItemBookInfoSlot::ShowItem(int id, int howmany) {
  ItemID = id;
  Howmany = howmany;
  ShowInvenItem();
}

void ItemBookInfoSlot::ShowInvenItem() {
  // Start also comes here; a slot whose id is still 0 keeps its tile hidden.
  if (ItemID == 0) return;
  const ITEMDBRow* row = ITEMDB::Instance().Find_Id(std::to_string(ItemID));
  if (row == nullptr) return;  // an id the item table lacks draws nothing
  ItemType = row->ItemType;
  if (ItemImage != nullptr && row->ItemSprite != "Null") ItemImage->SetSprite(Sprite(row->ItemSprite));
  if (ItemRareImage != nullptr) {
    const int rare = core::TryParseInt(row->Rare).value_or(0);
    const Inventory* bag = Inventory::TryInstance();
    ItemRareImage->SetColor(bag != nullptr ? bag->Itemrarecolor(rare) : engine::Color::White());
  }
  if (ItemNumText != nullptr) {
    const int enchant = core::TryParseInt(row->Enhancement).value_or(0);
    // A count wins over the enchant level: 3 pieces of a +5 item show "3", and the level appears
    // only when Howmany is 0 or less.
    if (Howmany > 0) {
      ItemNumText->SetText(std::to_string(Howmany));
    } else if (enchant > 0) {
      UIManager::ShowEnchantNum(*ItemNumText, enchant);
      ItemNumText->SetColor(kEnchantYellow);
    } else {
      ItemNumText->SetText("");
    }
  }
  if (Tile != nullptr) Tile->SetActive(true);
}

void ItemBookInfoSlot::ShowinfoSlot() {
  if (ShopManager* shop = ShopManager::TryInstance()) shop->ShowPackInfo_Book(ItemID, 1);
}

void LayOutItemTile(engine::Game& game, const std::string& name, float size) {
  auto* button = game.Ui().Find<engine::Button>(name + "_Button");
  engine::Widget* icon = game.Ui().Find(name + "_Icon");
  engine::Widget* frame = game.Ui().Find(name + "_Rare");
  engine::Widget* count = game.Ui().Find(name + "_Num");
  // All four widgets are needed, so a tile that is not fully built is left untouched.
  if (button == nullptr || icon == nullptr || frame == nullptr || count == nullptr) return;
  // The parent checks let the layout run again without moving widgets a second time.
  if (icon->Parent() != button) icon->MoveTo(*button);
  if (count->Parent() != button) count->MoveTo(*button);
  const engine::Rect whole{0, 0, size, size};
  frame->SetRect(whole);
  button->SetRect(whole);
  button->SetLayered(true);
  icon->SetRect(engine::Rect{8, 8, size - 16, size - 16});
  // For a size of 100 this is x 56, y 78, 40 wide and 20 high, ending 4 short of the width and 2
  // short of the height.
  count->SetRect(engine::Rect{size - 44, size - 22, 40, 20});
  count->SetLayered(true);
  if (auto* text = dynamic_cast<engine::Text*>(count)) text->SetFontSize(12);
}

}  // namespace game
