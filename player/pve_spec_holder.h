#pragma once
// The five PVE spec presets, kept as their texts (pvespecsystem.savespecs;
// game.Service<PveSpecHolder>()).
#include <array>
#include <string>

namespace game {

struct PveSpecHolder {
  std::array<std::string, 5> savespecs;
};

}  // namespace game
