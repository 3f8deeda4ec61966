#pragma once
// The one object of a type in the current game, the way managers are reached:
//
//   class UIManager : public engine::SceneSingleton<UIManager> { ... };
//   UIManager::Instance().AlertChat("...", true);
//
// Found by type on first use and kept by the game; found again after a scene
// change (the cache is the game's, so tests on fresh games never share it).

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/engine/game.h"
#include "platform/engine/scene_object.h"

namespace engine {

template <class T>
class SceneSingleton : public SceneObject {
 public:
  // The live object of type T, or nullptr when the current game has none.
  static T* TryInstance() {
    Game* game = Game::TryCurrent();
    return game == nullptr ? nullptr : game->template FindObject<T>();
  }
  static T& Instance() {
    if (T* found = TryInstance()) return *found;
    throw std::logic_error(std::string("no live object of type ") + typeid(T).name());
  }
};

}  // namespace engine
