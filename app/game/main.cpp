// The game executable. Headless for now: prints what each scene shows.
#include <cstdio>

#include "platform/engine/game.h"

int main() {
  engine::Game game;
  std::puts("[headless] game started");
  return 0;
}
