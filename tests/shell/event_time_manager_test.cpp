/*
 * Moves the server clock through a day and checks which bonus windows EventTimeManager then
 * reports as open, with their values and on-screen markers. A test sets the time, runs a check and
 * only then reads the flags, since moving the clock alone changes nothing. The last test makes no
 * direct call and lets game time trigger the check.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/decimal.h"
#include "shell/event_time_manager.h"
#include "shell/player_seams.h"
#include "tests/shell/shell_services_fixture.h"

namespace game {
namespace {

class EventTimeManagerTest : public testing::MainSceneTest {
 protected:
  void SetUp() override { Enter(); }
  EventTimeManager& Hot() { return EventTimeManager::Instance(); }
  // An hour and minute of the players' zone (UTC+9) on 2 May.
  void SetZoneTime(int hour, int minute) {
    // Hours 0 to 8 of the zone still belong to the previous UTC day: hour 7 gives -2, so the
    // server is set to 22:00 on 1 May.
    const int utc = hour - 9;
    if (utc >= 0) {
      SetServerTime(2024, 5, 2, utc, minute);
    } else {
      SetServerTime(2024, 5, 1, utc + 24, minute);
    }
  }
};

TEST_F(EventTimeManagerTest, WindowsByTheHourOfThePlayersZone) {
  struct Case {
    int hour;
    int minute;
    bool exp;
    bool drop;
  };
  // A window includes its opening minute and excludes its closing hour: 14:59 has the drop bonus,
  // 15:00 does not.
  const std::vector<Case> cases = {
      {0, 0, false, false},  {6, 59, false, false}, {7, 0, true, false},  {12, 59, true, false},
      {13, 0, true, true},   {14, 59, true, true},  {15, 0, true, false}, {16, 0, true, true},
      {17, 59, true, true},  {18, 0, true, false},  {20, 0, true, true},  {22, 59, true, true},
      {23, 0, false, true},  {23, 59, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour * 100 + c.minute);
    SetZoneTime(c.hour, c.minute);
    Hot().CheckEventTime();
    EXPECT_EQ(Hot().GetHotTime_EXP(), c.exp ? core::Decimal(3) : core::Decimal());
    EXPECT_FLOAT_EQ(Hot().GetHotTime_DROP(), c.drop ? 0.6F : 0.0F);
    EXPECT_EQ(Hot().ObjHotTime_Exp->ActiveSelf(), c.exp);
    EXPECT_EQ(Hot().ObjHotTime_Drop->ActiveSelf(), c.drop);
    // The experience formula reads the bonus through its seam.
    EXPECT_EQ(T().Game().Service<PlayerSeams>().HotTimeExp(), Hot().GetHotTime_EXP());
  }
}

TEST_F(EventTimeManagerTest, AFailedTimeReadClosesBothWindows) {
  SetZoneTime(21, 0);
  Hot().CheckEventTime();
  // Both must be open first, or the closed flags below would prove nothing.
  ASSERT_TRUE(Hot().isHotTimeON_EXP && Hot().isHotTimeON_DROP);
  Faulty().Inject("GetServerTime", backend::Fault::Fail("503"));
  Hot().CheckEventTime();
  EXPECT_FALSE(Hot().isHotTimeON_EXP);
  EXPECT_FALSE(Hot().isHotTimeON_DROP);
  EXPECT_EQ(Hot().GetHotTime_EXP(), core::Decimal());
  EXPECT_EQ(T().Toast(), "인터넷이 원활하지 않습니다.");
}

TEST_F(EventTimeManagerTest, RecheckedEveryTwoMinutesOfGameTime) {
  // The first check ran one second after start, at 19:00 there.
  T().AdvanceGame(1.0);
  EXPECT_TRUE(Hot().isHotTimeON_EXP);
  EXPECT_FALSE(Hot().isHotTimeON_DROP);
  // The zone is now inside the drop window, but the flag waits for the next check: 100 seconds is
  // too early, and the further 25 pass the two-minute mark.
  SetZoneTime(20, 0);
  T().AdvanceGame(100);
  EXPECT_FALSE(Hot().isHotTimeON_DROP);
  T().AdvanceGame(25);
  EXPECT_TRUE(Hot().isHotTimeON_DROP);
}

}  // namespace
}  // namespace game
