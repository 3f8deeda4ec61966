#pragma once
// The drop roll every drop table uses: chances are out of 1,000,000 and a row
// drops when its chance is above a whole-number draw from 0 to 1,000,000
// (upper bound excluded); its count is a draw from the least count up to the
// count bound (excluded; equal bounds give that bound).
#include <string_view>
#include <vector>

#include "data/tables/mon_drop_db.h"
#include "platform/engine/random.h"

namespace game {

inline constexpr int kDropChanceScale = 1000000;

bool RollDrop(engine::Random& rng, double chance);
int RollCount(engine::Random& rng, int least, int bound);

// The rows of drop group `dropId` in file order; a group whose rows are out of
// place is logged under `who` and drops nothing, so a data fault never stops a fight.
std::vector<const MonDropDB::Row*> DropGroupRows(int dropId, std::string_view who);

// Hot time and the guild's drop skill raise every drop chance by their sum.
double DropChanceFactor();

}  // namespace game
