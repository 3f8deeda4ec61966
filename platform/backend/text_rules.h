#pragma once
// Checks on the texts the service accepts from a client.
#include <cstddef>
#include <optional>
#include <string_view>

namespace backend {

// Number of code points, or none when the text is not well-formed UTF-8.
std::optional<std::size_t> Utf8Length(std::string_view text);
bool HasControlCharacter(std::string_view text);
bool HasOuterWhitespace(std::string_view text);

// A name of a table, column, log type, id...: non-empty, at most max_bytes,
// well-formed UTF-8 without control characters. Throws "400" otherwise.
void CheckName(std::string_view what, std::string_view name, std::size_t max_bytes);

}  // namespace backend
