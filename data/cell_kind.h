#pragma once
// What a table column holds, as its declaration says, and the number a
// numeric cell converts to once, when its table loads. Readers of numbers
// take the stored value; text stays for readers of text.
#include <cstdint>
#include <string_view>

namespace game {

enum class CellKind : std::uint8_t { Text, Int, Float, Decimal, Bool, DateTime };

std::string_view CellKindName(CellKind kind);

// The converted forms of one cell. A flag is set only for a form the text
// reads as, so a reader of an unset form falls back to the text.
struct CellNumber {
  static constexpr std::uint8_t kWhole = 1;  // `whole` holds the cell as a whole number
  static constexpr std::uint8_t kReal = 2;   // `real` holds it as a float
  static constexpr std::uint8_t kBool = 4;   // `whole` holds it as 0 or 1

  float real = 0;
  std::int32_t whole = 0;
  std::uint8_t forms = 0;
};

// The number of `text` for a column of `kind`; `ok` is false when the text
// is not what the kind asks for (the reason in `why`).
struct CellCheck {
  CellNumber number;
  bool ok = true;
  std::string_view why;
};
CellCheck CheckCell(CellKind kind, std::string_view text);

}  // namespace game
