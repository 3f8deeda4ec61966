#pragma once
// The bag window, the quick slots with the potion user, the gear presets,
// the altar and the random passive, with their widgets and handlers, as the
// main scene's builder creates them.
namespace engine {
class Game;
}

namespace game {

void BuildBagWindow(engine::Game& game);

}  // namespace game
