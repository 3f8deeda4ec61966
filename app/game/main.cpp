// The game executable: a window where there is a display, else headless.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/game/game_app.h"

// The system's message bus library, which SDL's video start reaches, keeps a
// buffer for the life of the process; the sanitizer build's leak checker
// would report it on every run that looked for a display.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return game_app::RunMain(args, std::cout, std::cerr);
}
