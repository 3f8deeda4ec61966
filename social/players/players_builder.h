#pragma once
// The rankings, friends and profile panels of the main scene, their buttons
// in the tab row and their layouts; and the seams the shell and the chat
// reach them through.
namespace engine {
class Game;
}

namespace game {

void BuildPlayerPanels(engine::Game& game);
void LayOutPlayerPanels(engine::Game& game);

}  // namespace game
