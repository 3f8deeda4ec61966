#include "economy/crafting/crafting_services.h"

#include "economy/crafting/enchant_builder.h"
#include "economy/crafting/return_builder.h"
#include "economy/crafting/slot_enchant_builder.h"
#include "economy/town/monster_book_builder.h"

namespace game {

void BuildCraftingServices(engine::Game& game) {
  BuildEnchantPanel(game);
  BuildReturnPanel(game);
  BuildSlotEnchant(game);
  BuildMonsterBook(game);
}

void LayOutCraftingPanels(engine::Game& game) {
  LayOutEnchantPanel(game);
  LayOutReturnPanel(game);
  LayOutSlotEnchant(game);
  LayOutMonsterBook(game);
}

}  // namespace game
