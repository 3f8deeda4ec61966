#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Whole-text integer: an optional '+' or '-' and decimal digits, nothing
// else (no spaces, no separators); none when out of range.
std::optional<std::int32_t> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// A number the way the game's stored floats read back: surrounding spaces,
// an optional sign, digits with ',' group separators in the whole part, an
// optional '.' fraction and exponent; "Infinity", "-Infinity" and "NaN" in
// any case. Never depends on the locale.
std::optional<double> TryParseDouble(std::string_view text);
// The same, rounded to single precision (out of float range gives none).
std::optional<float> TryParseFloat(std::string_view text);

// "True" / "False" in any case; anything else is none.
std::optional<bool> ParseBoolText(std::string_view text);
// The stored form of a boolean: "True" or "False".
std::string_view BoolText(bool value);

// Splits at every separator and keeps empty parts: "1,2," gives
// {"1", "2", ""} and "" gives {""}.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');

// Each element followed by the separator: {1, 2} gives "1,2,".
std::string JoinList(std::span<const std::string> items, char separator = ',');
std::string JoinList(std::span<const int> items, char separator = ',');
std::string JoinList(std::span<const std::int64_t> items, char separator = ',');

// Without leading and trailing white space (space, tab, CR, LF, VT, FF).
std::string_view Trim(std::string_view text);

// An address a browser may be sent to: "http://" or "https://" (any case)
// followed by something, with no blanks or control characters.
bool IsWebAddress(std::string_view url);

}  // namespace core
