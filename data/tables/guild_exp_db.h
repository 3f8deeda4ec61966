#pragma once
// Guild levels.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define GUILD_EXP_DB_COLUMNS(C, F) \
  C(Level, 0) C(Cost, 1) C(MemberCount, 2) C(GuildLvExp, 3)
GAME_CSV_TABLE(GuildExpDB, "CSV/GuildLevel", 4, GUILD_EXP_DB_COLUMNS);

}  // namespace game
