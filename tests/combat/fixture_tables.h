#pragma once
// The fight's own small data set: the monster, spawn, drop, event-drop, map
// and dungeon tables replaced by rows whose numbers the tests can reason
// about; every other table is the shipped one.
#include <memory>

#include "data/table_set.h"

namespace game::testing {

// Monsters.
inline constexpr int kDummy = 900001;      // Lv 1, 35 HP, hits for 6 every 2 s, drop 9001
inline constexpr int kGiant = 900002;      // kills the player with one blow
inline constexpr int kTreasure = 900003;   // one hit kills it; pays a level-up, gold and items
inline constexpr int kHighLevel = 900004;  // Lv 4
inline constexpr int kLowLevel = 900005;   // Lv 1, for a Lv 4 player
inline constexpr int kTowerBoss = 900006;
inline constexpr int kRaidMain = 900007;
inline constexpr int kRaidHead = 900008;
inline constexpr int kRaidBody = 900009;
inline constexpr int kRaidWing = 900010;
inline constexpr int kGodBoss = 900011;
inline constexpr int kGuildBoss = 900012;

// Maps.
inline constexpr int kTown = 1000;
inline constexpr int kField = 1001;  // kDummy only
inline constexpr int kTreasureField = 1002;
inline constexpr int kGiantField = 1010;
inline constexpr int kHighField = 9100;  // needs level 120

std::shared_ptr<const TableSet> FixtureTables();

}  // namespace game::testing
