/*
 * Answers the panels' shared questions by looking up the live objects at each call, so a missing
 * village reads as level 0 and a missing BackendInGame fails the guard.
 */
#include "economy/town/village_links.h"

#include "economy/town/vilage_content.h"
#include "shell/backend_in_game.h"

namespace game {

bool DeviceGuardPasses() {
  BackendInGame* row = BackendInGame::TryInstance();
  return row != nullptr && row->CheckIsRealID();
}

int SlotLevel(int slot) {
  VilageContent* village = VilageContent::TryInstance();
  return village == nullptr ? 0 : village->Level(slot);
}

std::string LevelText(int slot) { return "Lv." + std::to_string(SlotLevel(slot)); }

// Level 3 gives 3 * 1800 = 5400 fire.
int SlotLevelUpCost(int slot) { return SlotLevel(slot) * VilageContent::kFireCostPerLevel; }

}  // namespace game
