/*
 * Checks timed calls that objects schedule by name: when they fire, in what order, and what
 * cancels them. Delays count game seconds, and calls run only while the test advances the game.
 * AdvanceGame moves by an amount of game time, AdvanceReal by real time under the current scale,
 * and Step makes one long frame in which several calls fall due together. The hub is a Recorder
 * that most tests use as the owner, and Stamp notes the game time of each firing.
 */
#include "platform/engine/timer_scheduler.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "tests/platform/engine/recorder.h"

namespace {

using engine_test::Log;
using engine_test::Recorder;

struct TimerTest : ::testing::Test {
  Log log;  // outlives the game, whose end still logs
  engine::Game game;
  // Needs both members above: the game creates it, and it writes to the log.
  Recorder& hub = game.Create<Recorder>("hub", &log);
  std::vector<double> fired_at;

  std::function<void()> Stamp() {
    return [this] { fired_at.push_back(game.GameTime()); };
  }
};

// The status line's rule: hiding it cancels every pending hide, so a second
// message 1.5 s after the first goes with the first one's hide at 2.0 s.
TEST_F(TimerTest, CancelByNameInsideTheHandlerDropsTheLaterCallOfThatName) {
  bool shown = false;
  int hides = 0;
  auto show = [&] {
    shown = true;
    hub.Invoke("FalseText", 2.0, [&] {
      // Runs from inside the call it names. It also removes the second hide, due at 1.5 + 2.0 =
      // 3.5 s, which would otherwise raise hides to 2.
      hub.CancelInvoke("FalseText");
      shown = false;
      ++hides;
    });
  };
  show();
  game.AdvanceGame(1.5);
  show();
  EXPECT_TRUE(hub.IsInvoking("FalseText"));
  game.AdvanceGame(0.499);
  EXPECT_TRUE(shown);
  // Reaches exactly 2.0 s after 1.5 + 0.499 = 1.999 s, so the hide is neither early nor a frame
  // late.
  game.AdvanceGame(0.001);
  EXPECT_FALSE(shown);
  EXPECT_FALSE(hub.IsInvoking("FalseText"));
  game.AdvanceGame(5.0);
  EXPECT_EQ(hides, 1);
}

TEST_F(TimerTest, CancelByNameTouchesOnlyThatNameOnThatObject) {
  Recorder& other = game.Create<Recorder>("other", &log);
  int a = 0;
  int b = 0;
  int other_a = 0;
  hub.Invoke("A", 1.0, [&] { ++a; });
  hub.Invoke("A", 2.0, [&] { ++a; });
  hub.Invoke("B", 1.0, [&] { ++b; });
  other.Invoke("A", 1.0, [&] { ++other_a; });
  hub.CancelInvoke("A");
  EXPECT_FALSE(hub.IsInvoking("A"));
  EXPECT_TRUE(hub.IsInvoking("B"));
  // Passes every due time, so the counts show which calls survived: B on the hub and the other
  // object's own A.
  game.AdvanceGame(3.0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(other_a, 1);
}

TEST_F(TimerTest, CancelAllEndsEveryTimedCallOfTheObject) {
  int fired = 0;
  hub.Invoke("A", 1.0, [&] { ++fired; });
  hub.InvokeRepeating("B", 0.5, 0.5, [&] { ++fired; });
  hub.CancelInvoke();
  EXPECT_FALSE(hub.IsInvoking());
  game.AdvanceGame(3.0);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, RepeatingCallFiresAtFirstThenEveryPeriod) {
  hub.InvokeRepeating("PreminumInvoke", 1.0, 1800.0, Stamp());
  game.AdvanceGame(0.99);
  EXPECT_TRUE(fired_at.empty());
  game.AdvanceGame(0.01);
  // Stops at 1800.99 s, just short of the second firing at 1.0 + 1800.0 = 1801.0 s.
  game.AdvanceGame(1799.99);
  ASSERT_EQ(fired_at.size(), 1U);
  game.AdvanceGame(0.01);
  ASSERT_EQ(fired_at.size(), 2U);
  EXPECT_NEAR(fired_at[0], 1.0, 1e-6);
  EXPECT_NEAR(fired_at[1], 1801.0, 1e-6);
}

TEST_F(TimerTest, RefusesNonPositiveOrBrokenIntervals) {
  const auto fn = [] {};
  // A period of zero would never move the next due time on, and NaN compares false with
  // everything, so a plain "period <= 0" test would let it through.
  for (double period :
       {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(hub.InvokeRepeating("R", 0.0, period, fn)) << period;
  }
  EXPECT_FALSE(hub.Invoke("D", std::numeric_limits<double>::quiet_NaN(), fn));
  EXPECT_FALSE(hub.Invoke("D", 1.0, nullptr));
  // Refused calls must leave nothing pending, not just return false.
  EXPECT_FALSE(hub.IsInvoking());
}

TEST_F(TimerTest, ZeroDelayFromInsideACallbackWaitsForTheNextFrame) {
  std::vector<std::uint64_t> frames;
  // Held in a named std::function so that the lambda can schedule itself again; it stops after
  // three runs.
  std::function<void()> again = [&] {
    frames.push_back(game.FrameCount());
    if (frames.size() < 3) hub.Invoke("again", 0.0, again);
  };
  hub.Invoke("again", 0.0, again);
  game.RunFrames(1);
  // Had the new call joined the current frame, all three runs would have happened in this one.
  EXPECT_EQ(frames.size(), 1U);
  game.RunFrames(5);
  ASSERT_EQ(frames.size(), 3U);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(frames[2], frames[1] + 1);
}

TEST_F(TimerTest, DueCallsFireInDueOrderAndTiesInSchedulingOrder) {
  std::vector<std::string> order;
  hub.Invoke("late", 0.3, [&] { order.push_back("late"); });
  hub.Invoke("tie1", 0.2, [&] { order.push_back("tie1"); });
  hub.Invoke("early", 0.1, [&] { order.push_back("early"); });
  hub.Invoke("tie2", 0.2, [&] { order.push_back("tie2"); });
  // One long frame makes them all due at once.
  game.Step(1.0);
  // Due times decide first, whatever the order of scheduling; tie1 and tie2 are both due at 0.2
  // and keep the order in which they were added.
  EXPECT_EQ(order, (std::vector<std::string>{"early", "tie1", "tie2", "late"}));
}

TEST_F(TimerTest, CallbackMayCancelACallDueInTheSameFrame) {
  bool second = false;
  hub.Invoke("first", 0.1, [&] { hub.CancelInvoke("second"); });
  hub.Invoke("second", 0.2, [&] { second = true; });
  // Both calls are due in this frame, so the due calls cannot be run from a list fixed at its
  // start: each must still be pending when its turn comes.
  game.Step(1.0);
  EXPECT_FALSE(second);
}

TEST_F(TimerTest, RepeatingCallThatCancelsItsOwnNameStops) {
  int fired = 0;
  hub.InvokeRepeating("PlayerAttack", 0.0, 0.5, [&] {
    // Fires at 0.0, 0.5 and 1.0 s; cancelling within the third run must also stop the repeat from
    // being scheduled again.
    if (++fired == 3) hub.CancelInvoke("PlayerAttack");
  });
  game.AdvanceGame(10.0);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(hub.IsInvoking("PlayerAttack"));
}

TEST_F(TimerTest, RepeatingCallCatchesUpOnPeriodsInsideALongFrame) {
  int fired = 0;
  hub.InvokeRepeating("tick", 0.1, 0.1, [&] { ++fired; });
  game.Step(1.0);
  // Due at 0.1, 0.2 and so on up to 1.0, so the period that ends exactly with the frame counts as
  // well.
  EXPECT_EQ(fired, 10);
}

// Delays count game seconds: changing the scale midway changes only the real
// time the wait takes.
TEST_F(TimerTest, DelayCountsGameSecondsWhenTheScaleChanges) {
  hub.Invoke("BattleStart", 3.0, Stamp());
  game.AdvanceReal(1.0);  // 1 game second at scale 1
  ASSERT_TRUE(game.SetTimeScale(2.0));
  game.AdvanceReal(0.99);  // 2.98 game seconds so far
  EXPECT_TRUE(fired_at.empty());
  // Adds 0.02 game seconds at scale 2, which brings 2.98 to 3.0 after 2.0 real seconds.
  game.AdvanceReal(0.01);
  ASSERT_EQ(fired_at.size(), 1U);
  EXPECT_NEAR(fired_at[0], 3.0, 1e-6);
  EXPECT_NEAR(game.RealTime(), 2.0, 1e-6);
}

TEST_F(TimerTest, TimersDieWithTheirObject) {
  int fired = 0;
  hub.Invoke("A", 1.0, [&] { ++fired; });
  hub.InvokeRepeating("B", 0.5, 0.5, [&] { ++fired; });
  game.Destroy(hub);
  // The timers go together with the object, not when they would next fall due.
  EXPECT_EQ(game.Timers().PendingCount(), 0U);
  game.AdvanceGame(5.0);
  EXPECT_EQ(fired, 0);
}

TEST_F(TimerTest, ObjectDestroyedByAnEarlierCallbackLosesItsLaterCalls) {
  Recorder& victim = game.Create<Recorder>("victim", &log);
  bool victim_fired = false;
  hub.Invoke("kill", 0.1, [&] { game.Destroy(victim); });
  victim.Invoke("late", 0.2, [&] { victim_fired = true; });
  // Both calls are due in this one frame, and the kill at 0.1 runs before the victim's call at
  // 0.2.
  game.Step(1.0);
  EXPECT_FALSE(victim_fired);
  EXPECT_EQ(log.back(), "victim.OnDestroy");
}

}  // namespace
