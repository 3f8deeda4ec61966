#pragma once
// Development tool: writes the declaration of a game-data table (its column
// list and GAME_CSV_TABLE line) from the header record of a CSV text. The
// game never runs it; the Find_-only columns and any cell swap are hand edits.
#include <optional>
#include <string>
#include <string_view>

namespace game {

class TableCodeGen {
 public:
  // The header file text of table `className` over "CSV/" + csvname; none when
  // the text is absent or empty or holds no records.
  static std::optional<std::string> Generate(std::string_view csvname, std::optional<std::string_view> csvText,
                                             std::string_view className);

  // "ItemPackageDB" -> "ITEM_PACKAGE_DB_COLUMNS".
  static std::string ColumnListName(std::string_view className);
};

}  // namespace game
