#pragma once
// Lenient cell reads for the fight: a cell that does not convert reads as 0
// (and is logged once per read), so a data fault never stops a fight half-way.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/decimal.h"
#include "data/text_cell.h"

namespace game::combat_cells {

// `what` names the table and column in the log line.
float Float(std::string_view text, std::string_view what);
std::int32_t Int(std::string_view text, std::string_view what);
core::Decimal Dec(std::string_view text, std::string_view what);

// The same for a cell of a table row: Float(row, &MonDBRow::DD).
template <class Row>
float Float(const Row& row, TextCell Row::*field) {
  return Float(row.*field, Row::Table::kName);
}
template <class Row>
std::int32_t Int(const Row& row, TextCell Row::*field) {
  return Int(row.*field, Row::Table::kName);
}
template <class Row>
core::Decimal Dec(const Row& row, TextCell Row::*field) {
  return Dec(row.*field, Row::Table::kName);
}

}  // namespace game::combat_cells
