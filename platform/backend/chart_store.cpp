/*
 * Keeps charts in one SQL table, with the rows of a chart as a single serialized JSON text. Put
 * normalizes the rows before storing them, and List and Find read through Select, which parses
 * them back. The two row builders then wrap stored values in the typed form replies use; they rely
 * on the normalizing, since a contents cell that is not text would make the read throw.
 */
#include "platform/backend/chart_store.h"

#include <sodium.h>

#include <array>

#include <fmt/format.h>

#include "platform/backend/column_rules.h"
#include "platform/backend/coupon_store.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/text_rules.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

std::string NewUuid() {
  std::array<unsigned char, 16> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // The top four bits of byte 6 become 0100 and the top two of byte 8 become 10: 0xAB turns into
  // 0x4B, and 0xFF into 0xBF.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // variant
  std::string hex;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) hex += '-';
    hex += fmt::format("{:02x}", bytes[i]);
  }
  return hex;
}

}  // namespace

Json ChartStore::NormalizeRows(const Json& rows) {
  if (!rows.is_array()) ThrowBadParameter("chart rows must be a list");
  Json out = Json::array();
  for (const auto& row : rows) {
    if (!row.is_object()) ThrowBadParameter("each chart row must be an object");
    Json cells = Json::object();
    for (const auto& [name, value] : row.items()) {
      CheckName("chart column", name, kMaxColumnNameBytes);
      if (value.is_string()) {
        cells[name] = value;
      } else if (value.is_number() || value.is_boolean()) {
        // The cell takes the JSON spelling of the value, so 10 becomes "10" and true becomes
        // "true".
        cells[name] = value.dump();
      } else if (value.is_null()) {
        cells[name] = "";
      } else {
        ThrowBadParameter(fmt::format("chart cell '{}' is not a single value", name));
      }
    }
    out.push_back(std::move(cells));
  }
  return out;
}

void ChartStore::Put(std::string_view name, const Json& rows, std::int64_t now_ms) {
  CheckName("chart name", name, kMaxChartNameBytes);
  const std::string contents = SerializeColumns(NormalizeRows(rows));
  auto existing = Select("WHERE name = ?1", name);
  if (!existing.empty()) {
    // Touches neither file_id nor uuid, so ids a client already holds still find the chart.
    auto stmt = db_.Prepare("UPDATE charts SET contents = ?2, updated_at = ?3 WHERE name = ?1");
    stmt.Bind(1, name).Bind(2, contents).Bind(3, now_ms).Run();
    return;
  }
  std::int64_t file_id = 1;
  {
    // coalesce covers the empty table, where max is null: the first chart gets 1, and after ids 1,
    // 2 and 5 the next is 6.
    auto next = db_.Prepare("SELECT coalesce(max(file_id), 0) + 1 FROM charts");
    if (next.Step()) file_id = next.Int(0);
  }
  auto stmt =
      db_.Prepare("INSERT INTO charts(name, file_id, uuid, contents, updated_at) VALUES(?1, ?2, ?3, ?4, ?5)");
  stmt.Bind(1, name).Bind(2, file_id).Bind(3, NewUuid()).Bind(4, contents).Bind(5, now_ms).Run();
}

std::vector<StoredChart> ChartStore::List() {
  return Select("", std::nullopt);
}

std::optional<StoredChart> ChartStore::Find(std::string_view file_id_or_uuid) {
  // Both tests share the one bound value. The id is compared as text, so "7" finds chart 7 but
  // "07" does not.
  auto found = Select("WHERE CAST(file_id AS TEXT) = ?1 OR uuid = ?1", file_id_or_uuid);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

// Just tests the name. List and Find return such a chart like any other, so code that answers
// clients has to ask here.
bool ChartStore::IsServerOnly(std::string_view name) { return name == kCouponChart; }

Json ChartStore::ToListRow(const StoredChart& chart) {
  Json file = Json::object();
  file["uuid"] = WrapText(chart.uuid);
  Json out = Json::object();
  out["chartName"] = WrapText(chart.name);
  out["selectedChartFileId"] = WrapNumber(chart.file_id);
  out["selectedChartFile"] = WrapMap(std::move(file));
  return out;
}

Json ChartStore::ToContentsRow(const Json& row) {
  Json out = Json::object();
  for (const auto& [name, value] : row.items()) out[name] = WrapText(value.get<std::string>());
  return out;
}

std::vector<StoredChart> ChartStore::Select(std::string_view where, std::optional<std::string_view> value) {
  // The where text goes into the SQL as it stands, so it must be fixed text from this class;
  // outside values go in through ?1.
  auto stmt = db_.Prepare(
      fmt::format("SELECT name, file_id, uuid, contents, updated_at FROM charts {} ORDER BY file_id", where));
  if (value) stmt.Bind(1, *value);
  std::vector<StoredChart> charts;
  while (stmt.Step()) {
    charts.push_back(
        StoredChart{stmt.Text(0), stmt.Int(1), stmt.Text(2), ParseStored(db_, stmt.Text(3)), stmt.Int(4)});
  }
  return charts;
}

}  // namespace backend
