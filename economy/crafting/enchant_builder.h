#pragma once
// The enchant panel's widgets and layout.
namespace engine {
class Game;
}

namespace game {

void BuildEnchantPanel(engine::Game& game);
void LayOutEnchantPanel(engine::Game& game);

}  // namespace game
