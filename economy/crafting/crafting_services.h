#pragma once
// The main scene's item-improving services: enchanting, slot engraving,
// restoration and crafting, with their panels, and the monster book.
namespace engine {
class Game;
}

namespace game {

// After the item services: the item panel's enchant and restore buttons open these.
void BuildCraftingServices(engine::Game& game);
// Places the widgets inside their panels.
void LayOutCraftingPanels(engine::Game& game);

}  // namespace game
