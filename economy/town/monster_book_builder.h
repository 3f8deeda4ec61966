#pragma once
// The monster book's view: widgets, layout, and the fight's link to it.
namespace engine {
class Game;
}

namespace game {

void BuildMonsterBook(engine::Game& game);
void LayOutMonsterBook(engine::Game& game);

}  // namespace game
