// The game executable: a window where there is a display, else headless.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/game/game_app.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return game_app::RunMain(args, std::cout, std::cerr);
}
