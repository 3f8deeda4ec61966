#pragma once
// The three arena trait loadouts, kept as their texts
// (PVPContent.PlayerSpec; game.Service<ArenaSpecHolder>()).
#include <array>
#include <string>

namespace game {

struct ArenaSpecHolder {
  std::array<std::string, 3> PlayerSpec;
};

}  // namespace game
