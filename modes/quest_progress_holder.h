#pragma once
// The running repeatable and main quest and the first slot of each panel,
// as the saves read and write them (game.Service<QuestProgressHolder>()).
#include <vector>

namespace game {

struct QuestSlotState {
  int QuestID = 0;
  float Nowcount = 0;
  bool DoneQuest = false;
};

struct QuestProgressHolder {
  std::vector<int> NowReapeatQuestID = std::vector<int>(1, 0);  // [0]: running repeatable quest, 0 none
  std::vector<int> NowMainQuestID = std::vector<int>(1, 0);     // [0]: running main quest, 0 none
  QuestSlotState RepeatQuestSlot;  // RepeatQuestPanel[0]
  QuestSlotState MainQuestSlot;    // MainQuestPanel[0]
};

}  // namespace game
