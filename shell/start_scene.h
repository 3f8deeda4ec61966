#pragma once
// "1.StartScene": its widgets, the character record, and the login controller.
namespace engine {
class Game;
}

namespace game {

struct StartScene {
  static void Build(engine::Game& game);
};

}  // namespace game
