/*
 * Reads the server's chart list afresh for each request and either indexes its names by position
 * or picks out one row. Both roads use the same guarded read, which turns a thrown std::exception
 * into a failed reply, so the static parsers need only test the reply. GetChart asks the server
 * nothing: it answers from the map that GetAllChart filled, and finds nothing before that call.
 */
#include "shell/chart_manager.h"

#include <exception>

#include "platform/backend/backend_client.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "shell/backend_link.h"

namespace game {
namespace {

backend::Reply ReadChartList(engine::Game& game) {
  try {
    return BackendLink::Client(game).GetChartList();
  } catch (const std::exception&) {
    return backend::Reply::Fail("", backend::errors::kClient, "the chart list could not be read");
  }
}

}  // namespace

void ChartManager::ReadChartNames(const backend::Reply& reply, std::map<std::string, int, std::less<>>& charts) {
  if (!reply.success) return;
  const backend::Json& rows = reply.Rows();
  if (!rows.is_array()) return;
  int place = 0;
  for (const backend::Json& row : rows) {
    const auto name = backend::ReadText(row, "chartName");
    // A row without a name, or a name already seen, ends the reading: rows A, B, A, C give A=0 and
    // B=1, and C is never reached.
    if (!name || !charts.emplace(*name, place).second) return;
    ++place;
  }
}

std::optional<backend::Json> ChartManager::FindChartRow(const backend::Reply& reply, std::string_view ChartName) {
  if (!reply.success || !reply.Rows().is_array()) return std::nullopt;
  for (const backend::Json& row : reply.Rows()) {
    if (backend::ReadText(row, "chartName") == ChartName) return row;
  }
  return std::nullopt;
}

void ChartManager::GetAllChart() {
  Charts.clear();
  ReadChartNames(ReadChartList(GetGame()), Charts);
}

std::optional<int> ChartManager::GetChart(std::string_view ChartName) const {
  if (auto it = Charts.find(ChartName); it != Charts.end()) return it->second;
  return std::nullopt;
}

std::optional<backend::Json> ChartManager::GetChartRow(std::string_view ChartName) {
  return FindChartRow(ReadChartList(GetGame()), ChartName);
}

}  // namespace game
