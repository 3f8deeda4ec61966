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

// The server's own charts (the coupon codes among them), kept apart from the
// resources a client ships: $GAME_SERVER_DATA/charts, else ./server_data/charts.
std::filesystem::path ServerChartsFolder();

}  // namespace backend
