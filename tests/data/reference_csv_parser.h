/*
 * Declares the reference CSV reader, which returns records of strings.
 */
#pragma once
#include <string_view>

#include "data/csv_parser.h"

namespace game::reference {

CsvRecords ReferenceCsvParse(std::string_view text);

}  // namespace game::reference
