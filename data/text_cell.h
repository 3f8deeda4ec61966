#pragma once
// The text of one game-data cell as a table row holds it: a view into the
// text its table loaded, which lives as long as the table. It reads as a
// string_view everywhere, and converts to a std::string where one is wanted;
// it is not NUL-terminated, so there is no c_str().
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

class TextCell : public std::string_view {
 public:
  constexpr TextCell() = default;
  constexpr explicit TextCell(std::string_view text) : std::string_view(text) {}
  // A literal lives for the whole run, so it may stand where a cell does
  // (`row ? row->Name : "0"`); only a literal, as the compiler checks.
  template <std::size_t N>
  consteval TextCell(const char (&literal)[N]) : std::string_view(literal) {}  // NOLINT(google-explicit-constructor)

  operator std::string() const { return std::string(view()); }  // NOLINT(google-explicit-constructor)
  std::string_view view() const { return *this; }
};

// Joining a cell with other text gives a std::string, as with a string
// cell. The other side is a template so a literal takes these forms, not
// the cell-and-cell one.
template <class Text>
  requires(std::is_convertible_v<const Text&, std::string_view> && !std::is_same_v<Text, TextCell>)
std::string operator+(const TextCell& cell, const Text& text) {
  std::string joined(cell.view());
  joined += std::string_view(text);
  return joined;
}
template <class Text>
  requires(std::is_convertible_v<const Text&, std::string_view> && !std::is_same_v<Text, TextCell>)
std::string operator+(const Text& text, const TextCell& cell) {
  std::string joined(text);
  joined += cell.view();
  return joined;
}
inline std::string operator+(const TextCell& left, const TextCell& right) { return left + right.view(); }

}  // namespace game
