/*
 * Turns a CSV's header record into a column-list macro and a GAME_CSV_TABLE line, guessing each
 * column's kind from the records below the header. Generate parses the text, builds and wraps the
 * column entries, then pads them so that the macro's backslashes align.
 */
#include "tools/tablegen/table_code_gen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "data/cell_kind.h"
#include "data/csv_parser.h"

namespace game {
namespace {

constexpr std::size_t kLineWidth = 96;

bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }

// The narrowest kind every record's cell of column `j` reads as; a column
// without records is text.
std::string_view KindOf(const CsvRecords& records, std::size_t j) {
  static constexpr std::pair<CellKind, std::string_view> kKinds[] = {
      {CellKind::Int, "Int"}, {CellKind::Float, "Float"}, {CellKind::Bool, "Bool"}, {CellKind::DateTime, "DateTime"}};
  if (records.size() < 2) return "Text";
  // The order of kKinds is the preference: the first kind that fits all records wins, so a column
  // that passes as both Int and Float is declared Int.
  for (const auto& [kind, name] : kKinds) {
    const bool all = std::all_of(records.begin() + 1, records.end(), [&, kind = kind](const CsvRecord& record) {
      // Empty records are skipped, but a record too short to reach column j fails every kind and
      // makes the column Text.
      return record.empty() || (j < record.size() && CheckCell(kind, record[j]).ok);
    });
    if (all) return name;
  }
  return "Text";
}

}  // namespace

std::string TableCodeGen::ColumnListName(std::string_view className) {
  std::string name;
  for (std::size_t i = 0; i < className.size(); ++i) {
    const char c = className[i];
    // Only a capital after a lowercase letter or digit starts a new word, so "Stage2Map" gives
    // STAGE2_MAP_COLUMNS while a run of capitals stays together, as in "CSVTable" to
    // CSVTABLE_COLUMNS.
    if (i > 0 && IsUpper(c) && (IsLower(className[i - 1]) || IsDigit(className[i - 1]))) name.push_back('_');
    name.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  name.append("_COLUMNS");
  return name;
}

std::optional<std::string> TableCodeGen::Generate(std::string_view csvname, std::optional<std::string_view> csvText,
                                                  std::string_view className) {
  if (!csvText || csvText->empty()) return std::nullopt;
  const CsvRecords records = CsvParser2::Parse(*csvText);
  if (records.empty()) return std::nullopt;
  const CsvRecord& header = records.front();

  // Column entries, wrapped into lines whose continuation marks line up.
  std::vector<std::string> lines;
  std::string line(1, ' ');
  for (std::size_t j = 0; j < header.size(); ++j) {
    std::string entry = fmt::format(" C({}, {}, {})", header[j], j, KindOf(records, j));
    // A line of 90 characters and an entry of 10 would pass 96, so the entry starts a new line.
    // The second test keeps a single overlong entry from pushing out a blank line first.
    if (line.size() + entry.size() > kLineWidth && line.size() > 1) {
      lines.push_back(std::exchange(line, std::string(1, ' ')));
    }
    line += entry;
  }
  lines.push_back(line);
  std::size_t width = 0;
  for (const std::string& l : lines) width = std::max(width, l.size());

  const std::string list = ColumnListName(className);
  std::string out = "#pragma once\n#include \"data/csv_table.h\"\n\nnamespace game {\n\n";
  out += "// C(name, cell, kind): Find_ and FindAll_; F(name, cell, kind): Find_ only.\n";
  out += fmt::format("#define {}(C, F) \\\n", list);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The last line gets no backslash, since one there would pull the following GAME_CSV_TABLE
    // line into the macro.
    if (i + 1 < lines.size()) {
      out += fmt::format("{:<{}} \\\n", lines[i], width);
    } else {
      out.append(lines[i]).push_back('\n');
    }
  }
  out += fmt::format("GAME_CSV_TABLE({}, \"CSV/{}\", {}, {});\n\n}}  // namespace game\n", className, csvname,
                     header.size(), list);
  return out;
}

}  // namespace game
