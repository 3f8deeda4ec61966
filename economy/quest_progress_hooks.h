#pragma once
// Where item actions report quest progress: breaking, extracting, enchanting
// and crafting an item. The quests install the real calls; the defaults do
// nothing (no quest running).
#include <functional>

namespace game {

struct QuestProgressHooks {
  // QuestManager.Quest_DestroyCheck / Quest_ExtractionCheck(item id).
  std::function<void(int item)> Quest_DestroyCheck = [](int) {};
  std::function<void(int item)> Quest_ExtractionCheck = [](int) {};
  // QuestManager.Quest_EnchantCheck(new item id).
  std::function<void(int item)> Quest_EnchantCheck = [](int) {};
  // QuestManager.Quest_CraftCheck(product id, count made).
  std::function<void(int item, int count)> Quest_CraftCheck = [](int, int) {};
};

}  // namespace game
