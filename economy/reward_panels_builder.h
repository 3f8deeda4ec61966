#pragma once
// The check-in calendar (its 28 tiles, each its day, item, count and marks)
// and the coupon screen (the code field, the redeem button and the result),
// both opened from the shop.
namespace engine {
class Game;
}

namespace game {

void BuildRewardPanels(engine::Game& game);
void LayOutRewardPanels(engine::Game& game);

}  // namespace game
