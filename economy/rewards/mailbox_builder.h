#pragma once
// The mailbox panel, its button in the bag window and the badge on the bag
// button, with their layouts.
namespace engine {
class Game;
}

namespace game {

void BuildMailbox(engine::Game& game);
void LayOutMailbox(engine::Game& game);

}  // namespace game
