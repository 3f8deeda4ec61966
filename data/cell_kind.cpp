#include "data/cell_kind.h"

#include <array>
#include <cstdint>

#include "data/cell.h"
#include "data/read_cell.h"

namespace game {
namespace {

// Plain decimals ("12", "-0.25") convert here without building a string:
// with at most 7 significant digits and 10 fraction digits both operands are
// exact floats, so the one division rounds as a full parse would. Anything
// else goes to the full parser.
std::optional<float> FastFloat(std::string_view text) {
  static constexpr std::array<float, 11> kPow10 = {1e0F, 1e1F, 1e2F, 1e3F, 1e4F, 1e5F,
                                                   1e6F, 1e7F, 1e8F, 1e9F, 1e10F};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  std::uint32_t mantissa = 0;
  std::size_t digits = 0;
  std::size_t fraction = 0;
  bool point = false;
  const std::size_t first = i;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (mantissa > (1U << 24) / 10) return TryCellFloat(text);
      mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
      ++digits;
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return TryCellFloat(text);
    }
  }
  // "5." and ".5" are left to the full parser's reading.
  const bool bare_point = point && (fraction == 0 || text[first] == '.');
  if (digits == 0 || bare_point || mantissa > (1U << 24) || fraction >= kPow10.size()) return TryCellFloat(text);
  const float value = static_cast<float>(mantissa) / kPow10[fraction];
  return negative ? -value : value;
}

void AddReal(CellNumber& number, std::string_view text) {
  if (auto real = FastFloat(text)) {
    number.real = *real;
    number.forms |= CellNumber::kReal;
  }
}

// A sign and up to nine digits cannot overflow: read here; longer texts go
// to the full parser, which knows the range.
std::optional<std::int32_t> FastWhole(std::string_view text) {
  std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  const std::size_t digits = text.size() - i;
  if (digits == 0 || digits > 9) return TryCellInt(text);
  std::int32_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return text[0] == '-' ? -value : value;
}

void AddWhole(CellNumber& number, std::string_view text) {
  if (auto whole = FastWhole(text)) {
    number.whole = *whole;
    number.forms |= CellNumber::kWhole;
  }
}

}  // namespace

std::string_view CellKindName(CellKind kind) {
  switch (kind) {
    case CellKind::Text: return "text";
    case CellKind::Int: return "a whole number";
    case CellKind::Float: return "a number";
    case CellKind::Decimal: return "a decimal number";
    case CellKind::Bool: return "True or False";
    case CellKind::DateTime: return "a date and time (MM/dd/yyyy HH:mm:ss)";
  }
  return "text";
}

bool ReadAnyCell(CellKind kind, std::string_view text, CellNumber& number) {
  switch (kind) {
    case CellKind::Text:
      return true;
    case CellKind::Int:
      AddWhole(number, text);
      if ((number.forms & CellNumber::kWhole) != 0) {
        // A whole number converts to float with one correct rounding, as its
        // text would; only "-0" keeps a sign the integer lost.
        number.real = static_cast<float>(number.whole);
        if (number.whole == 0 && text.starts_with('-')) number.real = -0.0F;
        number.forms |= CellNumber::kReal;
      } else {
        AddReal(number, text);
      }
      return (number.forms & CellNumber::kWhole) != 0;
    case CellKind::Float:
      AddReal(number, text);
      // Most cells of a number column are whole; a text with a point or an
      // exponent never reads as one.
      if (text.find_first_of(".eE") == std::string_view::npos) AddWhole(number, text);
      return (number.forms & CellNumber::kReal) != 0;
    case CellKind::Decimal:
      return TryCellDecimal(text).has_value();
    case CellKind::Bool:
      if (auto value = TryCellBool(text)) {
        number.whole = *value ? 1 : 0;
        number.forms = CellNumber::kBool;
      }
      return number.forms != 0;
    case CellKind::DateTime:
      return TryCellDateTime(text).has_value();
  }
  return true;
}

CellCheck CheckCell(CellKind kind, std::string_view text) {
  CellCheck check;
  check.ok = ReadCell(kind, text, check.number);
  if (!check.ok) check.why = CellKindName(kind);
  return check;
}

}  // namespace game
