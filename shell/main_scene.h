#pragma once
// The main scene: the HUD hub, the bag, the worn gear, the local save, the
// row layer with its save panel, the nickname form and the initialiser.
#include <string_view>

namespace engine {
class Game;
}

namespace game {

inline constexpr std::string_view kMainScene = "4.Main";
inline constexpr int kMainSceneIndex = 4;

struct MainScene {
  static void Build(engine::Game& game);
};

}  // namespace game
