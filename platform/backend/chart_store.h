#pragma once
// Server-side data tables (charts): rows of named text cells, put in place by
// the operator, read by every client. A chart keeps its file id and uuid
// when its contents are replaced.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/json.h"

namespace backend {

class Database;

struct StoredChart {
  std::string name;
  std::int64_t file_id = 0;
  std::string uuid;
  Json rows;  // [{column: text, ...}, ...]
  std::int64_t updated_ms = 0;
};

class ChartStore {
 public:
  explicit ChartStore(Database& db) : db_(db) {}

  // Rows must be a list of objects; number and true/false cells are kept as
  // their text. "400" otherwise.
  static Json NormalizeRows(const Json& rows);

  void Put(std::string_view name, const Json& rows, std::int64_t now_ms);
  // In the order the charts were first put.
  std::vector<StoredChart> List();
  // By file id (decimal text) or uuid.
  std::optional<StoredChart> Find(std::string_view file_id_or_uuid);

  // Charts only the service reads (the coupon codes): never listed or served.
  static bool IsServerOnly(std::string_view name);

  // The reply forms: one chart-list row, and one contents row.
  static Json ToListRow(const StoredChart& chart);
  static Json ToContentsRow(const Json& row);

 private:
  std::vector<StoredChart> Select(std::string_view where, std::optional<std::string_view> value);

  Database& db_;
};

inline constexpr std::size_t kMaxChartNameBytes = 64;

}  // namespace backend
