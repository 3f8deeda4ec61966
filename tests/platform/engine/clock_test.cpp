/*
 * Checks how Clock and Game turn frames into real and game time: a frame lasts 1 / frame rate in
 * real seconds, and game time grows by that length times the time scale.
 */
#include "platform/engine/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/game.h"

namespace {

TEST(ClockTest, RefusesTimeScalesThatWouldRunTimeBackwards) {
  engine::Clock clock;
  for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    // A refused scale leaves the one in force, here the initial 1.0.
    EXPECT_FALSE(clock.SetTimeScale(bad)) << bad;
    EXPECT_EQ(clock.TimeScale(), 1.0);
  }
  EXPECT_TRUE(clock.SetTimeScale(0));
  EXPECT_TRUE(clock.SetTimeScale(1.3));
  EXPECT_EQ(clock.TimeScale(), 1.3);
}

TEST(ClockTest, FrameRateDefaultsToSixtyAndSetsFrameLength) {
  engine::Game game;
  EXPECT_EQ(game.TargetFrameRate(), 60);
  game.RunFrames(60);
  EXPECT_NEAR(game.RealTime(), 1.0, 1e-9);
  EXPECT_EQ(game.FrameCount(), 60U);

  game.SetTargetFrameRate(40);
  game.RunFrames(40);
  // 60 frames of 1/60 s plus 40 frames of 1/40 s make 2 s.
  EXPECT_NEAR(game.RealTime(), 2.0, 1e-9);
  // A rate of 0 brings back the default.
  game.SetTargetFrameRate(0);
  EXPECT_EQ(game.TargetFrameRate(), 60);
}

TEST(ClockTest, GameTimeFollowsTheScaleAndAdvanceLandsExactly) {
  engine::Game game;
  ASSERT_TRUE(game.SetTimeScale(3.0));
  game.RunFrames(60);
  EXPECT_NEAR(game.GameTime(), 3.0, 1e-9);
  EXPECT_NEAR(game.RealTime(), 1.0, 1e-9);
  EXPECT_NEAR(game.DeltaTime(), 3.0 / 60, 1e-12);

  // 1.3 does not divide into frames: the last frame is cut short.
  ASSERT_TRUE(game.SetTimeScale(1.3));
  // At 1.3 / 60 game seconds a frame, 2.0 takes about 92.3 frames: 92 whole ones and a short one.
  game.AdvanceGame(2.0);
  EXPECT_NEAR(game.GameTime(), 5.0, 1e-9);
  EXPECT_NEAR(game.RealTime(), 1.0 + 2.0 / 1.3, 1e-9);

  game.AdvanceReal(0.5);
  EXPECT_NEAR(game.RealTime(), 1.5 + 2.0 / 1.3, 1e-9);
  // 5.0 + 0.5 * 1.3 = 5.65.
  EXPECT_NEAR(game.GameTime(), 5.65, 1e-9);
}

TEST(ClockTest, AdvanceGameStopsWhileTimeStandsStill) {
  engine::Game game;
  ASSERT_TRUE(game.SetTimeScale(0));
  // At scale 0 the target can never be reached, so the call returns with 0 frames run.
  EXPECT_EQ(game.AdvanceGame(1.0), 0);
  EXPECT_EQ(game.GameTime(), 0.0);
  // Real time still passes, frames still run.
  EXPECT_EQ(game.AdvanceReal(1.0), 60);
  EXPECT_EQ(game.GameTime(), 0.0);
}

TEST(ClockTest, LongRunsStayOnTheFrameGrid) {
  engine::Game game;
  // 30 game minutes of 1/60 s frames: rounding must not add or lose a frame.
  const int frames = game.AdvanceGame(1800.0);
  // 1800 s * 60 frames; an error building up over the steps would show as one frame more or less.
  EXPECT_EQ(frames, 108000);
  EXPECT_NEAR(game.GameTime(), 1800.0, 1e-7);
}

}  // namespace
