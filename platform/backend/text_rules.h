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
// A rich-text tag could begin or end here ("<" or ">").
bool HasMarkup(std::string_view text);
// Direction marks, embeddings, overrides or isolates (U+202E and its kin).
bool HasBidiControl(std::string_view text);
// True when no character of the text draws anything (spaces, zero-width
// characters, fillers); also for the empty text.
bool IsAllInvisible(std::string_view text);

// A name of a table, column, log type, id...: non-empty, at most max_bytes,
// well-formed UTF-8 without control characters. Throws "400" otherwise.
void CheckName(std::string_view what, std::string_view name, std::size_t max_bytes);
// The same for a text of several lines: line breaks are allowed.
void CheckLines(std::string_view what, std::string_view text, std::size_t max_bytes);

}  // namespace backend
