/*
 * Checks coroutine sequences that an object starts and the game resumes, frame by frame, on game
 * time. Stepper holds the sequences under test and records their progress in its own fields, which
 * are therefore readable only while it lives. A sequence runs up to its first unmet wait inside
 * StartSequence, and after that moves on only as the game advances. It ends by finishing, by
 * throwing, by being stopped or with its owner, and its locals are freed then.
 */
#include "platform/engine/sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "tests/platform/engine/recorder.h"

namespace {

using engine_test::Log;

// Counts how many of its kind are alive, to show a sequence's locals are freed.
struct Tracked {
  explicit Tracked(int* alive) : alive_(alive) { ++*alive_; }
  ~Tracked() { --*alive_; }
  // A copy would lower the count when destroyed without having raised it.
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  int* alive_;
};

class Stepper : public engine::SceneObject {
 public:
  std::vector<std::string> steps;
  std::vector<double> times;
  int alive = 0;
  bool flag = false;

  engine::Sequence WaitTwice(double first, double second) {
    // Lives in the coroutine's frame, so alive drops back only when that frame is freed, whether
    // the sequence finished or was cut off.
    Tracked guard(&alive);
    steps.push_back("begin");
    co_await engine::Wait(first);
    times.push_back(GetGame().GameTime());
    steps.push_back("after first");
    co_await engine::Wait(second);
    times.push_back(GetGame().GameTime());
    steps.push_back("end");
  }
  engine::Sequence UntilFlag() {
    co_await engine::WaitUntil([this] { return flag; });
    steps.push_back("flag seen");
  }
  engine::Sequence Frames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame();
      steps.push_back("frame " + std::to_string(GetGame().FrameCount()));
    }
  }
  engine::Sequence DestroySelfAfter(double seconds) {
    Tracked guard(&alive);
    co_await engine::Wait(seconds);
    GetGame().Destroy(*this);
    // The owner is destroyed only in name while its sequence is running, so its fields can still
    // be used up to the next wait.
    steps.push_back("still running after destroy");
    co_await engine::Wait(1.0);
    steps.push_back("never");
  }
  engine::Sequence Throws() {
    co_await engine::NextFrame();
    throw std::runtime_error("sequence fault");
  }
};

struct SequenceTest : ::testing::Test {
  engine::Game game;
  Stepper& owner = game.Create<Stepper>("owner");
};

TEST_F(SequenceTest, RunsToTheFirstWaitAtOnceThenWaitsGameSeconds) {
  const auto id = owner.StartSequence(owner.WaitTwice(1.0, 0.5));
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"begin"}));
  EXPECT_TRUE(game.Sequences().IsRunning(id));
  // At scale 2 the 1.5 game seconds of this test take 0.75 real seconds, which shows that waits
  // follow game time.
  game.SetTimeScale(2.0);
  game.AdvanceGame(0.999);
  EXPECT_EQ(owner.steps.size(), 1U);
  game.AdvanceGame(0.001);
  game.AdvanceGame(0.5);
  ASSERT_EQ(owner.times.size(), 2U);
  EXPECT_NEAR(owner.times[0], 1.0, 1e-6);
  // The second wait counts from the end of the first: 1.0 + 0.5.
  EXPECT_NEAR(owner.times[1], 1.5, 1e-6);
  EXPECT_NEAR(game.RealTime(), 0.75, 1e-6);
  EXPECT_FALSE(game.Sequences().IsRunning(id));
  EXPECT_EQ(owner.alive, 0);
}

TEST_F(SequenceTest, WaitUntilIsCheckedOncePerFrameAndPassesAtOnceWhenTrue) {
  owner.StartSequence(owner.UntilFlag());
  game.RunFrames(3);
  EXPECT_TRUE(owner.steps.empty());
  owner.flag = true;
  game.RunFrames(1);
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"flag seen"}));

  owner.steps.clear();
  owner.StartSequence(owner.UntilFlag());
  // No frame has run since the start: a condition that already holds does not suspend the
  // sequence.
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"flag seen"}));
}

