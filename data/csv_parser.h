#pragma once
// The one CSV reader of the game data: comma-separated cells, double-quote
// quoting, every cell kept as text. It never fails: every text parses.
#include <string>
#include <string_view>
#include <vector>

namespace game {

using CsvRecord = std::vector<std::string>;
using CsvRecords = std::vector<CsvRecord>;

class CsvParser2 {
 public:
  // The records of `text` in text order. Lines end at CR LF, LF or CR; a line
  // break inside a quoted cell is kept as CR LF whatever the file used.
  static CsvRecords Parse(std::string_view text);
};

}  // namespace game
