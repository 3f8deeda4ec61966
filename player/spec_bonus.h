#pragma once
// The sums of the selected PVE specs, as the stat formula reads them. Zero
// until the spec system writes them here (game.Service<SpecBonus>()).
#include "player/stat_formula.h"

namespace game {

struct SpecBonus {
  SpecStats values;
};

}  // namespace game
