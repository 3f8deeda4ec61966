/*
 * Parses integers, reals and booleans from text, writes booleans and lists back, and holds small
 * helpers for trimming and web addresses. The numeric parsers are templates that check the grammar
 * by hand where std::from_chars is stricter or looser than the stored form, then leave the
 * conversion to it. A parser must use up the whole text or it returns none, so callers never get a
 * number read from just the front of a text.
 */
#include "core/text.h"

#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <type_traits>

#include <fmt/format.h>

namespace core {
namespace {

// A fixed ASCII set, unlike std::isspace, which follows the locale and is undefined for negative
// char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The length test comes first because the loop indexes b by the length of a.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

template <typename Int>
std::optional<Int> ParseWholeInt(std::string_view text) {
  std::size_t start = 0;
  if (!text.empty() && text[0] == '+') start = 1;  // from_chars takes '-' but not '+'
  if (start == text.size()) return std::nullopt;
  // Without this "+-5" would read as -5, since from_chars starts after the plus and takes the
  // minus itself.
  if (start == 1 && text.size() > 1 && text[1] == '-') return std::nullopt;
  Int value{};
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

// The sign is kept apart and applied at the end, so clean holds an unsigned number. "-1,234.5e2"
// becomes 1234.5e2, is read as 123450 and returned as -123450.
template <typename Real>
std::optional<Real> ParseReal(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  const std::string_view body = text.substr(pos);
  if (EqualsNoCase(body, "infinity")) {
    return negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
  }
  if (EqualsNoCase(body, "nan")) return std::numeric_limits<Real>::quiet_NaN();

  // Rebuild the number without separators, checking the grammar on the way.
  std::string clean;
  int whole_digits = 0;
  int frac_digits = 0;
  // A comma counts only after a whole digit, so ",5" fails; group lengths are not checked, so
  // "1,2" reads as 12.
  for (; pos < text.size() && (IsDigit(text[pos]) || (text[pos] == ',' && whole_digits > 0)); ++pos) {
    if (text[pos] != ',') {
      clean.push_back(text[pos]);
      ++whole_digits;
    }
  }
  if (pos < text.size() && text[pos] == '.') {
    clean.push_back('.');
    for (++pos; pos < text.size() && IsDigit(text[pos]); ++pos, ++frac_digits) clean.push_back(text[pos]);
  }
  if (whole_digits + frac_digits == 0) return std::nullopt;
  int exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    clean.push_back('e');
    ++pos;
    const std::size_t exp_start = clean.size();
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) clean.push_back(text[pos++]);
    const std::size_t start = pos;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) clean.push_back(text[pos]);
    // An exponent mark needs at least one digit: "1e" and "1e+" are refused.
    if (pos == start) return std::nullopt;
    // Only the exponent's rough size matters below, so a clamped reading is enough.
    const char* first = clean.data() + exp_start + (clean[exp_start] == '+' ? 1 : 0);
    if (std::from_chars(first, clean.data() + clean.size(), exponent).ec != std::errc()) {
      exponent = clean[exp_start] == '-' ? -100000 : 100000;
    }
  }
  if (pos != text.size()) return std::nullopt;

  Real value{};
  const auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  // from_chars reports the same error for too big and too small, so the rough decimal size tells
  // them apart: "1e400" gives 400 + 1 and fails, "1e-400" gives -400 + 1 and becomes zero.
  if (ec == std::errc::result_out_of_range) {
    // Too big fails; too small is zero.
    if (exponent + whole_digits > 0) return std::nullopt;
    value = 0;
  } else if (ec != std::errc() || ptr != clean.data() + clean.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

// The separator also follows the last item, so SplitList on the result yields one empty part more
// than there were items. An empty list gives an empty string, which SplitList turns into one empty
// part.
template <typename T>
std::string JoinAll(std::span<const T> items, char separator) {
  std::string out;
  for (const T& item : items) {
    if constexpr (std::is_integral_v<T>) {
      // The saves of every kill join the bag's ids: plain digits, no format string.
      std::array<char, 24> digits{};
      const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), item).ptr;
      out.append(digits.data(), end);
    } else {
      out.append(item);
    }
    out.push_back(separator);
  }
  return out;
}

}  // namespace

std::optional<std::int32_t> TryParseInt(std::string_view text) { return ParseWholeInt<std::int32_t>(text); }
std::optional<std::int64_t> TryParseInt64(std::string_view text) { return ParseWholeInt<std::int64_t>(text); }

std::optional<double> TryParseDouble(std::string_view text) { return ParseReal<double>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ParseReal<float>(text); }

// Unlike the real-number parser this does not trim, so " true" is none.
std::optional<bool> ParseBoolText(std::string_view text) {
  if (EqualsNoCase(text, "true")) return true;
  if (EqualsNoCase(text, "false")) return false;
  return std::nullopt;
}

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    // After a final separator start equals the text's size, where substr is still valid and yields
    // the empty last part.
    start = at + 1;
  }
}

std::string JoinList(std::span<const std::string> items, char separator) { return JoinAll(items, separator); }
std::string JoinList(std::span<const int> items, char separator) { return JoinAll(items, separator); }
std::string JoinList(std::span<const std::int64_t> items, char separator) { return JoinAll(items, separator); }

// Returns a view into the caller's characters, so it must not outlive them. Text of nothing but
// white space gives an empty view.
std::string_view Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool IsWebAddress(std::string_view url) {
  auto starts = [url](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      const char c = url[i];
      if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
    }
    return true;
  };
  if (!starts("http://") && !starts("https://")) return false;
  for (const char c : url) {
    // As a signed char, a byte from 0x80 up would be negative and fail the test below; unsigned,
    // the bytes of non-ASCII UTF-8 letters pass.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;
  }
  return true;
}

}  // namespace core
