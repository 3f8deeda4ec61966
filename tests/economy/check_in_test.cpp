// The check-in calendar and coupons, in the main scene on the shipped charts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/coupon_system.h"
#include "economy/daily_reward_system.h"
#include "economy/items/info_slot.h"
#include "platform/backend/chart_files.h"
#include "tests/economy/item_use_scene.h"

namespace game {
namespace {

// Checks which calendar tile can be claimed, what a claim or a ticket pays, and how coupon codes
// are redeemed. The calendar tests write a count, a date and a calendar number to the stored
// character row, relaunch so that the game reads them, and then compare the open tile, the marks
// and the held items. Relaunching after a claim or a coupon also shows what really reached the
// store. The coupon tests use the same scene and charts.
constexpr int kCheckInTicket = 40401;

class CheckInTest : public testing::ItemUseScene {
 protected:
  void SetUp() override {
    // The charts have to be in the service before the base fixture sets up the scene on them.
    T().Service().PutCharts(backend::ReadChartFiles(backend::ServerChartsFolder()));
    ItemUseScene::SetUp();
  }
  DailyRewardSystem& Calendar() { return DailyRewardSystem::Instance(); }
  core::DateTime Today() { return P().GetServerTime().Date(); }

  // Writes the calendar's columns of the row, as another session left them, and starts again.
  void StoreRow(const backend::Param& columns) {
    // A second client on the same service writes the row behind the running game's back, so the
    // new values count only after the relaunch.
    backend::EmbeddedClient client(T().SharedService());
    client.CustomLogin(kId, kPassword, "");
    client.Update("character", characterRow_, columns);
    Relaunch();
  }
  // Indexes of the tiles that can be claimed now; empty when today's claim is already made.
  std::vector<int> Open() {
    std::vector<int> open;
    for (std::size_t i = 0; i < Calendar().DailyGiftItem_obj.size(); ++i) {
      if (Calendar().DailyGiftItem_obj[i].CanEarnItem) open.push_back(static_cast<int>(i));
    }
    return open;
  }
  int Marked() {
    int marked = 0;
    for (const DailyCheckSlot& tile : Calendar().DailyGiftItem_obj) marked += tile.Earned ? 1 : 0;
    return marked;
  }
  // The stored row of a count and a date some days from today.
  backend::Param Row(int count, std::optional<int> days, int num = DailyRewardSystem::kCheckDailyNum) {
    backend::Param columns;
    columns.Add("DailyCount", count).Add("DailyNum", num);
    // DailyTime is the first day on which the next tile may be claimed, so 0 means claimable today
    // and 1 means already claimed today. DailyCount is the index of that next tile. Without a day,
    // a text that is no date is written.
    columns.Add("DailyTime", days ? Today().AddDays(*days).ToString() : std::string("어제쯤"));
    return columns;
  }
};

struct CalendarCase {
  const char* name;
  int count;
  std::optional<int> days;  // none: an unreadable date
  int num;
  std::vector<int> open;
  int marked;
};

TEST_F(CheckInTest, TheStoredRowAndTodayDecideTheOpenTileAndTheMarks) {
  EXPECT_EQ(Open(), std::vector<int>{0}) << "a row without the columns starts at tile 0";
  EXPECT_EQ(Marked(), 0);
  // With a count of 4, tiles 0 to 3 are marked and tile 4 is next; it opens if the date is today
  // or earlier. A different calendar number, a count past the last tile or an unreadable date
  // starts again at tile 0 without marks.
  const CalendarCase cases[] = {
      {"claimed tile 3 yesterday", 4, 0, 4, {4}, 4},
      {"claimed today", 4, 1, 4, {}, 4},
      {"days skipped keep the place", 4, -3, 4, {4}, 4},
      {"an older calendar", 4, 0, 3, {0}, 0},
      {"past the last tile", 28, 0, 4, {0}, 0},
      {"an unreadable date", 4, std::nullopt, 4, {0}, 0},
  };
  for (const CalendarCase& c : cases) {
    SCOPED_TRACE(c.name);
    StoreRow(Row(c.count, c.days, c.num));
    EXPECT_EQ(Open(), c.open);
    EXPECT_EQ(Marked(), c.marked);
  }
}

TEST_F(CheckInTest, AClaimPaysOnceADayAndIsKeptWithItsReward) {
  StoreRow(Row(1, 0));  // tile 1: 10 of item 13101
  ASSERT_EQ(Open(), std::vector<int>{1});
  ASSERT_TRUE(Calendar().bt_EarnItem(1));
  EXPECT_EQ(Toast(), "출석보상 수령 완료");
  EXPECT_EQ(Held(13101), 10);
  EXPECT_FALSE(Calendar().bt_EarnItem(1)) << "the same day again";
  EXPECT_EQ(Held(13101), 10);

  Relaunch();  // no flush wait: the claim wrote the store at once
  EXPECT_EQ(Held(13101), 10);
  EXPECT_TRUE(Open().empty());
  // Tile 0 from the stored count and tile 1 from this claim.
  EXPECT_EQ(Marked(), 2);
  // A full day moves the server's date on by one at whatever hour the test runs.
  T().ServerClock().Advance(std::chrono::hours(24));
  Calendar().Refresh();  // the calendar as it starts on the next day
  EXPECT_EQ(Open(), std::vector<int>{2});
}

TEST_F(CheckInTest, ARefusedWriteGrantsNothing) {
  StoreRow(Row(1, 0));
  // Refuses one update that carries this column; the second claim below goes through.
  updateFates_["DailyCount"] = {true};
  EXPECT_FALSE(Calendar().bt_EarnItem(1));
  EXPECT_EQ(Toast(), "출석 오류 재접속 해주세요.");
  EXPECT_EQ(Held(13101), 0);
  // If the count rose before the write, a retry would skip tile 1 and its reward would be lost.
  EXPECT_EQ(Calendar().DailyCount, 1) << "the count rises only after the write";
  EXPECT_TRUE(Calendar().bt_EarnItem(1)) << "the tile is still there to claim";
}

TEST_F(CheckInTest, TheCheckInTicketClaimsWhateverTheDateAndStaysWhenNothingWasClaimed) {
  StoreRow(Row(1, 1));  // claimed today
  Give(kCheckInTicket, 2);
  // No tile is open today, yet the ticket pays tile 1 and one of the two tickets is used.
  InfoSlot::Instance().ConsumeUsing(kCheckInTicket);
  EXPECT_EQ(Held(13101), 10);
  EXPECT_EQ(Held(kCheckInTicket), 1);

  StoreRow(Row(28, 1));  // a finished cycle: the ticket only opens tile 0
  InfoSlot::Instance().ConsumeUsing(kCheckInTicket);
  EXPECT_EQ(Held(kCheckInTicket), 1);
}

class CouponUseTest : public CheckInTest {
 protected:
  // UseCoupon takes no code itself; it redeems the one that WriteCoupon stored, so the order
  // matters.
  void Redeem(const std::string& code) {
    CouponSystem::Instance().WriteCoupon(code);
    CouponSystem::Instance().UseCoupon();
  }
};

TEST_F(CouponUseTest, ACodePaysOnceAndTheRewardIsKept) {
  engine::Text result("CouponText");
  CouponSystem::Instance().CouponText = &result;
  Redeem("POTION100");
  EXPECT_EQ(Held(13101), 100);
  EXPECT_NE(result.GetText().find("쿠폰 보상 지급 완료"), std::string::npos);
  EXPECT_TRUE(CouponSystem::Instance().CouponWrite.empty());
  Redeem("POTION100");
  EXPECT_EQ(Toast(), "이미 사용한 쿠폰 입니다.");
  EXPECT_EQ(Held(13101), 100);
  // The text is a local object, so the coupon system has to let go of it before the relaunch and
  // before the test ends. The checks in between are EXPECTs, which do not leave the test early.
  CouponSystem::Instance().CouponText = nullptr;

  Relaunch();  // the reward was written at once
  EXPECT_EQ(Held(13101), 100);
}

TEST_F(CouponUseTest, RefusedCodesSayWhy) {
  T().Service().PutCharts({{"Coupon", backend::Json::parse(
                                          R"([{"couponid": "OLD", "Itemid": "1001", "howmany": "1",
                                               "expires": "2000-01-01T00:00:00Z"}])")}});
  // One code that the chart does not list and one that is listed but has expired.
  const std::pair<const char*, const char*> cases[] = {{"potion100", "잘못된 쿠폰 번호입니다."},
                                                       {"OLD", "만료된 쿠폰 입니다."}};
  for (const auto& [code, toast] : cases) {
    Redeem(code);
    EXPECT_EQ(Toast(), toast) << code;
    // A refusal keeps the code, whereas a successful redemption empties it.
    EXPECT_EQ(CouponSystem::Instance().CouponWrite, code) << "the typed code stays";
  }
  EXPECT_EQ(Held(1001), 0);
}

}  // namespace
}  // namespace game
