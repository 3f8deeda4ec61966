#pragma once
// The exchange shop: one tile per offer of the exchange table (the reward,
// its cost lines with their marks, the buy button) and the shared buy panel
// (the cost lines for the count, the count field, buy, buy ten times, cancel).
namespace engine {
class Game;
}

namespace game {

void BuildTradeShop(engine::Game& game);
void LayOutTradeShop(engine::Game& game);

}  // namespace game
