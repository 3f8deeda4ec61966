#pragma once
// When a game's prefs reach their file: saves only mark the store dirty; a
// frame hook writes a dirty store at most once per real second, and at once
// after a scene change, each time only the keys changed (a file store appends
// them to its log). Quit and pause write the whole store at once through
// FlushPrefsNow.
#include <string_view>

namespace engine {

class Game;

inline constexpr std::string_view kPrefsFlushHook = "engine.prefs_flush";

void InstallPrefsAutoFlush(Game& game);

// Writes the game's prefs now, whole, taking in the file store's log; false
// when the write failed (true without a store).
bool FlushPrefsNow(Game& game);

}  // namespace engine
