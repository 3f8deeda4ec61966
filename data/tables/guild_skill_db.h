#pragma once
// Guild passive skills, one row per skill level.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define GUILD_SKILL_DB_COLUMNS(C, F) \
  C(Id, 0) C(lv, 1) C(name, 2) C(decription, 3) C(Needpt, 4) C(atk, 5) C(def, 6) C(exp, 7)  \
  C(drop, 8) C(attackspeed, 9) C(crit, 10) C(hp, 11) C(mp, 12) F(spriteimage, 13)           \
  F(ishaveUpgrade, 14)
GAME_CSV_TABLE(GuildSkillDB, "CSV/GuildSkill", 15, GUILD_SKILL_DB_COLUMNS);

}  // namespace game
