/*
 * Fills the widgets of one item tile from its item table row: picture, rarity-tinted frame and
 * number text. DrawItemIcon looks the row up and touches a widget only when its pointer is set, so
 * a tile may leave out any of the three. ItemSprite turns a sprite column into the optional name
 * that the image takes.
 */
#include "player/item_icon.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "player/inventory.h"
#include "shell/resource_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kEnchantYellow{1, 0.9215686F, 0.01568628F, 1};
constexpr std::string_view kItemFrame = "UI/ItemFrame";

}  // namespace

std::optional<std::string> ItemSprite(std::string_view path) {
  if (path.empty() || path == "Null") return std::nullopt;
  // Without a resource manager the path itself serves as the sprite name.
  if (ResourceManager* cache = ResourceManager::TryInstance()) return cache->GetSprite(path);
  return std::string(path);
}

bool DrawItemIcon(const ItemIcon& widgets, int id, int howmany, int minShownCount) {
  if (id == 0) return false;
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(id));
  if (row == nullptr) return false;
  if (widgets.icon != nullptr && row->ItemSprite != "Null") {
    widgets.icon->SetSprite(ItemSprite(row->ItemSprite));
    widgets.icon->SetActive(true);
  }
  if (widgets.frame != nullptr) {
    const Inventory* bag = Inventory::TryInstance();
    const int rare = TryCellInt(row->Rare).value_or(0);
    // A ring over the icon, tinted in the rarity colour; the icon shows through it.
    widgets.frame->SetSprite(std::string(kItemFrame));
    widgets.frame->SetColor(bag != nullptr ? bag->Itemrarecolor(rare) : engine::Color::White());
    widgets.frame->SetActive(true);
  }
  if (widgets.number != nullptr) {
    const int enchant = TryCellInt(row->Enhancement).value_or(0);
    // The count wins over the enchant level: with a minimum of 2, seven pieces show 7, while a
    // single piece enchanted to 3 shows its level in yellow. The test against zero keeps a minimum
    // of 0 from printing an empty count.
    if (howmany >= minShownCount && howmany > 0) {
      widgets.number->SetText(std::to_string(howmany));
      widgets.number->SetColor(engine::Color::White());
    } else if (enchant > 0) {
      UIManager::ShowEnchantNum(*widgets.number, enchant);
      widgets.number->SetColor(kEnchantYellow);
    } else {
      // Clears what a reused tile may still show from its previous item.
      widgets.number->SetText("");
    }
  }
  return true;
}

}  // namespace game
