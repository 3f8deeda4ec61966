#include "platform/engine/data_dir.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {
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
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) return false;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace, ec);
  return !ec;
}

}  // namespace engine
