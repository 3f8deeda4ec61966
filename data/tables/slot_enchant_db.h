#pragma once
// Slot engravings, the pool an engraving redraw picks from; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define SLOT_ENCHANT_DB_COLUMNS(C, F) \
  C(id, 0) C(num, 1) C(level, 2) C(name, 3) C(type, 4) C(skillid, 5) C(geartype, 6)
GAME_CSV_TABLE(SlotEnchantDB, "CSV/SlotEnchantcsv", 7, SLOT_ENCHANT_DB_COLUMNS);

}  // namespace game
