#pragma once
// The save the back-key quit makes before the app ends; closing the window
// makes the same one.
#include <iosfwd>

namespace engine {
class Game;
}

namespace game_app {

// False when the local store could not be written: what was played since the
// last good save is not on the device.
bool SaveLikeBackKeyQuit(engine::Game& game);

// What the app prints when the quit's save failed.
void ReportFailedQuitSave(engine::Game& game, std::ostream& err);

}  // namespace game_app
