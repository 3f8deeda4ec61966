#pragma once
// The current game's hook table of type T (fight links, kill rewards, modes...).
#include "platform/engine/game.h"

namespace game {

template <class T>
T& Hooks() {
  return engine::Game::Current().Service<T>();
}

}  // namespace game
