#pragma once
// Coupon codes: the server's own "Coupon" chart (one row per code: "couponid",
// "Itemid", "howmany", an optional "expires" as "yyyy-MM-ddTHH:mm:ssZ"), and
// which account spent which code. Never served to a client as a chart.
#include <cstdint>
#include <string_view>

#include "platform/backend/json.h"

namespace backend {

class Database;

inline constexpr std::string_view kCouponChart = "Coupon";

class CouponStore {
 public:
  explicit CouponStore(Database& db) : db_(db) {}

  // Spends `code` for `account` inside the caller's write transaction and
  // answers the reward {"Itemid": S, "howmany": S}; throws ServiceError "404"
  // (no such code), "409" (this account spent it) or "410" (expired at `now_ms`).
  Json Redeem(std::string_view account, std::string_view code, std::int64_t now_ms);

 private:
  Database& db_;
};

}  // namespace backend
