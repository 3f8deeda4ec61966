/*
 * Turns numbers into display text and reads grouped numbers back. Decimals and floating-point
 * values are broken into a DecimalDigits, a string of digits plus the place of the point, so that
 * rounding and padding work on characters. RenderN rounds such a value and lays it out with
 * commas, while FormatBinaryGeneral chooses between plain and exponent form. Floats of ordinary
 * size skip the digit string: FormatPlainFloat does the same rounding in whole-number arithmetic
 * and hands back nothing when the longer route is needed.
 */
#include "core/number_format.h"

#include <array>
#include <charconv>
#include <string_view>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/text.h"

namespace core {
namespace {

// value = 0.d1d2d3... x 10^point, d1 not zero (or no digits for zero).
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  // 1234.5 has point 4, 0.5 has 0 and 0.05 has -1, for the one zero between the point and its
  // first digit.
  int point = 0;
};

// "-0.05" loses its sign and gives point 1 with digits 005; the two leading zeros then come off
// both, leaving digits 5 and point -1.
DecimalDigits DigitsOf(const Decimal& value) {
  std::string text = value.ToString();
  DecimalDigits d;
  if (!text.empty() && text[0] == '-') {
    d.negative = true;
    text.erase(0, 1);
  }
  const std::size_t dot = text.find('.');
  d.point = static_cast<int>(dot == std::string::npos ? text.size() : dot);
  if (dot != std::string::npos) text.erase(dot, 1);
  std::size_t lead = 0;
  while (lead < text.size() && text[lead] == '0') ++lead;
  d.point -= static_cast<int>(lead);
  d.digits = text.substr(lead);
  return d;
}

// Finite, non-zero value at `precision` significant digits.
DecimalDigits DigitsOf(double value, int precision) {
  // Correctly rounded like printf's %.*e, without building a string.
  std::array<char, 40> buffer{};
  // Scientific form has one digit before the point, hence precision - 1. 1234.5 at 7 digits is
  // written 1.234500e+03 and becomes digits 1234500 with point 4.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::scientific, precision - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  DecimalDigits d;
  std::size_t pos = 0;
  if (text[0] == '-') {
    d.negative = true;
    ++pos;
  }
  for (; pos < text.size() && text[pos] != 'e'; ++pos) {
    if (text[pos] != '.') d.digits.push_back(text[pos]);
  }
  int exponent = 0;
  const char* first = text.data() + pos + 1;
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exponent);
  d.point = exponent + 1;
  return d;
}

// 9.96 at one decimal has digits 996, point 1 and keep 2: the dropped 6 rounds up, both nines turn
// to zero, and the carry puts a 1 in front and moves the point, giving 10.0.
void RoundAwayFromZero(DecimalDigits& d, int decimals) {
  const int keep = d.point + decimals;
  // Here the value is under a tenth of the last unit shown, so it rounds to zero. At keep 0 the
  // first digit still decides: 0.5 at no decimals becomes 1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  if (keep >= static_cast<int>(d.digits.size())) return;
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
    d.digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i < 0) {
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
  } else {
    ++d.digits[static_cast<std::size_t>(i)];
  }
}

// Places outside the stored digits read as zero on either side, so 0.05 at two decimals asks for
// indexes -1 and 0 and gets 0 and 5.
char DigitAt(const DecimalDigits& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// The text must come without a sign, which would be counted as a digit: -123456 would turn into
// -,123,456.
std::string Group(std::string_view whole) {
  std::string out;
  out.reserve(whole.size() + whole.size() / 3);
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i != 0 && (whole.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(whole[i]);
  }
  return out;
}

std::string RenderN(DecimalDigits d, int decimals) {
  if (decimals < 0) decimals = 0;
  RoundAwayFromZero(d, decimals);
  // Tested after rounding, so that -0.4 at no decimals prints 0 and not -0.
  const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
  std::string whole;
  for (int i = 0; i < d.point; ++i) whole.push_back(DigitAt(d, i));
  if (whole.empty()) whole = "0";
  std::string out;
  if (d.negative && !zero) out.push_back('-');
  out += Group(whole);
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.point + i));
  }
  return out;
}

std::optional<std::string> NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// The value is rounded twice, first to `precision` digits and then to the decimals. The double
// 2.675 is stored slightly below that, but reads 2.67500000000000 at 15 digits and so gives 2.68.
std::string FormatBinaryN(double value, int decimals, int precision) {
  if (auto text = NonFiniteText(value)) return *text;
  if (value == 0) return RenderN(DecimalDigits{}, decimals);
  return RenderN(DigitsOf(value, precision), decimals);
}

