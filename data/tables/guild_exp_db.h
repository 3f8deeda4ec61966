#pragma once
// Guild levels.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define GUILD_EXP_DB_COLUMNS(C, F) \
  C(Level, 0, Int) C(Cost, 1, Int) C(MemberCount, 2, Int) C(GuildLvExp, 3, Int)
GAME_CSV_TABLE(GuildExpDB, "CSV/GuildLevel", 4, GUILD_EXP_DB_COLUMNS);

}  // namespace game
