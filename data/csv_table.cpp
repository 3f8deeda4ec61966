#include "data/csv_table.h"

#include <fmt/format.h>

namespace game::detail {

TableLoad ReadTableRecords(std::string_view table, std::string_view path, std::optional<std::string_view> text,
                           std::size_t columns, const DataLog& log) {
  TableLoad load;
  if (!text) {
    log(fmt::format("{}: resource \"{}\" is missing; the table stays empty", table, path));
    return load;
  }
  CsvRecords records = CsvParser2::Parse(*text);
  load.records.reserve(records.empty() ? 0 : records.size() - 1);
  load.complete = true;
  // Record numbers count the header as record 1, as an editor of the file would.
  for (std::size_t r = 1; r < records.size(); ++r) {
    CsvRecord& record = records[r];
    if (record.empty()) continue;  // an empty line must not cost the rows after it
    if (record.size() < columns) {
      log(fmt::format("{} (\"{}\"): record {} has {} cells of {}; it and every record after it are not loaded",
                      table, path, r + 1, record.size(), columns));
      load.complete = false;
      break;
    }
    load.records.push_back(std::move(record));
  }
  return load;
}

}  // namespace game::detail
