#pragma once
// What the bag window and the quick slots call in the item services that are
// built later: the consumable effects (ConsumSystem) and the mailbox check. A
// game service with neutral defaults (nothing happens); the services install
// the real calls (game.Service<ItemPanelSeam>().Consumed_Skill = ...).
#include <functional>

namespace game {

struct ItemPanelSeam {
  // ---- Consumable effects (value = the item's first skill value) -------------------
  std::function<void(int value, int itemID, int count)> Consumed_Skill = [](int, int, int) {};
  std::function<void(int value, int itemID)> Consumed_LearnRecipe = [](int, int) {};
  std::function<void(int value, int itemID)> Consumed_ChangeJob = [](int, int) {};
  std::function<void(int value, int itemID)> Consumed_SummonBoss = [](int, int) {};
  std::function<void(int value, int itemID)> Consumed_EarnCloth = [](int, int) {};

  // ---- The mailbox ------------------------------------------------------------------
  // PostManager.CheckPostCR: the background mailbox check.
  std::function<void()> CheckPostCR = [] {};
};

}  // namespace game
