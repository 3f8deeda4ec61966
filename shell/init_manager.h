#pragma once
// The main scene's initialiser: the start-up calls of every subsystem, in
// their fixed order. The creation-time steps run when the scene's objects
// are created (Awake, after every other object of the scene), the start-time
// steps before the first frame. Both lists are here and nowhere else.
#include "platform/engine/scene_singleton.h"

namespace game {

class InitManager : public engine::SceneSingleton<InitManager> {
 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
