#include "platform/backend/coupon_store.h"

#include <optional>
#include <string>

#include "core/date_time.h"
#include "platform/backend/chart_store.h"
#include "platform/backend/reply.h"
#include "platform/backend/service_error.h"
#include "platform/backend/sqlite_database.h"
#include "platform/backend/typed_value.h"

namespace backend {
namespace {

std::string Cell(const Json& row, const char* name) {
  const auto found = row.find(name);
  return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// An "expires" cell that does not read as a time keeps the code usable:
// the operator's typo must not lock every player out.
bool Expired(const Json& row, std::int64_t now_ms) {
  const std::string expires = Cell(row, "expires");
  if (expires.empty()) return false;
  const std::optional<core::DateTime> end = core::DateTime::ParseIso8601(expires);
  return end && now_ms / 1000 >= end->ToUnixSeconds();
}

}  // namespace

Json CouponStore::Redeem(std::string_view account, std::string_view code, std::int64_t now_ms) {
  std::optional<Json> coupon;
  for (const StoredChart& chart : ChartStore(db_).List()) {
    if (chart.name != kCouponChart) continue;
    for (const Json& row : chart.rows) {
      if (Cell(row, "couponid") == code) {
        coupon = row;
        break;
      }
    }
  }
  if (!coupon) throw ServiceError("404", errors::kNotFound, "no such coupon");
  if (Expired(*coupon, now_ms)) throw ServiceError("410", "GoneException", "coupon expired");
  auto spend = db_.Prepare(
      "INSERT INTO coupon_uses(code, account_id, used_at) VALUES(?1, ?2, ?3) ON CONFLICT(code, account_id) DO NOTHING");
  spend.Bind(1, code).Bind(2, account).Bind(3, now_ms).Run();
  if (db_.Changes() == 0) throw ServiceError("409", errors::kDuplicatedParameter, "coupon already used");
  Json reward = Json::object();
  reward["Itemid"] = WrapText(Cell(*coupon, "Itemid"));
  reward["howmany"] = WrapText(Cell(*coupon, "howmany"));
  return reward;
}

}  // namespace backend
