/*
 * Parses typed text and rejects numbers outside 1..max before narrowing them to int.
 */
#include "economy/town/count_field.h"

#include "core/text.h"

namespace game {

std::optional<int> ReadCount(std::string_view text, int max) {
  const auto value = core::TryParseInt(text);
  if (!value || *value < 1 || *value > max) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace game
