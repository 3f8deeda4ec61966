#pragma once
// What the bag window reports to the quests: a game service that
// QuestManager fills in (empty in a scene without quests).
#include <functional>

namespace game {

struct BagWindowSeams {
  // QuestManager.Quest_BagCheck(num): the collect quests look at the bag again.
  std::function<void(int num)> Quest_BagCheck;
};

}  // namespace game
