#pragma once
// The notice and event boards, their detail view and their layouts.
namespace engine {
class Game;
}

namespace game {

void BuildNoticeBoards(engine::Game& game);
void LayOutNoticeBoards(engine::Game& game);

}  // namespace game
