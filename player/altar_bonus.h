#pragma once
// The altar's current bonuses, as the stat formula reads them. Zero until the
// altar writes its level row's values here (game.Service<AltarBonus>()).
#include "player/stat_formula.h"

namespace game {

struct AltarBonus {
  AltarStats values;
};

}  // namespace game
