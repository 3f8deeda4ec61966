#pragma once
// Builds a playable game: installs prefs, device, credentials, the integrity
// keys of the local store, the backend client with its worker and main-thread
// queue (drained once per frame), the tables, and registers every scene.
// The app and the tests call it once per game, before the first scene loads.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/row_store.h"

namespace backend {
struct ServiceOptions;
}

#include "shell/game_settings.h"

namespace engine {
class Game;
}

namespace game {

class TableSet;

inline constexpr std::string_view kLogoScene = "0.LogoScene";
inline constexpr std::string_view kStartScene = "1.StartScene";
inline constexpr std::string_view kSelectCharacterScene = "2.SelectCharacter";
inline constexpr std::string_view kLoadingScene = "3.Loading";

// The frame hook that hands backend completions to the main thread.
inline constexpr std::string_view kBackendDrainHook = "backend.main_thread";

// What the game's server is opened with, embedded or as game_server: the
// tables the game reads and writes, the real-time rankings and what another
// player may read of a public row. The rankings take the settings' ids; the
// guild rules come from `tables`, or from the shipped tables when none.
void AddServerRules(backend::ServiceOptions& options, const GameSettings& settings = GameSettings(),
                    const TableSet* tables = nullptr);

void SetUpGame(engine::Game& game, const GameSettings& settings);

}  // namespace game
