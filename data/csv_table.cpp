#include "data/csv_table.h"

#include <fmt/format.h>

#include <functional>

namespace game::detail {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Header cell `c.cell` must carry the column's name; a column inserted or
// dropped mid-file shows here as the first name out of place.
void CheckHeader(const CsvCells::RecordView& header, std::span<const ColumnSpec> columns,
                 const std::function<void(const std::string&)>& fault) {
  for (const ColumnSpec& column : columns) {
    if (column.cell >= header.size()) {
      fault(fmt::format("header: column {} (cell {}) is missing", column.name, column.cell + 1));
      continue;
    }
    std::string_view name = header[column.cell];
    if (column.cell == 0 && name.starts_with(kByteOrderMark)) name.remove_prefix(kByteOrderMark.size());
    if (name != column.name) {
      fault(fmt::format("header: cell {} is \"{}\" where the table has column {}", column.cell + 1, name,
                        column.name));
    }
  }
}

// A fault of the file: logged, and kept for a checked load to refuse.
void AddFault(TableLoad& load, std::string_view table, std::string_view path, const DataLog& log,
              std::string_view what) {
  std::string message = fmt::format("{} (\"{}\"): {}", table, path, what);
  log(message);
  load.faults.push_back(std::move(message));
}

}  // namespace

TableLoad ReadTableRecords(std::string_view table, std::string_view path, std::optional<std::string_view> text,
                           std::span<const ColumnSpec> columns, const DataLog& log) {
  TableLoad load;
  if (!text) {
    log(fmt::format("{}: resource \"{}\" is missing; the table stays empty", table, path));
    return load;
  }
  const auto fault = [&](const std::string& what) { AddFault(load, table, path, log, what); };
  load.cells = CsvParser2::Scan(*text);
  load.complete = true;
  const CsvCells& cells = load.cells;
  if (cells.Records() == 0) {
    log(fmt::format("{} (\"{}\"): the file is empty; the table has no rows", table, path));
    return load;
  }
  CheckHeader(cells.Record(0), columns, fault);
  load.records.reserve(cells.Records() - 1);
  // Record numbers count the header as record 1, as an editor of the file would.
  for (std::size_t r = 1; r < cells.Records(); ++r) {
    const auto record = cells.Record(r);
    if (record.empty()) continue;  // an empty line must not cost the rows after it
    if (record.size() < columns.size()) {
      fault(fmt::format("record {} has {} cells of {}; it and every record after it are not loaded", r + 1,
                        record.size(), columns.size()));
      load.complete = false;
      break;
    }
    load.records.push_back(static_cast<std::uint32_t>(r));
  }
  if (load.records.empty() && load.complete) {
    log(fmt::format("{} (\"{}\"): the file has a header and no records; the table has no rows", table, path));
  }
  return load;
}

void ReportUnread(TableLoad& load, std::span<const UnreadCell> unread, std::span<const ColumnSpec> columns,
                  std::string_view table, std::string_view path, const DataLog& log) {
  for (const UnreadCell& cell : unread) {
    const ColumnSpec& column = columns[cell.column];
    // Record numbers count the header as record 1.
    AddFault(load, table, path, log,
             fmt::format("record {}, column {} (cell {}): \"{}\" is not {}", load.records[cell.row] + 1,
                         column.name, column.cell + 1, cell.text, CellKindName(column.kind)));
  }
}

}  // namespace game::detail
