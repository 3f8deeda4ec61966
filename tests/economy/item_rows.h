/*
 * Builds edited CSV text for tests by appending rows to a table. AppendItems splits the text into
 * lines, takes the first as the header, copies each item's base row, overwrites its id and named
 * cells, and joins the result back into one record. AppendLines adds finished records with no
 * parsing. Both return the extended text and first make sure it ends in a newline, so a new record
 * cannot run into the last one.
 */
#pragma once
// Items a test adds to the shipped item table: each a copy of a shipped row
// with the cells it names changed.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game::testing {

struct ItemLine {
  int id = 0;
  std::map<std::string, std::string> cells;
  int base = 30000;  // the shipped row it copies
};

namespace item_rows_detail {

inline std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside quotes a doubled quote is one literal quote, so "a""b" reads as a"b; the extra ++i
    // skips its second half.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

inline std::string JoinCsvLine(const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    const std::string& cell = cells[i];
    // Only a cell holding a comma, quote or newline is quoted, so plain cells come out unchanged.
    if (cell.find_first_of(",\"\n") == std::string::npos) {
      line += cell;
      continue;
    }
    line += '"';
    for (char c : cell) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line;
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace item_rows_detail

inline std::string AppendItems(std::string text, const std::vector<ItemLine>& items) {
  using namespace item_rows_detail;
  const std::vector<std::string> lines = Lines(text);
  const std::vector<std::string> header = SplitCsvLine(lines.front());
  if (!text.empty() && text.back() != '\n') text += '\n';
  for (const ItemLine& item : items) {
    std::vector<std::string> cells;
    for (const std::string& line : lines) {
      // The comma keeps base 3000 from matching a row that starts with 30000. If several rows
      // match, the last wins.
      if (line.starts_with(std::to_string(item.base) + ",")) cells = SplitCsvLine(line);
    }
    // Makes the row as wide as the header, so every column index below is valid.
    cells.resize(header.size());
    cells[0] = std::to_string(item.id);
    for (const auto& [column, value] : item.cells) {
      for (std::size_t c = 0; c < header.size(); ++c) {
        // A column name the header lacks changes nothing.
        if (header[c] == column) cells[c] = value;
      }
    }
    text += JoinCsvLine(cells) + '\n';
  }
  return text;
}

// Appends raw lines (a table's own CSV records).
inline std::string AppendLines(std::string text, const std::vector<std::string>& lines) {
  if (!text.empty() && text.back() != '\n') text += '\n';
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

}  // namespace game::testing
