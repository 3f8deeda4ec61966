#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/decimal.h"

namespace core {

// Display formats of numbers. The game shows numbers the way its original
// culture did: ',' between groups of three digits, '.' before decimals.
//
// FormatN0/N1/N2: grouped digits with exactly 0, 1 or 2 decimals, rounded
// half away from zero. A float is first taken at 7 significant digits and a
// double at 15 (the precision their text conversion keeps), a Decimal as it
// stands. A value that rounds to zero prints without a sign.
//   FormatN0(1234567) == "1,234,567", FormatN1(12.25) == "12.3",
//   FormatN0(-2.5) == "-3", FormatN2(0.004) == "0.00"
std::string FormatN(const Decimal& value, int decimals);
std::string FormatN(double value, int decimals);
std::string FormatN(float value, int decimals);
std::string FormatGroupedInteger(std::int64_t value);
std::string FormatGroupedInteger(std::uint64_t value);

template <std::integral Int>
  requires(!std::same_as<Int, char> && !std::same_as<Int, bool>)
std::string FormatN0(Int value) {
  if constexpr (std::signed_integral<Int>) {
    return FormatGroupedInteger(static_cast<std::int64_t>(value));
  } else {
    return FormatGroupedInteger(static_cast<std::uint64_t>(value));
  }
}
inline std::string FormatN0(const Decimal& value) { return FormatN(value, 0); }
inline std::string FormatN0(double value) { return FormatN(value, 0); }
inline std::string FormatN0(float value) { return FormatN(value, 0); }
inline std::string FormatN1(const Decimal& value) { return FormatN(value, 1); }
inline std::string FormatN1(double value) { return FormatN(value, 1); }
inline std::string FormatN1(float value) { return FormatN(value, 1); }
inline std::string FormatN2(const Decimal& value) { return FormatN(value, 2); }
inline std::string FormatN2(double value) { return FormatN(value, 2); }
inline std::string FormatN2(float value) { return FormatN(value, 2); }

// The default text of a float (7 significant digits) or a double (15):
// the shortest plain digits after that rounding, no trailing zeros;
// exponent form "1E+07" / "1E-05" only when the decimal exponent is at least
// the precision or below -4. NaN is "NaN", infinities "Infinity" and
// "-Infinity", negative zero "0".
//   FormatGeneral(2.5f) == "2.5", FormatGeneral(7.0f) == "7",
//   FormatGeneral(0.1f + 0.2f) == "0.3"
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

// Reads back a grouped number ("1,234,567", "-12.5", " 3 "): surrounding
// spaces, an optional sign, digits with ',' separators in the whole part and
// an optional fraction. None for anything else.
std::optional<Decimal> ParseGroupedDecimal(std::string_view text);

}  // namespace core
