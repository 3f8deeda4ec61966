#pragma once
// The bosses a guild may set for its raid: the boss choice offers them and
// the service accepts only them. Each names its reward package in DropID.
#include <array>

namespace game {

inline constexpr std::array<int, 2> kGuildRaidBosses = {160001, 160002};
inline constexpr int kGuildRaidMap = 9004;
inline constexpr int kGuildRaidCounter = 7;  // the daily counter of guild-raid fights

}  // namespace game
