#pragma once
// The server's chart list as a map from chart name to its place in the list.
// A caller that needs a chart's row takes it by name from the reply it reads
// (FindChartRow), never by a place remembered from an earlier reading.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/json.h"
#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class ChartManager : public engine::SceneSingleton<ChartManager> {
 public:
  std::map<std::string, int, std::less<>> Charts;

  // Rebuilds Charts from a fresh chart list; a failure stops it silently,
  // keeping the names added so far (a repeated name stops it too).
  void GetAllChart();
  // The place of a chart name; none (the caller does not go on) when unknown.
  std::optional<int> GetChart(std::string_view ChartName) const;
  // The row of that chart in a fresh chart list; none when the list cannot be
  // read or holds no such chart.
  std::optional<backend::Json> GetChartRow(std::string_view ChartName);

  // The names of a chart-list reply, in order, into `charts`.
  static void ReadChartNames(const backend::Reply& reply, std::map<std::string, int, std::less<>>& charts);
  // The first row of the reply whose "chartName" is that name.
  static std::optional<backend::Json> FindChartRow(const backend::Reply& reply, std::string_view ChartName);
};

}  // namespace game
