#pragma once
// The item panel's buttons whose work belongs to later services: the
// enchant panel and restoration. Defaults do nothing.
#include <functional>

namespace game {

struct ItemActionHooks {
  // EnchantManager.OpenEnchantPanel(item id).
  std::function<void(int item)> OpenEnchantPanel = [](int) {};
  // ReturnSystem.SetItem(item id).
  std::function<void(int item)> ReturnSetItem = [](int) {};
};

}  // namespace game
