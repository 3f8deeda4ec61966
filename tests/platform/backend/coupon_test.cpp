// Coupon redemption on the service: the server's own chart, once per account.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend {
namespace {

// The cases rely on the fixture's clock standing between the two expiry times below: OLD is
// already refused as expired and LATER still pays out.
class CouponTest : public testing::OverBothClients<testing::BackendTest> {
 protected:
  void PutCoupons() {
    // The codes are rows of an ordinary chart, with the reward beside each code. The second chart
    // is there so that the chart list has something to show when the coupons are left out.
    Service().PutCharts({{"Coupon", Json::parse(R"([
      {"couponid": "WELCOME", "Itemid": "13101", "howmany": "5"},
      {"couponid": "OLD", "Itemid": "1001", "howmany": "1", "expires": "2024-05-01T09:59:59Z"},
      {"couponid": "LATER", "Itemid": "1001", "howmany": "2", "expires": "2024-05-02T00:00:00Z"}])")},
                         {"DailyReward", Json::parse(R"([{"Id": "1001", "howmany": "1", "day": "1"}])")}});
  }
};
BACKEND_ON_BOTH_CLIENTS(CouponTest);

TEST_P(CouponTest, ACodeIsRedeemedOncePerAccountWithItsReward) {
  PutCoupons();
  auto hero = Player("hero");
  const Reply first = hero->RedeemCoupon("WELCOME");
  ASSERT_TRUE(first.success) << first.Describe();
  EXPECT_EQ(ReadText(first.body, "Itemid"), "13101");
  EXPECT_EQ(ReadText(first.body, "howmany"), "5");
  EXPECT_EQ(hero->RedeemCoupon("WELCOME").status_code, "409");

  // The same account from a second device: the account, not the device, spent it.
  auto second_device = NewClient();
  // Logs in to the account that Player made, from a client that has redeemed nothing itself.
  ASSERT_TRUE(second_device->CustomLogin("hero", "pw-hero", "").success);
  EXPECT_EQ(second_device->RedeemCoupon("WELCOME").status_code, "409");

  EXPECT_TRUE(Player("other")->RedeemCoupon("WELCOME").success) << "another account has its own use";
}

TEST_P(CouponTest, UnknownExpiredAndUnauthenticatedCodesAreRefused) {
  PutCoupons();
  auto hero = Player("hero");
  const struct {
    const char* code;
    const char* status;
  } cases[] = {{"welcome", "404"}, {"NOPE", "404"}, {"OLD", "410"}, {"LATER", "200"}, {"", "404"}};
  // The code must match exactly: the lower-case form of a valid code is as unknown as an empty
  // one. An expired code is told apart from an unknown one by 410.
  for (const auto& c : cases) EXPECT_EQ(hero->RedeemCoupon(c.code).status_code, c.status) << c.code;
  EXPECT_EQ(NewClient()->RedeemCoupon("WELCOME").status_code, "401");
  // One byte over the limit is answered as a malformed request, not as an unknown code.
  EXPECT_EQ(hero->RedeemCoupon(std::string(kMaxCouponCodeBytes + 1, 'A')).status_code, "400");
}

TEST_P(CouponTest, NoChartCallServesTheCodes) {
  PutCoupons();
  auto hero = Player("hero");
  const Reply list = hero->GetChartList();
  // Two charts are stored and one is listed.
  ASSERT_EQ(list.Rows().size(), 1u);
  EXPECT_EQ(ReadText(list.Rows()[0], "chartName"), "DailyReward");
  // Any file id, the coupon chart's among them, gives none of its rows.
  for (std::int64_t id = 0; id < 10; ++id) {
    // The whole reply is searched as text, so a code would be found in whatever field it appeared,
    // and a refused id passes too.
    const Reply contents = hero->GetChartContents(std::to_string(id));
    EXPECT_EQ(contents.body.dump().find("WELCOME"), std::string::npos) << id;
  }
}

}  // namespace
}  // namespace backend
