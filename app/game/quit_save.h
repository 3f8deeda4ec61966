#pragma once
// The save the back-key quit makes before the app ends; closing the window
// makes the same one.
namespace engine {
class Game;
}

namespace game_app {

void SaveLikeBackKeyQuit(engine::Game& game);

}  // namespace game_app
