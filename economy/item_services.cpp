#include "economy/item_services.h"

#include "economy/craft_system.h"
#include "economy/gift_event.h"
#include "economy/items/item_action_hooks.h"
#include "economy/items/item_panels_builder.h"

namespace game {

void BuildItemServices(engine::Game& game) {
  game.Create<GiftEvent>("GiftEvent");
  game.Create<CraftSystem>("CraftSystem");
  BuildItemPanels(game);
}

}  // namespace game
