#include "platform/backend/text_rules.h"

#include <fmt/format.h>

#include "platform/backend/service_error.h"

namespace backend {

std::optional<std::size_t> Utf8Length(std::string_view text) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + extra >= text.size()) return std::nullopt;  // cut short
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t kMinByLength[] = {0, 0x80, 0x800, 0x10000};
    if (code < kMinByLength[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return std::nullopt;
    }
    i += extra + 1;
    ++count;
  }
  return count;
}

bool HasControlCharacter(std::string_view text) {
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
  return !text.empty() && (space(text.front()) || space(text.back()));
}

void CheckName(std::string_view what, std::string_view name, std::size_t max_bytes) {
  if (name.empty()) ThrowBadParameter(fmt::format("{} is empty", what));
  if (name.size() > max_bytes) ThrowBadParameter(fmt::format("{} is longer than {} bytes", what, max_bytes));
  if (!Utf8Length(name) || HasControlCharacter(name)) {
    ThrowBadParameter(fmt::format("{} is not valid text", what));
  }
}

}  // namespace backend
