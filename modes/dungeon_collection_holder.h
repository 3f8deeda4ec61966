#pragma once
// The dungeon collection: one count per collection entry and the seventeen
// bonus values the stat formula reads (game.Service<DungeonCollectionHolder>()).
#include <array>
#include <vector>

namespace game {

struct DungeonCollectionHolder {
  static constexpr int kStatCount = 17;
  std::vector<int> DungeonCorrectCount;         // sized to the collection table's rows
  std::array<float, kStatCount> DungeonStat{};  // DungeonCorrectSystem.DungeonStat
};

}  // namespace game
