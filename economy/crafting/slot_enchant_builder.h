#pragma once
// The slot-engraving screen's widgets and layout, and the load's hooks into it.
namespace engine {
class Game;
}

namespace game {

void BuildSlotEnchant(engine::Game& game);
void LayOutSlotEnchant(engine::Game& game);

}  // namespace game
