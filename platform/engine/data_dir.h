#pragma once
// Where the app keeps its files: prefs, credentials, the install id and the
// embedded backend's database all live under one per-user folder.
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

inline constexpr std::string_view kAppName = "autobattle_rpg";

// Reads an environment variable; null when unset.
using EnvLookup = std::function<const char*(const char*)>;
const char* SystemEnv(const char* name);

// $GAME_DATA_DIR when set (used as is), else $XDG_DATA_HOME/<app> (absolute only,
// as XDG asks), else $HOME/.local/share/<app>, else ./<app> as a last resort.
std::filesystem::path AppDataDir(std::string_view app = kAppName, const EnvLookup& env = SystemEnv);

// Creates the folder (and its parents) if missing and makes it 0700.
// False when it cannot be made or is not a folder.
bool EnsurePrivateDir(const std::filesystem::path& dir);

}  // namespace engine
