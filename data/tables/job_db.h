#pragma once
// The level table: one row per job and level, consecutive ids within a job; a level-up is ID + 1.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define JOB_DB_COLUMNS(C, F) \
  C(ID, 0) C(Job, 1) C(Lv, 2) C(RequiredExp, 3) C(Hp, 4) C(Mp, 5) C(Str, 6) C(Dex, 7) C(Int, 8)  \
  C(DD, 9) C(HIT, 10) C(DV, 11) C(PV, 12) C(Skill1, 13) C(Skill2, 14) C(Skill3, 15) C(Num, 16)   \
  C(JobRare, 17) C(MainWeapon, 18) C(BattlePoint, 19)
GAME_CSV_TABLE(JobDB, "CSV/JobDatabase", 20, JOB_DB_COLUMNS);

}  // namespace game
