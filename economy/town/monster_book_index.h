#pragma once
// The monster book's sections: one per map where monsters are met (its
// field spawns and its dungeon's monsters), in map-table order, each with
// its monsters and the items they drop, every id once, in first-met order.
#include <string>
#include <vector>

namespace game {

struct BookSection {
  std::string name;
  std::vector<int> monsters;
  std::vector<int> drops;
};

std::vector<BookSection> MonsterBookSections();

}  // namespace game
