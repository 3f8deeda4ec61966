#pragma once
// Charts as files: <dir>/<ChartName>.json holds a JSON list of rows, each an
// object of column name to cell (text; numbers and true/false are kept as
// their text). The operator tool loads them into the service.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

// Every *.json of the folder, by file name; throws std::runtime_error naming
// the file that cannot be read or parsed.
std::vector<std::pair<std::string, Json>> ReadChartFiles(const std::filesystem::path& dir);

}  // namespace backend
