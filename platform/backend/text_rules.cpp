/*
 * Judges client text by its bytes and UTF-8 code points. EachCodePoint decodes strictly and feeds
 * the length, direction-mark and visibility tests; CheckName and CheckLines share CheckText, which
 * throws on empty, overlong or ill-formed text and on control characters. Markup, direction marks,
 * invisible text and outer whitespace are not part of CheckText, so a caller that minds them must
 * ask separately.
 */
#include "platform/backend/text_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/backend/service_error.h"

namespace backend {

namespace {

// Calls on_code with each code point; false when the text is not well-formed UTF-8.
template <class F>
bool EachCodePoint(std::string_view text, F&& on_code) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {  // most names are plain ASCII
      ++i;
      on_code(char32_t{lead});
      continue;
    }
    // The lead byte gives the number of continuation bytes and the top bits; each further byte
    // adds six bits. E2 82 AC builds up as 0x2, then 0x82, then 0x20AC.
    std::size_t extra = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    if (i + extra >= text.size()) return false;  // cut short
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kMinByLength[] = {0, 0x80, 0x800, 0x10000};
    // Refuses a code written longer than needed, such as C0 AF, which decodes to 0x2F but needs
    // one byte, as well as surrogates and values past Unicode's end.
    if (code < kMinByLength[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
    on_code(code);
  }
  return true;
}

// Marks that turn the direction of the text around it.
bool IsBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// Characters that draw nothing: joiners, fillers (the Hangul ones too) and spaces.
bool IsInvisible(char32_t c) {
  constexpr char32_t kSingles[] = {0x0020, 0x00A0, 0x00AD, 0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180E,
                                   0x202F, 0x205F, 0x3000, 0x3164, 0xFEFF, 0xFFA0};
  for (char32_t single : kSingles) {
    if (c == single) return true;
  }
  return (c >= 0x2000 && c <= 0x200F) || (c >= 0x2060 && c <= 0x2064) || IsBidiControl(c);
}

}  // namespace

std::optional<std::size_t> Utf8Length(std::string_view text) {
  std::size_t count = 0;
  if (!EachCodePoint(text, [&](char32_t) { ++count; })) return std::nullopt;
  return count;
}

bool HasMarkup(std::string_view text) {
  return text.find_first_of("<>") != std::string_view::npos;
}

bool HasBidiControl(std::string_view text) {
  bool found = false;
  // The answer covers the text up to the first ill-formed sequence; Utf8Length is the test for
  // well-formedness.
  EachCodePoint(text, [&](char32_t c) { found = found || IsBidiControl(c); });
  return found;
}

bool IsAllInvisible(std::string_view text) {
  bool visible = false;
  EachCodePoint(text, [&](char32_t c) { visible = visible || !IsInvisible(c); });
  return !visible;
}

bool HasControlCharacter(std::string_view text) {
  // Works on bytes without decoding: the bytes of a multi-byte character are 0x80 or above and
  // cannot match.
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return true;
  }
  return false;
}

bool HasOuterWhitespace(std::string_view text) {
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  };
  // The empty test comes first because front and back need at least one character.
  return !text.empty() && (space(text.front()) || space(text.back()));
}

namespace {

void CheckText(std::string_view what, std::string_view text, std::size_t max_bytes, bool lines) {
  if (text.empty()) ThrowBadParameter(fmt::format("{} is empty", what));
  // The limit counts bytes, not characters: 20 Hangul syllables take 60.
  if (text.size() > max_bytes) ThrowBadParameter(fmt::format("{} is longer than {} bytes", what, max_bytes));
  // Printable ASCII, the usual name, is valid as it stands.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; })) return;
  const auto control = [lines](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // With lines set, the newline alone is let through; tab and carriage return are still refused.
    return (byte < 0x20 || byte == 0x7F) && !(lines && c == '\n');
  };
  if (!Utf8Length(text) || std::any_of(text.begin(), text.end(), control)) {
    ThrowBadParameter(fmt::format("{} is not valid text", what));
  }
}

}  // namespace

void CheckName(std::string_view what, std::string_view name, std::size_t max_bytes) {
  CheckText(what, name, max_bytes, false);
}

void CheckLines(std::string_view what, std::string_view text, std::size_t max_bytes) {
  CheckText(what, text, max_bytes, true);
}

}  // namespace backend
