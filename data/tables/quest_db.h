#pragma once
// Repeatable and main quests; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell): Find_ and FindAll_; F(name, cell): Find_ only.
#define QUEST_DB_COLUMNS(C, F) \
  C(ID, 0) C(Num, 1) C(Mapnum1, 2) C(Mapnum2, 3) C(QuestType, 4) C(MapInfo, 5) C(QuestName, 6)  \
  C(QuestSubname, 7) C(QuestTitle, 8) C(QuesType, 9) C(TargetID1, 10) C(TargetID2, 11)          \
  C(MainMaxNum, 12) C(TargetCount, 13) C(MinLv, 14) C(MaxLv, 15) C(MinRequieCount1, 16)         \
  C(MinRequieCount2, 17) C(MinRequieCount3, 18) C(MaxRequieCount1, 19) C(MaxRequieCount2, 20)   \
  C(MaxRequieCount3, 21) C(RewardIDNum, 22) C(Guildexp, 23)
GAME_CSV_TABLE(QuestDB, "CSV/Quest", 24, QUEST_DB_COLUMNS);

}  // namespace game
