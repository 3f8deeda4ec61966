/*
 * Builds the enchant, return, slot enchant, crafting and monster book screens, and applies their
 * layouts in a separate pass. Both run in the same order, and a new screen needs a call in each.
 */
#include "economy/crafting/crafting_services.h"

#include "economy/crafting/craft_builder.h"
#include "economy/crafting/enchant_builder.h"
#include "economy/crafting/return_builder.h"
#include "economy/crafting/slot_enchant_builder.h"
#include "economy/town/monster_book_builder.h"

namespace game {

void BuildCraftingServices(engine::Game& game) {
  BuildEnchantPanel(game);
  BuildReturnPanel(game);
  BuildSlotEnchant(game);
  BuildCraftPanel(game);
  BuildMonsterBook(game);
}

void LayOutCraftingPanels(engine::Game& game) {
  LayOutEnchantPanel(game);
  LayOutReturnPanel(game);
  LayOutSlotEnchant(game);
  LayOutCraftPanel(game);
  LayOutMonsterBook(game);
}

}  // namespace game
