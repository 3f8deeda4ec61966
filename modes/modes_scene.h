#pragma once
// The main scene's contents beside field hunting: the dungeon run and its
// picture check, the collection and guide, the tower, the infinity field,
// the daily raid and the god boss; their start-up calls installed.
namespace engine {
class Game;
}

namespace game {

struct ModesScene {
  // After the combat scene: the contents put their buttons in its map bars.
  static void Build(engine::Game& game);
};

}  // namespace game
