#include "platform/engine/system_opener.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <array>

extern char** environ;  // NOLINT(readability-redundant-declaration): the spawned opener's environment

namespace engine {

bool OpenWithSystemOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::string address = url;
  std::array<char*, 3> argv = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // The opener hands the address to the browser and ends at once.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine
