#pragma once
// Small text helpers shared by the widgets' dump lines.

#include <string>
#include <string_view>

#include "platform/engine/color.h"

namespace engine::widget_text {

// "text" with quotes, backslashes and line breaks escaped, so one widget stays one line.
std::string Quote(std::string_view text);
// #RRGGBBAA.
std::string Hex(const Color& color);
// Number of UTF-8 characters (code points).
std::size_t CountChars(std::string_view text);
// The first `limit` characters, never splitting one.
std::string_view FirstChars(std::string_view text, std::size_t limit);

}  // namespace engine::widget_text
