#pragma once
// "3.Loading": a welcome or loading line for 3 seconds, then the main scene.
#include "platform/engine/scene_singleton.h"
#include "platform/engine/sequence.h"
#include "platform/engine/text.h"

namespace engine {
class Game;
}

namespace game {

class LoadingScene : public engine::SceneSingleton<LoadingScene>, public engine::EveryFrame {
 public:
  static constexpr double kShowSeconds = 3.0;

  bool loadScene = false;
  int scene = 0;  // build index of the main scene (scene value)
  engine::Text* loadingText = nullptr;

  static void Build(engine::Game& game);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Sequence LoadMain();
};

}  // namespace game
