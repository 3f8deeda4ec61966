/*
 * Loads a folder of JSON files into memory as pairs of name and rows, and works out where the
 * server's own chart folder lies. One bad file ends the whole load with a throw, so the caller
 * gets the full set or nothing.
 */
#include "platform/backend/chart_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace backend {

std::vector<std::pair<std::string, Json>> ReadChartFiles(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) {
    throw std::runtime_error(fmt::format("chart folder '{}' not found", dir.string()));
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order. Sorting keeps the result, and the file ids new charts
  // get when put in this order, the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::pair<std::string, Json>> charts;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) throw std::runtime_error(fmt::format("cannot read chart file '{}'", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    try {
      charts.emplace_back(file.stem().string(), Json::parse(text.str()));
    } catch (const Json::parse_error& e) {
      throw std::runtime_error(fmt::format("chart file '{}' is not valid JSON: {}", file.string(), e.what()));
    }
  }
  return charts;
}

std::filesystem::path ServerChartsFolder() {
  const char* env = std::getenv("GAME_SERVER_DATA");
  // An empty variable counts as unset; the fallback is relative, so it depends on the working
  // directory.
  const std::filesystem::path root = env != nullptr && *env != '\0' ? std::filesystem::path(env) : "server_data";
  return root / "charts";
}

}  // namespace backend
