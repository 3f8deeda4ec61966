#include "economy/item_services.h"

#include "economy/gift_event.h"

namespace game {

void BuildItemServices(engine::Game& game) {
  game.Create<GiftEvent>("GiftEvent");
}

}  // namespace game
