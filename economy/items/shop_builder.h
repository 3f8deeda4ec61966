#pragma once
// The shop panel and its dialogs: the links to the check-in calendar, the
// coupon screen and the exchange shop, the two rewarded-video buttons with
// their covers, the quantity rows and the numbered offers; the offer's
// confirm, "not enough" and success panels, the quantity panel and the
// video's placeholder. The HUD's shop button opens it.
namespace engine {
class Game;
}

namespace game {

// After the item panels: the shop object exists.
void BuildShop(engine::Game& game);
void LayOutShop(engine::Game& game);

}  // namespace game
