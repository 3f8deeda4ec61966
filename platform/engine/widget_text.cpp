/*
 * Turns text and colours into printable one-line forms and counts or cuts UTF-8 by code point
 * without decoding it.
 */
#include "platform/engine/widget_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine::widget_text {
namespace {
bool IsContinuation(char c) {
  // UTF-8 bytes after the first of a character look like 10xxxxxx; every other byte starts a
  // character.
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}
int Channel(float v) {
  // NaN would pass through std::clamp, and rounding it to an integer has no defined result. 0.5
  // gives 127.5, rounded to 128, which Hex prints as 80.
  const float clamped = std::isnan(v) ? 0.0F : std::clamp(v, 0.0F, 1.0F);
  return static_cast<int>(std::lround(clamped * 255.0F));
}
}  // namespace

std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string Hex(const Color& color) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Channel(color.r), Channel(color.g), Channel(color.b),
                     Channel(color.a));
}

std::size_t CountChars(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

std::string_view FirstChars(std::string_view text, std::size_t limit) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    // Stops at the first byte of the character after the limit: for "aéb" and 2 that is byte 3, so
    // both bytes of é stay.
    if (seen == limit) return text.substr(0, i);
    ++seen;
  }
  return text;
}

}  // namespace engine::widget_text
