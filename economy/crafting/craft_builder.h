#pragma once
// The crafting screen's widgets and layout.
namespace engine {
class Game;
}

namespace game {

void BuildCraftPanel(engine::Game& game);
void LayOutCraftPanel(engine::Game& game);

}  // namespace game
