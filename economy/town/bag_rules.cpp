/*
 * Weighs a grant against the free bag entries and bounds typed counts.
 */
#include "economy/town/bag_rules.h"

#include "core/text.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/ui_manager.h"

namespace game {

bool GrantFits(const Inventory& bag, int id, int howmany) {
  if (howmany <= 0 || id == Inventory::kFireItem || id == Inventory::kGoldItem || id == Inventory::kExpItem) {
    return true;
  }
  // With two entries free, three pieces of a non-stacking item do not fit, while three of a
  // stacking one do. An id without a table row counts as non-stacking.
  const int free = bag.MaxInventoryNum - bag.GetInvenCount();
  const ITEMDBRow* row = ITEMDB::Instance().Find_Id(Key(id));
  if (row != nullptr && CellBool(*row, &ITEMDBRow::CanStack)) return bag.GetInvenContain(id) || free >= 1;
  return free >= howmany;
}

void ShowBagFull() { UIManager::Toast(Player::Localization("SystemMassage/가방칸포화"), false); }

std::optional<int> ReadCount(std::string_view text, int max) {
  const auto value = core::TryParseInt(text);
  // Checking the range first means the cast cannot overflow.
  if (!value || *value < 1 || *value > max) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace game
