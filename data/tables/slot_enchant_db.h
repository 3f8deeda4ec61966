#pragma once
// Slot engravings, the pool an engraving redraw picks from; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define SLOT_ENCHANT_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(num, 1, Int) C(level, 2, Int) C(name, 3, Text) C(type, 4, Text) \
  C(skillid, 5, Int) C(geartype, 6, Int)
GAME_CSV_TABLE(SlotEnchantDB, "CSV/SlotEnchantcsv", 7, SLOT_ENCHANT_DB_COLUMNS);

}  // namespace game
