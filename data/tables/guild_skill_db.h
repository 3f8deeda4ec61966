#pragma once
// Guild passive skills, one row per skill level.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define GUILD_SKILL_DB_COLUMNS(C, F) \
  C(Id, 0, Int) C(lv, 1, Int) C(name, 2, Text) C(decription, 3, Text) C(Needpt, 4, Int)   \
  C(atk, 5, Int) C(def, 6, Int) C(exp, 7, Float) C(drop, 8, Float) C(attackspeed, 9, Int) \
  C(crit, 10, Float) C(hp, 11, Int) C(mp, 12, Int) F(spriteimage, 13, Text)               \
  F(ishaveUpgrade, 14, Bool)
GAME_CSV_TABLE(GuildSkillDB, "CSV/GuildSkill", 15, GUILD_SKILL_DB_COLUMNS);

}  // namespace game
