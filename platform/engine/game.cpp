#include "platform/engine/game.h"

#include <stdexcept>

namespace engine {
namespace {
thread_local Game* current_game = nullptr;
}

Game::Game() : previous_(current_game) { current_game = this; }

Game::~Game() {
  services_.clear();
  if (current_game == this) current_game = previous_;
}

Game& Game::Current() {
  if (current_game == nullptr) throw std::logic_error("no current game on this thread");
  return *current_game;
}

Game* Game::TryCurrent() { return current_game; }

void Game::MakeCurrent() { current_game = this; }

}  // namespace engine
