/*
 * Picks the app's folder from the environment, creates it for its owner alone and keeps a second
 * game out of it. AppDataDir only builds a path. Acquire needs the folder to exist already, as it
 * creates just the lock file.
 */
#include "platform/engine/data_dir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {
// An empty variable counts as unset, so AppDataDir goes on to its next choice.
bool Set(const char* value) { return value != nullptr && *value != '\0'; }
}  // namespace

const char* SystemEnv(const char* name) { return std::getenv(name); }  // NOLINT(concurrency-mt-unsafe)

std::filesystem::path AppDataDir(std::string_view app, const EnvLookup& env) {
  if (const char* dir = env("GAME_DATA_DIR"); Set(dir)) return dir;
  if (const char* xdg = env("XDG_DATA_HOME"); Set(xdg) && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / std::string(app);
  }
  if (const char* home = env("HOME"); Set(home)) {
    return std::filesystem::path(home) / ".local" / "share" / std::string(app);
  }
  return std::filesystem::path(".") / std::string(app);
}

bool EnsurePrivateDir(const std::filesystem::path& dir) {
  std::error_code ec;
  // The missing folders, innermost first; only these are made, and made private.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = dir; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
    missing.push_back(at);
    // A root is its own parent, so the walk would not end there without this.
    if (at == at.parent_path()) break;
  }
  // For /a/b/c with only /a present, /a/b is made before /a/b/c, as mkdir needs the parent.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // mkdir's mode passes through the umask; the chmod makes it exact.
    if (::mkdir(it->c_str(), 0700) != 0) {
      if (errno == EEXIST) continue;  // made by someone else meanwhile: not ours to change
      return false;
    }
    if (::chmod(it->c_str(), 0700) != 0) return false;
  }
  return std::filesystem::is_directory(dir, ec);
}

std::unique_ptr<DataDirLock> DataDirLock::Acquire(const std::filesystem::path& dir, std::string& why) {
  const std::filesystem::path file = dir / "game.lock";
  // O_CLOEXEC keeps a program started by the game from inheriting the descriptor and holding the
  // lock after the game has ended.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    why = "cannot make the lock file " + file.string();
    return nullptr;
  }
  // LOCK_NB makes a held lock fail at once instead of waiting.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    why = "another game is already running on the data folder " + dir.string();
    return nullptr;
  }
  return std::unique_ptr<DataDirLock>(new DataDirLock(fd));
}

DataDirLock::~DataDirLock() { ::close(fd_); }

}  // namespace engine
