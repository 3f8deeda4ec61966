#pragma once
// The lucky box's panel: the box's name, its prizes, the prize just won and
// the open button with the boxes left. Item use opens it.
namespace engine {
class Game;
}

namespace game {

void BuildLuckyBox(engine::Game& game);
void LayOutLuckyBox(engine::Game& game);

}  // namespace game
