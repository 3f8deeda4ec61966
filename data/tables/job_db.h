#pragma once
// The level table: one row per job and level, consecutive ids within a job; a level-up is ID + 1.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define JOB_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Job, 1, Text) C(Lv, 2, Int) C(RequiredExp, 3, Decimal) C(Hp, 4, Float) \
  C(Mp, 5, Float) C(Str, 6, Float) C(Dex, 7, Float) C(Int, 8, Float) C(DD, 9, Float)     \
  C(HIT, 10, Int) C(DV, 11, Int) C(PV, 12, Float) C(Skill1, 13, Int) C(Skill2, 14, Int)  \
  C(Skill3, 15, Int) C(Num, 16, Int) C(JobRare, 17, Int) C(MainWeapon, 18, Text)         \
  C(BattlePoint, 19, Float)
GAME_CSV_TABLE(JobDB, "CSV/JobDatabase", 20, JOB_DB_COLUMNS);

}  // namespace game
