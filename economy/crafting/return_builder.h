#pragma once
// The restoration panel's widgets and layout.
namespace engine {
class Game;
}

namespace game {

void BuildReturnPanel(engine::Game& game);
void LayOutReturnPanel(engine::Game& game);

}  // namespace game
