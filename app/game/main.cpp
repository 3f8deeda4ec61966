// The game executable. Headless for now: runs the registered scenes for a few
// frames and prints what the screen shows.
#include <cstdio>
#include <string>

#include "platform/engine/game.h"

int main() {
  engine::Game game;
  const auto scenes = game.Scenes().Names();
  std::printf("[headless] game started, %zu scene(s) registered\n", scenes.size());
  if (!scenes.empty()) game.LoadScene(scenes.front());
  game.RunFrames(2);
  std::fputs(game.Dump().c_str(), stdout);
  return 0;
}
