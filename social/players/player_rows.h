#pragma once
// Reading other players' public "character" rows and the service's lists of
// players: the level of a level row id, the level-and-name text, typed or
// plain texts, and the gear list.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace game {

// The Lv of the level table's row `id`; none when no row has it.
std::optional<int> LevelOfRow(std::int64_t id);
// "<color=orange>Lv." + level + "</color> " + name, the name shown literally;
// an unknown level shows "?".
std::string LevelAndName(std::optional<std::int64_t> level_row, std::string_view name);
// A value sent as text, as a number, or as a plain JSON text.
std::optional<std::string> AnyText(const backend::Json* value);
// The whole numbers of a list column ("L" of "N" or number texts); empty when missing.
std::vector<std::int64_t> WholeList(const backend::Json& row, std::string_view column);
// The first row of a rows answer; null when there is none.
const backend::Json* FirstRow(const backend::Json& body);

}  // namespace game
