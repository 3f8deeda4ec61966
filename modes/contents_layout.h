#pragma once
// The layout of the contents' panels (picture check, tower rewards, infinity
// field, collection, guide, raid and god boss), applied with the main
// scene's other panels.
namespace engine {
class Game;
}

namespace game {

void LayOutContents(engine::Game& game);

}  // namespace game
