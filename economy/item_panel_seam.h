#pragma once
// What the bag window and the quick slots call in the item services, which
// are built later: the item panel (InfoSlot), the consumable effects
// (ConsumSystem) and the mailbox check. A game
// service with neutral defaults (nothing opens, nothing is granted); the item
// services install the real calls (game.Service<ItemPanelSeam>().showInfo = ...).
//
// The pick-for-disassembly state is the panel's, kept here so the bag cells
// read and mark the same list the panel will disassemble.
#include <functional>
#include <vector>

namespace game {

struct ItemPanelSeam {
  // ---- Item panel ---------------------------------------------------------------
  // InfoSlot.showInfo(ID, Howmany, invennum, islock): the panel for a bag entry.
  std::function<void(int id, int howmany, int invennum, bool islock)> showInfo = [](int, int, int, bool) {};
  // InfoSlot.GiveComponenttoButton_ShowBox: the package-contents view of a box item.
  std::function<void(int id)> GiveComponenttoButton_ShowBox = [](int) {};
  // InfoSlot.isChooseDestroyAll / DestroyAllItemIDs: the multi-disassembly pick.
  bool isChooseDestroyAll = false;
  std::vector<int> DestroyAllItemIDs;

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
