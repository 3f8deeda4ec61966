/*
 * Turns a table's text into record numbers and a list of faults for the table template to fill its
 * rows from. ReadPlainHeader takes quote-free text and checks only the header, leaving the records
 * to its caller; where it gives none, ReadTableRecords parses and checks the whole text. Both
 * share CheckHeader and the same report functions, so a fault reads alike on either path. Faults
 * gather in the TableLoad, whose `complete` flag drops once a short record cuts the load.
 */
#include "data/csv_table.h"

#include <fmt/format.h>

#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // A byte order mark sits before the first name only; left in place, it would make a correct
    // header fail the comparison.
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
  // A missing resource leaves `complete` false but adds no fault, so the log line is its only
  // message.
  if (!text) {
    log(fmt::format("{}: resource \"{}\" is missing; the table stays empty", table, path));
    return load;
  }
  const auto fault = [&](const std::string& what) { AddFault(load, table, path, log, what); };
  load.cells = CsvParser2::Scan(*text);
  // Header faults leave this true; only a short record clears it.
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
    // A longer record passes, since only the table's own cells are needed.
    if (record.size() < columns.size()) {
      ReportShortRecord(load, table, path, log, r, record.size(), columns.size());
      break;
    }
    load.records.push_back(static_cast<std::uint32_t>(r));
  }
  // If the very first data record was short, `complete` is already false and its fault explains
  // the empty table.
  if (load.records.empty() && load.complete) ReportNoRecords(table, path, log);
  return load;
}

std::optional<std::size_t> ReadPlainHeader(std::string_view table, std::string_view path, std::string_view text,
                                           std::span<const ColumnSpec> columns, const DataLog& log,
                                           TableLoad& load) {
  // A quoted cell may hide commas and line breaks, so any quote sends the text to the full parser.
  if (text.empty() || text.find('"') != std::string_view::npos) return std::nullopt;
  const std::size_t header_end = text.find_first_of("\r\n");
  if (header_end == 0) return std::nullopt;  // an empty first line: the parser's records
  // With no line break, `header_end` is npos and substr takes the whole text. The text is not
  // empty and does not start with a break, so record 0 exists.
  const CsvCells header = CsvParser2::Scan(text.substr(0, header_end));
  load = TableLoad{};
  load.complete = true;
  CheckHeader(header.Record(0), columns, [&](const std::string& what) { AddFault(load, table, path, log, what); });
  // A header alone gives the end of the text, where the caller finds no records.
  if (header_end == std::string_view::npos) return text.size();
  return static_cast<std::size_t>(PastBreak(text.data() + header_end, text.data() + text.size()) - text.data());
}

void ReportShortRecord(TableLoad& load, std::string_view table, std::string_view path, const DataLog& log,
                       std::size_t record, std::size_t cells, std::size_t columns) {
  // `record` counts the header as 0, so index 3 is reported as record 4.
  AddFault(load, table, path, log,
           fmt::format("record {} has {} cells of {}; it and every record after it are not loaded", record + 1,
                       cells, columns));
  load.complete = false;
}

void ReportNoRecords(std::string_view table, std::string_view path, const DataLog& log) {
  log(fmt::format("{} (\"{}\"): the file has a header and no records; the table has no rows", table, path));
}

// Lone CR breaks are not counted, so the result suits reserving room but is no exact record count.
std::size_t CountLines(std::string_view text) {
  // Sixteen bytes at a time, each byte lane counting its line feeds up to
  // 255: the compiler does not widen a plain counting loop.
  std::size_t lines = 1;
  std::size_t at = 0;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  __m128i total = zero;
  while (text.size() - at >= 16) {
    __m128i lanes = zero;
    for (int k = 0; k < 255 && text.size() - at >= 16; ++k, at += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
      // A match compares as 0xFF, which is -1, so subtracting it adds one to that lane. Stopping
      // after 255 rounds keeps a lane from wrapping to 0.
      lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(bytes, lf));
    }
    // Sums each group of eight lanes into a 64-bit half; the two halves are added after the loop.
    total = _mm_add_epi64(total, _mm_sad_epu8(lanes, zero));
  }
  lines += static_cast<std::size_t>(_mm_cvtsi128_si64(total) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(total, total)));
#endif
  // Counts the last bytes, fewer than sixteen, or the whole text without SSE2.
  for (; at < text.size(); ++at) lines += text[at] == '\n' ? 1 : 0;
  return lines;
}

void ReportUnread(TableLoad& load, std::span<const UnreadCell> unread, std::span<const ColumnSpec> columns,
                  std::string_view table, std::string_view path, const DataLog& log) {
  for (const UnreadCell& cell : unread) {
    // `cell.column` is the place in the declaration, while `column.cell` is the place in the
    // file's record; the message shows the latter, counted from 1.
    const ColumnSpec& column = columns[cell.column];
    // Record numbers count the header as record 1.
    AddFault(load, table, path, log,
             fmt::format("record {}, column {} (cell {}): \"{}\" is not {}", cell.record + 1,
                         column.name, column.cell + 1, cell.text, CellKindName(column.kind)));
  }
}

}  // namespace game::detail
