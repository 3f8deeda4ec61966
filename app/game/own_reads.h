#pragma once
// What a script's `wait_for reply` asks the game's service: a read of the
// player's own (a call of the list without parameters), never a write.
#include "app/frontend/script_runner.h"

namespace engine {
class Game;
}

namespace game_app {

frontend::ReplyReader OwnReads(engine::Game& game);

}  // namespace game_app
