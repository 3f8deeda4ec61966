#pragma once
// The item services of the main scene: package grants, and the panels that
// explain and act on items.
#include "platform/engine/game.h"

namespace game {

// After the bag window: the views hang off its cells and its info panel.
void BuildItemServices(engine::Game& game);
// Places the widgets of the shop and its panels (sizes of the overlay body).
void LayOutShopPanels(engine::Game& game);

}  // namespace game
