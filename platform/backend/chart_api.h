#pragma once
#include <string_view>

#include "platform/backend/reply.h"

namespace backend {

class ChartApi {
 public:
  virtual ~ChartApi() = default;
  // "rows": {"chartName": S, "selectedChartFileId": N, "selectedChartFile": M{"uuid": S}}.
  virtual Reply GetChartList() = 0;
  // "rows" of the chart with that file id (or uuid); every cell "S".
  virtual Reply GetChartContents(std::string_view file_id) = 0;
};

}  // namespace backend
