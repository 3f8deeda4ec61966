#pragma once
// Arena traits for the eight loadout slots.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define PVPSPECDB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(Name, 2) C(Info, 3) C(Cooldown, 4) C(type, 5) C(Imagesprite, 6)      \
  C(amortype, 7) C(atk, 8) C(hp, 9) C(def, 10) C(dodge, 11) C(crit, 12) C(critdmg, 13)      \
  C(stunpercent, 14) C(stuntime, 15) C(dmgpercent, 16) C(dmgignorpercent, 17)               \
  C(dmgignorreducepercent, 18) C(doubleattack, 19) C(doubleattackreduce, 20)                \
  C(dmgreflectpercent, 21) C(dmgreflect, 22) C(randomeffectpercent, 23) C(reapercount, 24)  \
  C(berserkerpercent, 25) C(berserkercount, 26) C(visionhppercent, 27)                      \
  C(visionrecoverpercent, 28)
GAME_CSV_TABLE(Pvpspecdb, "CSV/PVPSpec", 29, PVPSPECDB_COLUMNS);

}  // namespace game
