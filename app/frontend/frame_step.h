#pragma once
// One frame as every front end runs it: the game takes the frame rate game code
// set on the device, then steps by the real time the frame took.
namespace engine {
class Game;
}

namespace frontend {

void StepFrame(engine::Game& game, double real_seconds);

// Objects of a freshly loaded scene have not started yet: the screen is not
// the one a player would see, so no input goes to it until a frame has run.
bool AwaitingStart(const engine::Game& game);

}  // namespace frontend
