#pragma once
// Hunting specs, ten tiers.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define PVE_SPEC_DB_COLUMNS(C, F) \
  C(id, 0, Int) C(lvtypenum, 1, Int) C(description, 2, Text) C(sprite, 3, Text)         \
  C(requirelv, 4, Int) C(atkpercent, 5, Float) C(matkpercent, 6, Float) C(crit, 7, Int) \
  C(critdmg, 8, Float) C(atkspd, 9, Int) C(manause, 10, Int) C(hit, 11, Int)            \
  C(Def_Ignore, 12, Float) C(dotdmgup, 13, Float) C(physicdmgup, 14, Float)             \
  C(magicdmgup, 15, Float) C(strpup, 16, Float) C(dexpup, 17, Int) C(intpup, 18, Float) \
  C(maxatkspd, 19, Int) C(maxcritdmg, 20, Float) C(dotcountup, 21, Int)                 \
  C(skillcooldown, 22, Float) C(potionup, 23, Float) C(skills, 24, Int)
GAME_CSV_TABLE(PveSpecDB, "CSV/Pvespec", 25, PVE_SPEC_DB_COLUMNS);

}  // namespace game