TEST_F(SequenceTest, NextFrameResumesOncePerFrame) {
  owner.StartSequence(owner.Frames(3));
  game.RunFrames(2);
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"frame 1", "frame 2"}));
  // Only the third step is left, so five more frames add one entry.
  game.RunFrames(5);
  EXPECT_EQ(owner.steps.size(), 3U);
}

TEST_F(SequenceTest, CancellingTimedCallsLeavesSequencesRunning) {
  owner.StartSequence(owner.WaitTwice(1.0, 1.0));
  owner.Invoke("x", 0.5, [] {});
  owner.CancelInvoke();
  // Sequences are not filed under their method's name among timed calls, so cancelling by that
  // name does not reach them.
  owner.CancelInvoke("WaitTwice");
  game.AdvanceGame(2.0);
  EXPECT_EQ(owner.steps.back(), "end");
}

TEST_F(SequenceTest, DestroyingTheOwnerEndsItsSequencesAndFreesThem) {
  Stepper& other = game.Create<Stepper>("other");
  other.StartSequence(other.WaitTwice(1.0, 1.0));
  owner.StartSequence(owner.WaitTwice(1.0, 1.0));
  // Read before Destroy, because the owner and its counter are gone afterwards.
  int owner_alive = owner.alive;
  EXPECT_EQ(owner_alive, 1);
  game.Destroy(owner);  // freed at once: nothing is running
  EXPECT_EQ(game.Sequences().Count(), 1U);
  game.AdvanceGame(3.0);
  EXPECT_EQ(other.steps.back(), "end");
}

TEST_F(SequenceTest, StopAllSequencesEndsOnlyTheOwnersOwn) {
  Stepper& other = game.Create<Stepper>("other");
  owner.StartSequence(owner.WaitTwice(1.0, 1.0));
  other.StartSequence(other.WaitTwice(1.0, 1.0));
  owner.StopAllSequences();
  // The owner is still alive here, so its counter can show that stopping freed the locals at once,
  // without a frame.
  EXPECT_EQ(owner.alive, 0);
  EXPECT_EQ(owner.RunningSequences(), 0U);
  game.AdvanceGame(3.0);
  EXPECT_EQ(owner.steps, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(other.steps.back(), "end");
}

TEST_F(SequenceTest, SequenceThatDestroysItsOwnerEndsAtItsNextWait) {
  owner.StartSequence(owner.DestroySelfAfter(1.0));
  game.AdvanceGame(1.0);
  // The owner is gone; the steps lived in it, so look at the sequencer.
  EXPECT_EQ(game.Sequences().Count(), 0U);
  EXPECT_EQ(game.ObjectCount(), 0U);
  // Runs past the last one-second wait, where a sequence left behind would resume on a freed
  // object.
  game.AdvanceGame(2.0);
}

TEST_F(SequenceTest, AThrowingSequenceEndsAndTheErrorReachesTheFrame) {
  owner.StartSequence(owner.Throws());
  // The first frame resumes the sequence, and its exception comes out of RunFrames to the caller.
  // The sequence is already removed by then, so later frames do not meet it again.
  EXPECT_THROW(game.RunFrames(1), std::runtime_error);
  EXPECT_EQ(game.Sequences().Count(), 0U);
  game.RunFrames(2);  // the game goes on
}

TEST_F(SequenceTest, DestroyedObjectStartsNothing) {
  Stepper& gone = game.Create<Stepper>("gone");
  // Inside a dispatch the destroyed object is kept until the end, which is why gone can still be
  // called and read below.
  game.Dispatch([&] {
    game.Destroy(gone);
    // An id of 0 means nothing was started; the refused sequence must leave no Tracked alive
    // either.
    EXPECT_EQ(gone.StartSequence(gone.WaitTwice(1.0, 1.0)), 0U);
    EXPECT_EQ(gone.alive, 0);
  });
}

}  // namespace
