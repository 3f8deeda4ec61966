#pragma once
// What the bag window reports to the quests, which are built later: a game
// service with a neutral default (no quest counts the bag).
#include <functional>

namespace game {

struct BagWindowSeams {
  // QuestManager.Quest_BagCheck(num): the collect quests look at the bag again.
  std::function<void(int num)> Quest_BagCheck = [](int) {};
};

}  // namespace game
