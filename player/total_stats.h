#pragma once
// Player::GetTotalStats: the stat formula over the character's current
// inputs, written back into the record, with the game speed set.
//
//   InstallPlayerStats(game);   // once per game, at set-up
//   Player::Instance().GetTotalStats();
#include "player/stat_formula.h"

namespace engine {
class Game;
}

namespace game {

class Player;

// Every input of the formula as it stands now. Updates the record's
// WeaponType from the worn main weapon first (it keeps its value when none).
StatInputs GatherStatInputs(Player& player);
void ApplyStatResults(Player& player, const StatResults& results);
// Gather, compute, apply, set the game speed. Nothing changes while the
// record stands on no level row (before a character is set up).
void RunTotalStats();

// Installs RunTotalStats as the record's stat formula, and the worn gear and
// the character picture into the saves' and the start-up's gear hooks.
void InstallPlayerStats(engine::Game& game);

}  // namespace game
