#pragma once
// The logo scene: 40 frames per second, then the start scene 1 second later.
#include <string>

#include "platform/engine/scene_object.h"

namespace engine {
class Game;
}

namespace game {

class LogoScene : public engine::SceneObject {
 public:
  static constexpr double kLogoSeconds = 1.0;

  bool isNotNew = false;  // stay on the logo
  std::string CharacterMakeScene = "1.StartScene";

  static void Build(engine::Game& game);

 protected:
  void Start() override;
};

}  // namespace game
