#pragma once
// The reading of one cell as a table load does it, inline where the load
// loops over its cells: nearly every numeric cell takes the plain form here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/cell_kind.h"

namespace game {

// Every kind's reading, for the cells the plain form does not cover.
bool ReadAnyCell(CellKind kind, std::string_view text, CellNumber& number);

namespace detail {

// Most cells of a number column are a few plain digits: read with the least
// work, inline where the load loops over its cells. Anything else (a sign, a
// point, ten digits) is left to ReadPlainNumber (false).
[[gnu::always_inline]] inline bool ReadDigits(std::string_view text, CellNumber& number) {
  if (text.size() - 1 >= 9) return false;  // empty, or more digits than an int surely holds
  std::uint32_t value = 0;
  for (const char c : text) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
    if (digit > 9) return false;
    value = value * 10 + digit;
  }
  number.whole = static_cast<std::int32_t>(value);
  number.real = static_cast<float>(value);
  number.forms = CellNumber::kWhole | CellNumber::kReal;
  return true;
}

// As ReadDigits, for a float cell with one point between its digits (as a
// float, to within the float's own rounding of the text).
[[gnu::always_inline]] inline bool ReadPointDigits(std::string_view text, CellNumber& number) {
  static constexpr std::array<float, 9> kPow10 = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F};
  if (text.size() - 3 >= 8) return false;  // a digit, the point, a digit; nine digits at most
  std::uint32_t value = 0;
  std::size_t point = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
    if (digit <= 9) {
      value = value * 10 + digit;
    } else if (text[i] == '.' && point == 0 && i > 0) {
      point = i;
    } else {
      return false;
    }
  }
  const std::size_t fraction = text.size() - point - 1;
  if (point == 0 || fraction == 0 || value > (1U << 24)) return false;
  number.whole = 0;
  number.real = static_cast<float>(value) / kPow10[fraction];
  number.forms = CellNumber::kReal;
  return true;
}

// Nearly every numeric cell is a sign and up to nine digits, maybe with a
// point among them: read with the results ReadAnyCell gives. Anything else
// is left to it (false).
inline bool ReadPlainNumber(CellKind kind, std::string_view text, CellNumber& number) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
  // A whole-number column holding a fraction is ReadAnyCell's.
  if (!ReadDigits(text, number) && !(kind == CellKind::Float && ReadPointDigits(text, number))) return false;
  if (negative) {
    number.whole = -number.whole;
    number.real = -number.real;
  }
  return true;
}

// "True" or "False" as the files write them; other cases are left to ReadCell.
[[gnu::always_inline]] inline bool ReadTrueOrFalse(std::string_view text, CellNumber& number) {
  if (text != "True" && text != "False") return false;
  number.whole = text.size() == 4 ? 1 : 0;
  number.real = 0;
  number.forms = CellNumber::kBool;
  return true;
}

}  // namespace detail

inline bool ReadCell(CellKind kind, std::string_view text, CellNumber& number) {
  if ((kind == CellKind::Int || kind == CellKind::Float) && detail::ReadPlainNumber(kind, text, number)) return true;
  if (kind == CellKind::Decimal) {
    // A plain number is always a decimal; its number stays unset, as the
    // decimal reader reads the text.
    CellNumber plain;
    if (detail::ReadPlainNumber(CellKind::Float, text, plain)) return true;
  }
  number = CellNumber{};
  return ReadAnyCell(kind, text, number);
}

}  // namespace game
