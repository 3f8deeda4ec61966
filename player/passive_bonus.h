#pragma once
// The random passive's current bonuses, as the stat formula reads them. Zero
// until the passive writes its row's values here (game.Service<PassiveBonus>()).
#include "player/stat_formula.h"

namespace game {

struct PassiveBonus {
  PassiveStats values;
};

}  // namespace game
