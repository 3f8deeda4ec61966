/*
 * Builds the exception text as table.column: what ("text"), and keeps the three locating parts for
 * handlers to query separately.
 */
#include "data/data_error.h"

#include <fmt/format.h>

namespace game {

DataError::DataError(std::string_view table, std::string_view column, std::string_view text,
                     std::string_view what)
    : std::runtime_error(fmt::format("{}.{}: {} (\"{}\")", table, column, what, text)),
      table_(table),
      column_(column),
      text_(text) {}

}  // namespace game
