#pragma once
// The drop roll every drop table uses: chances are out of 1,000,000 and a row
// drops when its chance is above a whole-number draw from 0 to 1,000,000
// (upper bound excluded); its count is a draw from the least count up to the
// count bound (excluded; equal bounds give that bound).
#include "platform/engine/random.h"

namespace game {

inline constexpr int kDropChanceScale = 1000000;

bool RollDrop(engine::Random& rng, double chance);
int RollCount(engine::Random& rng, int least, int bound);

}  // namespace game
