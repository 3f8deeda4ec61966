#pragma once
// The quest numbers that outlive the main scene: the running repeatable quest
// of each repeatable slot, the main quest number, and what the detail panel
// shows. A game service (game.Service<QuestState>()); QuestManager works on it.
#include <string>
#include <vector>

namespace game {

struct QuestState {
  std::vector<int> NowReapeatQuestID = std::vector<int>(1, 0);  // per repeatable slot; 0 = pick a new one
  std::vector<int> NowMainQuestID = std::vector<int>(1, 0);     // [0]: main quest number; 0 reads as 1
  int NowSelectQuest = 0;                                       // slot shown in the detail panel
  std::string NowQuestType;                                     // "반복" or "메인": the kind shown there
};

}  // namespace game
