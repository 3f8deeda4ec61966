#pragma once
// Repeatable and main quests; Num is the row position.
#include "data/csv_table.h"

namespace game {

// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.
#define QUEST_DB_COLUMNS(C, F) \
  C(ID, 0, Int) C(Num, 1, Int) C(Mapnum1, 2, Int) C(Mapnum2, 3, Int) C(QuestType, 4, Text)  \
  C(MapInfo, 5, Text) C(QuestName, 6, Text) C(QuestSubname, 7, Text) C(QuestTitle, 8, Text) \
  C(QuesType, 9, Int) C(TargetID1, 10, Int) C(TargetID2, 11, Int) C(MainMaxNum, 12, Int)    \
  C(TargetCount, 13, Int) C(MinLv, 14, Int) C(MaxLv, 15, Int) C(MinRequieCount1, 16, Int)   \
  C(MinRequieCount2, 17, Int) C(MinRequieCount3, 18, Int) C(MaxRequieCount1, 19, Int)       \
  C(MaxRequieCount2, 20, Int) C(MaxRequieCount3, 21, Int) C(RewardIDNum, 22, Int)           \
  C(Guildexp, 23, Int)
GAME_CSV_TABLE(QuestDB, "CSV/Quest", 24, QUEST_DB_COLUMNS);

}  // namespace game
