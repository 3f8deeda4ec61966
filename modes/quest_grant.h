#pragma once
// The reward of a finished quest: its package with the slot's experience and
// gold, everything doubled for the fire-paid finish; the bag is saved.
#include "core/decimal.h"

namespace game {

void GrantQuestPackage(int RewardID, const core::Decimal& exp, int gold, bool doubled);

}  // namespace game
