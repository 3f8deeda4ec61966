/*
 * Fills the term map from CSV text; a repeated key replaces the earlier term but still counts in
 * the returned number.
 */
#include "shell/localization_terms.h"

#include "data/csv_parser.h"

namespace game {

int LocalizationTerms::Load(std::string_view csv_text) {
  const CsvRecords records = CsvParser2::Parse(csv_text);
  int read = 0;
  // The first record is the header.
  for (std::size_t i = 1; i < records.size(); ++i) {
    const auto& cells = records[i];
    if (cells.size() < 3 || cells[0].empty()) continue;
    Set(cells[0], cells[1], cells[2]);
    ++read;
  }
  return read;
}

}  // namespace game
