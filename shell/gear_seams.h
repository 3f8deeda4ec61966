#pragma once
// What the saves and the main-scene start use of the worn gear and the
// character picture (PlayerGears, PlayerVisualManager). Neutral defaults:
// nothing worn, nothing drawn. The gear subsystem installs the real calls
// (game.Service<GearSeams>().GetGears = ...).
#include <functional>
#include <vector>

namespace game {

struct GearSeams {
  // PlayerGears.Gears: the item id in each gear slot, 0 empty.
  std::function<std::vector<int>()> GetGears = [] { return std::vector<int>(); };
  // PlayerGears.Avarta: the worn avatar.
  std::function<int()> GetAvarta = [] { return 0; };
  // PlayerGears.ResetEquip: every gear and set slot emptied.
  std::function<void()> ResetEquip = [] {};
  // PlayerVisualManager.EquipGears_Load(id): worn into its slot; 0 and fights ignored.
  std::function<void(int id)> EquipGears_Load = [](int) {};
  // PlayerGears.EquipAvarta(id), then PlayerVisualManager.EquipAvarta_Start.
  std::function<void(int id)> EquipAvarta = [](int) {};
  std::function<void()> EquipAvarta_Start = [] {};
  // PlayerVisualManager.InitPlayerVisulalManager and RefreshPlayerVisualManager.
  std::function<void()> InitPlayerVisulalManager = [] {};
  std::function<void()> RefreshPlayerVisualManager = [] {};
};

}  // namespace game
