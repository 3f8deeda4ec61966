#pragma once
// Puts a TestGame where the login road leaves it: the game's client logged
// in, the record holding the account and its "character" rows, and the next
// scene of the road open. For tests that start after the start scene.
#include <string_view>

#include "tests/support/test_game.h"

namespace game::testing {

// Logs the game's own client in and fills Player's account fields and row
// cache; opens nothing.
void LogInDirect(TestGame& t, std::string_view id, std::string_view password);

// LogInDirect, then the scene the road opens next: character creation without
// a row, else the loading scene; in both cases steps on to the main scene
// (creation picks race 0, sex 0 and spends no points).
void ReachMainScene(TestGame& t, std::string_view id, std::string_view password);

// The loading scene's wait and the main scene's first frame.
void PassLoading(TestGame& t);

}  // namespace game::testing
