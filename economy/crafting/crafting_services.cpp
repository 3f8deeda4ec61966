#include "economy/crafting/crafting_services.h"

#include "economy/crafting/enchant_builder.h"

namespace game {

void BuildCraftingServices(engine::Game& game) { BuildEnchantPanel(game); }

void LayOutCraftingPanels(engine::Game& game) { LayOutEnchantPanel(game); }

}  // namespace game
