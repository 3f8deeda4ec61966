#pragma once
// Every conversion of a game-data cell, in one place. Cells stay text in the
// rows; numeric columns also keep the number their table converted at load. The throwing forms name the table,
// the column and the text when a cell does not convert; the Try forms give
// none instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/decimal.h"
#include "data/cell_kind.h"
#include "data/text_cell.h"

namespace game {

std::int32_t CellInt(std::string_view text, std::string_view table, std::string_view column);
float CellFloat(std::string_view text, std::string_view table, std::string_view column);
// "True" / "False" in any case.
bool CellBool(std::string_view text, std::string_view table, std::string_view column);
core::Decimal CellDecimal(std::string_view text, std::string_view table, std::string_view column);
// "MM/dd/yyyy HH:mm:ss".
core::DateTime CellDateTime(std::string_view text, std::string_view table, std::string_view column);

std::optional<std::int32_t> TryCellInt(std::string_view text);
std::optional<float> TryCellFloat(std::string_view text);
std::optional<bool> TryCellBool(std::string_view text);
std::optional<core::Decimal> TryCellDecimal(std::string_view text);
std::optional<core::DateTime> TryCellDateTime(std::string_view text);

// The key text of a number, as every id cell is written: plain decimal, no
// leading zeros or plus sign, a minus sign when negative.
std::string Key(std::int64_t number);

// The same conversions for a cell of a table row, the table and column
// named from the row: CellInt(*row, &JobDB::Row::Lv). A numeric column's
// cells were converted when the table loaded; these read that number.
template <class Row>
std::int32_t CellInt(const Row& row, TextCell Row::*field) {
  const CellNumber& number = Row::Table::NumberOf(row, field);
  if ((number.forms & CellNumber::kWhole) != 0) return number.whole;
  return CellInt(row.*field, Row::Table::kName, Row::Table::ColumnName(field));
}
template <class Row>
float CellFloat(const Row& row, TextCell Row::*field) {
  const CellNumber& number = Row::Table::NumberOf(row, field);
  if ((number.forms & CellNumber::kReal) != 0) return number.real;
  return CellFloat(row.*field, Row::Table::kName, Row::Table::ColumnName(field));
}
template <class Row>
bool CellBool(const Row& row, TextCell Row::*field) {
  const CellNumber& number = Row::Table::NumberOf(row, field);
  if ((number.forms & CellNumber::kBool) != 0) return number.whole != 0;
  return CellBool(row.*field, Row::Table::kName, Row::Table::ColumnName(field));
}
template <class Row>
core::Decimal CellDecimal(const Row& row, TextCell Row::*field) {
  return CellDecimal(row.*field, Row::Table::kName, Row::Table::ColumnName(field));
}
template <class Row>
core::DateTime CellDateTime(const Row& row, TextCell Row::*field) {
  return CellDateTime(row.*field, Row::Table::kName, Row::Table::ColumnName(field));
}

}  // namespace game
