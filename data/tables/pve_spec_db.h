#pragma once
// Hunting specs, ten tiers.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define PVE_SPEC_DB_COLUMNS(C, F) \
  C(id, 0) C(lvtypenum, 1) C(description, 2) C(sprite, 3) C(requirelv, 4) C(atkpercent, 5)  \
  C(matkpercent, 6) C(crit, 7) C(critdmg, 8) C(atkspd, 9) C(manause, 10) C(hit, 11)         \
  C(Def_Ignore, 12) C(dotdmgup, 13) C(physicdmgup, 14) C(magicdmgup, 15) C(strpup, 16)      \
  C(dexpup, 17) C(intpup, 18) C(maxatkspd, 19) C(maxcritdmg, 20) C(dotcountup, 21)          \
  C(skillcooldown, 22) C(potionup, 23) C(skills, 24)
GAME_CSV_TABLE(PveSpecDB, "CSV/Pvespec", 25, PVE_SPEC_DB_COLUMNS);

}  // namespace game
