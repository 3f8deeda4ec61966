#include "economy/crafting/crafting_services.h"

#include "economy/crafting/enchant_builder.h"
#include "economy/crafting/return_builder.h"

namespace game {

void BuildCraftingServices(engine::Game& game) {
  BuildEnchantPanel(game);
  BuildReturnPanel(game);
}

void LayOutCraftingPanels(engine::Game& game) {
  LayOutEnchantPanel(game);
  LayOutReturnPanel(game);
}

}  // namespace game
