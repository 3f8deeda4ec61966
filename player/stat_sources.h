#pragma once
// Reads the formula's inputs out of the game-data tables: the race and level
// rows, and the column sums over the worn gear, the equipped skills, the
// active stat effects and the worn avatar. A missing row is a data error
// (DataError), except where said.
#include <optional>
#include <span>
#include <string>

#include "player/stat_formula.h"

namespace game {

RaceStats ReadRaceStats(int Racenum);
// None when the level table has no row for the id (a record not set up yet).
std::optional<LevelRowStats> ReadLevelRow(int JobID);
// Ids of 0 are empty slots. The item DD goes by `weaponType`.
GearSums SumGearStats(std::span<const int> gears, const std::string& weaponType);
// Ids of 0 are empty skill cells.
SkillSums SumSkillStats(std::span<const int> skills);
// An id listed twice counts twice.
EffectSums SumEffectStats(std::span<const int> effectIds);
AvatarStats ReadAvatarStats(int avatarId);

}  // namespace game
