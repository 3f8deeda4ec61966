#pragma once
// The fight objects of the main scene and their widgets: the shared battle
// flags, the battle controller with its three monster slots, the player's
// buffs, the world map and travel. The main-scene builder calls this once.
namespace engine {
class Game;
}

namespace game {

struct CombatScene {
  static void Build(engine::Game& game);
};

}  // namespace game
