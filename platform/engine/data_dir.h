#pragma once
// Where the app keeps its files: prefs, credentials, the install id and the
// embedded backend's database all live under one per-user folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kAppName = "autobattle_rpg";

// Reads an environment variable; null when unset.
using EnvLookup = std::function<const char*(const char*)>;
const char* SystemEnv(const char* name);

// $GAME_DATA_DIR when set (used as is), else $XDG_DATA_HOME/<app> (absolute only,
// as XDG asks), else $HOME/.local/share/<app>, else ./<app> as a last resort.
std::filesystem::path AppDataDir(std::string_view app = kAppName, const EnvLookup& env = SystemEnv);

// Creates the folder (and its missing parents) as 0700. A folder that is
// already there keeps its mode: it may be shared (a 1777 temp folder).
// False when it cannot be made or is not a folder.
bool EnsurePrivateDir(const std::filesystem::path& dir);

// One game per data folder: holds an exclusive lock on <dir>/game.lock for
// the life of the object; the system lets go of it when the process ends,
// however it ends.
class DataDirLock {
 public:
  // Null when another process holds the folder or the lock file cannot be
  // made; `why` then says which.
  static std::unique_ptr<DataDirLock> Acquire(const std::filesystem::path& dir, std::string& why);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  explicit DataDirLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace engine
