#pragma once
// A count the player typed, for the bag's sale, the shop, exchange, market
// and crafting: a whole number from 1 to `max`, read without overflow.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// None for an empty text, a text that is no whole number, or a count
// outside 1..max (an over-long number is outside too).
std::optional<int> ReadTypedCount(std::string_view text, std::int64_t max);

}  // namespace game
