#pragma once
// Guild quests, drawn by guild size; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define GUILD_QUEST_DB_COLUMNS(C, F) \
  C(ID, 0) C(NAME, 1) C(INFO, 2) C(TYPE, 3) C(Count, 4) C(Minmember, 5) C(Maxmember, 6)  \
  C(num, 7) C(RewardID, 8)
GAME_CSV_TABLE(GuildQuestDB, "CSV/GuildQuestDB", 9, GUILD_QUEST_DB_COLUMNS);

}  // namespace game
