#pragma once
// Text measures and the literal form that chat texts share between the
// service that checks them and the game that shows them.
#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// "<" that a rich-text label shows as it is, never as the start of a tag.
inline constexpr std::string_view kLiteralLessThan = "<noparse><</noparse>";

// The text with every "<" in its literal form: shown exactly as typed.
std::string LiteralRichText(std::string_view text);

// Size in bytes of the text written as UTF-16 (2 per unit, 4 for a code
// point beyond the basic plane). Malformed bytes count one unit each.
std::size_t Utf16Bytes(std::string_view utf8);

// The longest start of the text of at most `units` UTF-16 units, ending on
// a code-point boundary.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t units);

}  // namespace core
