/*
 * Turns cell text into numbers through the data layer's Try functions, replacing a failed
 * conversion with 0 and a line on stderr.
 */
#include "combat/table_reads.h"

#include <fmt/format.h>

#include <cstdio>

#include "data/cell.h"

namespace game::combat_cells {
namespace {

void LogBad(std::string_view text, std::string_view what) {
  std::fputs(fmt::format("combat: cell {} \"{}\" read as 0\n", what, text).c_str(), stderr);
}

}  // namespace

float Float(std::string_view text, std::string_view what) {
  // Success is judged by the optional, not its value, so a genuine 0 returns without logging.
  if (auto value = TryCellFloat(text)) return *value;
  LogBad(text, what);
  return 0;
}

std::int32_t Int(std::string_view text, std::string_view what) {
  if (auto value = TryCellInt(text)) return *value;
  LogBad(text, what);
  return 0;
}

core::Decimal Dec(std::string_view text, std::string_view what) {
  if (auto value = TryCellDecimal(text)) return *value;
  LogBad(text, what);
  return 0;
}

}  // namespace game::combat_cells
