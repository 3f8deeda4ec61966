#pragma once
// The reading of one cell as a table load does it, inline where the load
// loops over its cells: nearly every numeric cell takes the plain form here.
// A text without quotes (every shipped file) is read cell by cell from the
// text itself, each cell's end found as its form is read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/cell_kind.h"

namespace game {

// Every kind's reading, for the cells the plain form does not cover.
bool ReadAnyCell(CellKind kind, std::string_view text, CellNumber& number);

namespace detail {

// The number of one to nine plain digits that read as `value`.
[[gnu::always_inline]] inline void SetDigits(std::uint32_t value, CellNumber& number) {
  number.whole = static_cast<std::int32_t>(value);
  number.real = static_cast<float>(value);
  number.forms = CellNumber::kWhole | CellNumber::kReal;
}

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
  SetDigits(value, number);
  return true;
}

// The number of digits with one point, `fraction` of them after it, that
// read as `value` without the point; false where ReadPointDigits leaves the
// text to the full reader (the digits past a float's exact whole numbers).
[[gnu::always_inline]] inline bool SetPointDigits(std::uint32_t value, std::size_t fraction, CellNumber& number) {
  static constexpr std::array<float, 9> kPow10 = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F, 1e6F, 1e7F, 1e8F};
  if (fraction == 0 || value > (1U << 24)) return false;
  number.whole = 0;
  number.real = static_cast<float>(value) / kPow10[fraction];
  number.forms = CellNumber::kReal;
  return true;
}

// As ReadDigits, for a float cell with one point between its digits (as a
// float, to within the float's own rounding of the text).
[[gnu::always_inline]] inline bool ReadPointDigits(std::string_view text, CellNumber& number) {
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
  return point != 0 && SetPointDigits(value, text.size() - point - 1, number);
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

// The end of the cell at `at` in a text without quotes: its comma, its
// line's break or the end of the text. The text is a std::string's, so its
// end may be read (a NUL).
[[gnu::always_inline]] inline const char* PlainCellEnd(const char* at, const char* end) {
  while (true) {
    const char c = *at;
    if (c == ',' || c == '\n' || c == '\r' || (c == '\0' && at == end)) return at;
    ++at;
  }
}
// Whether `at` is the end of a cell in a text without quotes.
[[gnu::always_inline]] inline bool PlainCellEnds(const char* at, const char* end) {
  return *at == ',' || *at == '\n' || *at == '\r' || at == end;
}
// Past the line break at `at` (CR LF, LF or CR), or `at` at the end of the text.
[[gnu::always_inline]] inline const char* PastBreak(const char* at, const char* end) {
  if (at == end) return at;
  return at + ((*at == '\r' && at + 1 != end && at[1] == '\n') ? 2 : 1);
}

// Adds the digits at `at` to `value`, moving `at` past them; the NUL past
// the text's end stops them.
[[gnu::always_inline]] inline std::uint32_t ReadPlainDigits(const char*& at, std::uint32_t value) {
  for (unsigned digit = 0; (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9; ++at) {
    value = value * 10 + digit;
  }
  return value;
}

// The common form of one cell of a `Kind` column in a text without quotes,
// read at `at` (moved to the cell's end): a few plain digits, maybe with a
// point in a float column; "True" or "False". False where the cell takes
// another form (`at` is then within the cell or at its end, and ReadCell
// reads it).
template <CellKind Kind>
[[gnu::always_inline]] inline bool ReadPlainForm(const char*& at, const char* end, CellNumber& number) {
  if constexpr (Kind == CellKind::Text) {
    at = PlainCellEnd(at, end);
    return true;
  } else if constexpr (Kind == CellKind::Int || Kind == CellKind::Float || Kind == CellKind::Decimal) {
    const char* const start = at;
    std::uint32_t value = ReadPlainDigits(at, 0);
    const auto digits = static_cast<std::size_t>(at - start);
    if (digits - 1 >= 9) return false;  // none, or more than an int surely holds
    if constexpr (Kind == CellKind::Float) {
      if (*at == '.') {
        const char* const point = at++;
        value = ReadPlainDigits(at, value);
        if (static_cast<std::size_t>(at - start) > 10 || !PlainCellEnds(at, end)) return false;
        return SetPointDigits(value, static_cast<std::size_t>(at - point) - 1, number);
      }
    }
    if (!PlainCellEnds(at, end)) return false;
    // A decimal's number stays unset: the decimal reader reads the text.
    if constexpr (Kind != CellKind::Decimal) SetDigits(value, number);
    return true;
  } else if constexpr (Kind == CellKind::Bool) {
    const char* const start = at;
    at = PlainCellEnd(at, end);
    return ReadTrueOrFalse(std::string_view(start, static_cast<std::size_t>(at - start)), number);
  } else {
    return false;  // a date is read in full
  }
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
