#pragma once
// What the bag calls in the bag window and the item panel, which are built
// later. Each hook is a game service field with a neutral default (nothing
// drawn); the window installs the real redraws when it is built.
#include <functional>

namespace game {

struct InventorySeams {
  // InventoryManager.ResetInvenItem(index): the cell of a new or grown entry.
  std::function<void(int index)> ResetInvenItem = [](int) {};
  // InventoryManager.RefreshInvenItem(index): the cell whose count dropped.
  std::function<void(int index)> RefreshInvenItem = [](int) {};
  // InventoryManager.RefreshAllInvenItem: every cell, after entries moved.
  std::function<void()> RefreshAllInvenItem = [] {};
  // InfoSlot.RefreshQuickSlot: the item panel's quick slot after a grant.
  std::function<void()> RefreshQuickSlot = [] {};
  // SaveAndLoad.SaveAvarta: the local save of the owned avatars.
  std::function<void()> SaveAvarta = [] {};
  // PlayerGears.Avarta: the worn avatar (0 none).
  std::function<int()> WornAvarta = [] { return 0; };
};

}  // namespace game
