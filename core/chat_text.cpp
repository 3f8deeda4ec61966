/*
 * Walks UTF-8 text one code point at a time to count or cut it in UTF-16 units, and swaps each
 * less-than sign for its literal form; measuring and cutting share one step function, so they
 * agree on malformed bytes.
 */
#include "core/chat_text.h"

namespace core {
namespace {

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Steps over one code point from `at`; its UTF-16 units in `units`.
std::size_t Step(std::string_view text, std::size_t at, std::size_t& units) {
  std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
  // A sequence cut off by the end of the text counts as a stray byte, so the loop below never
  // reads past the end.
  if (at + length > text.size()) length = 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) {
      length = 1;
      break;
    }
  }
  units = length == 4 ? 2 : 1;
  return length;
}

}  // namespace

std::string LiteralRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '<') {
      out += kLiteralLessThan;
    } else {
      out += c;
    }
  }
  return out;
}

std::size_t Utf16Bytes(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t step_units = 0;
    at += Step(utf8, at, step_units);
    units += step_units;
  }
  return units * 2;
}

std::string_view Utf16Prefix(std::string_view utf8, std::size_t units) {
  std::size_t taken = 0;
  std::size_t at = 0;
  while (at < utf8.size()) {
    std::size_t step_units = 0;
    const std::size_t length = Step(utf8, at, step_units);
    // A surrogate pair that does not fit is left out whole: one unit of room before a four-byte
    // code point takes nothing.
    if (taken + step_units > units) break;
    taken += step_units;
    at += length;
  }
  return utf8.substr(0, at);
}

}  // namespace core
