#pragma once
// Guild quests, drawn by guild size; num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define GUILD_QUEST_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(NAME, 1, Text) C(INFO, 2, Text) C(TYPE, 3, Text) C(Count, 4, Int) \
  C(Minmember, 5, Int) C(Maxmember, 6, Int) C(num, 7, Int) C(RewardID, 8, Int)
GAME_CSV_TABLE(GuildQuestDB, "CSV/GuildQuestDB", 9, GUILD_QUEST_DB_COLUMNS);

}  // namespace game
