#pragma once
// The village in the main scene: the hub of facilities and the panels of the
// training ground, mine, dismantling, kitchen and market, with their layouts.
namespace engine {
class Game;
}

namespace game {

void BuildVillage(engine::Game& game);
// Places the widgets inside the village's panels (the overlay body's space).
void LayOutVillage(engine::Game& game);

}  // namespace game
