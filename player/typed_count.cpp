/*
 * Turns typed text into a count, or none when it breaks the limits.
 */
#include "player/typed_count.h"

#include <charconv>
#include <limits>

#include "core/text.h"

namespace game {

std::optional<int> ReadTypedCount(std::string_view text, std::int64_t max) {
  const std::string_view digits = core::Trim(text);
  std::int64_t value = 0;
  const char* end = digits.data() + digits.size();
  // Parsing stops at the first foreign character, so "12a" leaves at short of end and is refused.
  const auto [at, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || error != std::errc() || at != end) return std::nullopt;
  const std::int64_t limit = std::min<std::int64_t>(max, std::numeric_limits<int>::max());
  if (value < 1 || value > limit) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace game
