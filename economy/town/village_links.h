#pragma once
// What every village panel asks of the rest of the game.
#include <string>

namespace game {

// The single-device guard every facility action passes first (false shows its toast).
bool DeviceGuardPasses();
// The level of a village slot; 0 before the village has loaded.
int SlotLevel(int slot);
// "Lv." and the level, and the next level's fire cost, as the panels show them.
std::string LevelText(int slot);
int SlotLevelUpCost(int slot);

}  // namespace game
