#pragma once
// Puts the HUD hub, the local save, the row layer and the bag behind the
// character record's and the bag's hooks. Each hook finds its object in the
// current scene and does nothing (or the least) where the scene has none.
namespace engine {
class Game;
}

namespace game {

void InstallPlayerHooks(engine::Game& game);

}  // namespace game
