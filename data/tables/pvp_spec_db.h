#pragma once
// Arena traits for the eight loadout slots.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define PVPSPECDB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(Name, 2, Text) C(Info, 3, Text) C(Cooldown, 4, Int)           \
  C(type, 5, Text) C(Imagesprite, 6, Text) C(amortype, 7, Text) C(atk, 8, Float) C(hp, 9, Int) \
  C(def, 10, Float) C(dodge, 11, Int) C(crit, 12, Int) C(critdmg, 13, Float)                   \
  C(stunpercent, 14, Float) C(stuntime, 15, Float) C(dmgpercent, 16, Int)                      \
  C(dmgignorpercent, 17, Float) C(dmgignorreducepercent, 18, Float) C(doubleattack, 19, Int)   \
  C(doubleattackreduce, 20, Float) C(dmgreflectpercent, 21, Float) C(dmgreflect, 22, Float)    \
  C(randomeffectpercent, 23, Float) C(reapercount, 24, Int) C(berserkerpercent, 25, Float)     \
  C(berserkercount, 26, Int) C(visionhppercent, 27, Float) C(visionrecoverpercent, 28, Float)
GAME_CSV_TABLE(Pvpspecdb, "CSV/PVPSpec", 29, PVPSPECDB_COLUMNS);

}  // namespace game
