#pragma once
// The widgets and layouts of the item views: the item panel inside the bag's
// info panel, the detail popup, the box view and the disassembly dialogs.
#include "platform/engine/game.h"

namespace game {

// After the bag window is built: makes the item views' objects and widgets.
void BuildItemPanels(engine::Game& game);
// Places the widgets inside the item views (sizes of the overlay body).
void LayOutItemPanels(engine::Game& game);

}  // namespace game
