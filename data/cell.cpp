/*
 * Converts the text of game-data cells to numbers, booleans, decimals and date-times. Each Try
 * form hands the text to a core parser; each throwing form calls its Try form and passes the
 * result through OrThrow, so both accept exactly the same text.
 */
#include "data/cell.h"

#include "core/text.h"
#include "data/data_error.h"

namespace game {
namespace {

// The table, column and reason serve only the error. DataError takes the text third, while here it
// comes second; all are string views, so a swap would still compile.
template <class T>
T OrThrow(std::optional<T> value, std::string_view text, std::string_view table, std::string_view column,
          std::string_view what) {
  if (!value) throw DataError(table, column, text, what);
  return *value;
}

}  // namespace

std::int32_t CellInt(std::string_view text, std::string_view table, std::string_view column) {
  return OrThrow(TryCellInt(text), text, table, column, "not a whole number");
}

// More lenient than CellInt: " 1,234 " converts to 1234 here but throws there.
float CellFloat(std::string_view text, std::string_view table, std::string_view column) {
  return OrThrow(TryCellFloat(text), text, table, column, "not a number");
}

bool CellBool(std::string_view text, std::string_view table, std::string_view column) {
  return OrThrow(TryCellBool(text), text, table, column, "not True or False");
}

core::Decimal CellDecimal(std::string_view text, std::string_view table, std::string_view column) {
  return OrThrow(TryCellDecimal(text), text, table, column, "not a decimal number");
}

core::DateTime CellDateTime(std::string_view text, std::string_view table, std::string_view column) {
  return OrThrow(TryCellDateTime(text), text, table, column, "not a date and time (MM/dd/yyyy HH:mm:ss)");
}

std::optional<std::int32_t> TryCellInt(std::string_view text) { return core::TryParseInt(text); }
std::optional<float> TryCellFloat(std::string_view text) { return core::TryParseFloat(text); }
std::optional<bool> TryCellBool(std::string_view text) { return core::ParseBoolText(text); }
std::optional<core::Decimal> TryCellDecimal(std::string_view text) { return core::Decimal::Parse(text); }
std::optional<core::DateTime> TryCellDateTime(std::string_view text) { return core::DateTime::Parse(text); }

std::string Key(std::int64_t number) { return std::to_string(number); }

}  // namespace game
