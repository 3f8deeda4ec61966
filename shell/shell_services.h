#pragma once
// The main scene's game-wide services: the calendar (daily counters, hot
// time), sound, the sprite cache, the chart list and the feedback form, and
// the hourly snapshot of the row layer. The main-scene builder adds them
// before its initialiser.
namespace engine {
class Game;
}

namespace game {

void AddShellServices(engine::Game& game);

}  // namespace game
