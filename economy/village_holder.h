#pragma once
// The nine village facility slots: start time texts and levels
// (VilageContent; game.Service<VillageHolder>()).
#include <array>
#include <string>

namespace game {

struct VillageHolder {
  static constexpr int kSlots = 9;
  std::array<std::string, kSlots> VillageStartTime;
  std::array<int, kSlots> VillageLevel{};
};

}  // namespace game
