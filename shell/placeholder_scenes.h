#pragma once
// Stand-ins for "2.SelectCharacter" and "3.Loading" until character creation
// and the loading scene are built; whoever builds those replaces these files
// and the two registrations in game_setup.cpp.
namespace engine {
class Game;
}

namespace game {

void BuildSelectCharacterPlaceholder(engine::Game& game);
void BuildLoadingPlaceholder(engine::Game& game);

}  // namespace game
