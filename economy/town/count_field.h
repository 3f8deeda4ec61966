#pragma once
// A typed count read as a whole number in 1..max.
#include <optional>
#include <string_view>

namespace game {

// The whole number a count field holds, when it lies in 1..max.
std::optional<int> ReadCount(std::string_view text, int max);

}  // namespace game