std::string FormatBinaryGeneral(double value, int precision) {
  if (auto text = NonFiniteText(value)) return *text;
  if (value == 0) return "0";
  DecimalDigits d = DigitsOf(value, precision);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  const int exponent = d.point - 1;
  std::string out = d.negative ? "-" : "";
  // At precision 7, 1e7 has exponent 7 and prints 1E+07, while 1500000 has exponent 6 and stays
  // plain; DigitAt puts back its stripped zeros.
  if (exponent >= precision || exponent < -4) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
  }
  if (d.point <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.point), '0');
    out += d.digits;
    return out;
  }
  for (int i = 0; i < d.point; ++i) out.push_back(DigitAt(d, i));
  if (d.point < static_cast<int>(d.digits.size())) {
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.point));
  }
  return out;
}

constexpr std::array<std::int64_t, 14> kPow10 = {1,         10,         100,         1000,         10000,
                                                 100000,    1000000,    10000000,    100000000,    1000000000,
                                                 10000000000, 100000000000, 1000000000000, 10000000000000};

// The seven-digit reading of a float of at least 1 and below 10^7, as whole
// numbers: the float times 10^(7 - its whole digits) is exact in a double, so
// rounding that to a whole number rounds to seven digits as to_chars does. The
// health and damage texts of every hit take this way; none where it does not apply.
std::optional<std::string> FormatPlainFloat(float value, int decimals) {
  const double magnitude = std::fabs(static_cast<double>(value));
  // The negated range test also turns away NaN, for which each comparison is false. The limits
  // keep the indexes into kPow10 below within the table.
  if (!(magnitude >= 1 && magnitude < 1e7) || decimals < 0 || decimals > 6) return std::nullopt;
  int whole_digits = 1;
  while (static_cast<double>(kPow10[static_cast<std::size_t>(whole_digits)]) <= magnitude) ++whole_digits;
  int scale = 7 - whole_digits;  // decimals the seven digits carry
  const auto exact = magnitude * static_cast<double>(kPow10[static_cast<std::size_t>(scale)]);
  auto digits = static_cast<std::int64_t>(std::nearbyint(exact));
  if (digits == kPow10[7]) {  // 9,999,999.5 and the like: one digit more, the last a zero
    digits /= 10;
    --scale;
  }
  // From here on digits counts units of the last decimal shown. 12.25 at one decimal has scale 5
  // and digits 1225000: the first dropped digit is 5, so 122 becomes 123 and prints as 12.3.
  if (decimals >= scale) {
    digits *= kPow10[static_cast<std::size_t>(decimals - scale)];
  } else {
    // Half away from zero on the first digit dropped, as RoundAwayFromZero does.
    const std::int64_t next = digits / kPow10[static_cast<std::size_t>(scale - decimals - 1)] % 10;
    digits = digits / kPow10[static_cast<std::size_t>(scale - decimals)] + (next >= 5 ? 1 : 0);
  }
  const std::int64_t unit = kPow10[static_cast<std::size_t>(decimals)];
  std::array<char, 24> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), digits / unit).ptr;
  std::string out;
  out.reserve(24);
  if (value < 0) out.push_back('-');
  out += Group(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
  if (decimals > 0) {
    out.push_back('.');
    std::int64_t fraction = digits % unit;
    const std::size_t at = out.size();
    out.append(static_cast<std::size_t>(decimals), '0');
    // Filled from the right, so the fraction keeps its leading zeros: 5.05 at two decimals leaves
    // 5 here and prints 05.
    for (std::size_t i = out.size(); i > at; --i, fraction /= 10) out[i - 1] = static_cast<char>('0' + fraction % 10);
  }
  return out;
}

}  // namespace

std::string FormatN(const Decimal& value, int decimals) { return RenderN(DigitsOf(value), decimals); }
std::string FormatN(double value, int decimals) { return FormatBinaryN(value, decimals, 15); }
std::string FormatN(float value, int decimals) {
  if (auto plain = FormatPlainFloat(value, decimals)) return *std::move(plain);
  return FormatBinaryN(static_cast<double>(value), decimals, 7);
}

// The minus comes off the text and not the number, because the lowest int64 has no positive
// counterpart.
std::string FormatGroupedInteger(std::int64_t value) {
  const std::string digits = fmt::format("{}", value);
  if (value < 0) return "-" + Group(std::string_view(digits).substr(1));
  return Group(digits);
}

std::string FormatGroupedInteger(std::uint64_t value) { return Group(fmt::format("{}", value)); }

std::string FormatGeneral(float value) { return FormatBinaryGeneral(static_cast<double>(value), 7); }
std::string FormatGeneral(double value) { return FormatBinaryGeneral(value, 15); }

// Commas after the first digit are dropped without checking that groups have three digits: "1,2,3"
// reads as 123.
std::optional<Decimal> ParseGroupedDecimal(std::string_view text) {
  text = Trim(text);
  std::string clean;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) clean.push_back(text[pos++]);
  bool digit_seen = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c >= '0' && c <= '9') {
      clean.push_back(c);
      digit_seen = true;
    } else if (c == ',' && digit_seen) {
      continue;
    } else {
      break;
    }
  }
  // The fraction, if any, is plain digits: Decimal::Parse checks the rest.
  clean.append(text.substr(pos));
  return Decimal::Parse(clean);
}

}  // namespace core
