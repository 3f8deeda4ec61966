#include "platform/engine/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game.h"
#include "platform/engine/scene_object.h"

namespace {

using engine::ClipCue;

struct Owner : engine::SceneObject {};

// An animator driven by a scene object, with a log of its end events.
struct AnimatorClipTest : ::testing::Test {
  engine::Game game;
  Owner& owner = game.Create<Owner>("owner");
  engine::Animator ani{"ani"};
  std::vector<std::string> ends;

  AnimatorClipTest() { ani.DriveBy(owner); }
  std::function<void()> Note(std::string what) {
    return [this, what] { ends.push_back(what); };
  }
};

TEST(AnimatorTest, RecordsTriggersInOrderAndValuesByName) {
  engine::Animator ani("ani");
  ani.SetTrigger("Start");
  ani.SetTrigger("Lvup");
  ani.SetTrigger("Start");
  ani.SetInteger("State", 2);
  ani.SetBool("Open", true);
  EXPECT_EQ(ani.Triggers(), (std::vector<std::string>{"Start", "Lvup", "Start"}));
  EXPECT_EQ(ani.GetInteger("State"), 2);
  EXPECT_EQ(ani.GetInteger("Other"), 0);
  EXPECT_TRUE(ani.GetBool("Open"));
  EXPECT_FALSE(ani.GetBool("Other"));
}

// The enchant panel's chain: State 0 plays the work, whose end moves to the
// result (State 2), whose end goes idle (State 1), which plays nothing.
TEST_F(AnimatorClipTest, IntegerCuedClipsChainThroughTheirEndEvents) {
  ani.AddClip("Work", 1.0, ClipCue::OnInteger("State", 0), [this] {
    Note("work")();
    ani.SetInteger("State", 2);
  });
  ani.AddClip("Result", 0.5, ClipCue::OnInteger("State", 2), [this] {
    Note("result")();
    ani.SetInteger("State", 1);
  });
  ani.SetInteger("State", 1);
  ani.SetInteger("State", 0);
  EXPECT_EQ(ani.PlayingClip(), "Work");
  game.AdvanceGame(0.95);
  EXPECT_TRUE(ends.empty());
  game.AdvanceGame(0.1);
  EXPECT_EQ(ends, (std::vector<std::string>{"work"}));
  EXPECT_EQ(ani.PlayingClip(), "Result");
  game.AdvanceGame(0.5);
  EXPECT_EQ(ends, (std::vector<std::string>{"work", "result"}));
  EXPECT_EQ(ani.PlayingClip(), "");
}

TEST_F(AnimatorClipTest, LeavingTheCueBeforeTheEndCallsNoEndEvent) {
  ani.AddClip("Work", 1.0, ClipCue::OnInteger("State", 0), Note("work"));
  ani.SetInteger("State", 0);
  game.AdvanceGame(0.5);
  ani.SetInteger("State", 1);
  game.AdvanceGame(5.0);
  EXPECT_TRUE(ends.empty());
  // Cued again, it plays from its start.
  ani.SetInteger("State", 0);
  game.AdvanceGame(1.0);
  EXPECT_EQ(ends.size(), 1U);
}

// The craft gauge: one unit long at speed 1/t lasts t game seconds, and a
// speed change halfway keeps what was played.
TEST_F(AnimatorClipTest, SpeedScalesTheClipAndAChangeKeepsWhatWasPlayed) {
  ani.AddClip("Gauge", 1.0, ClipCue::OnBool("State", true), Note("gauge"));
  ani.SetSpeed(1.0 / 4.0);
  ani.SetBool("State", true);
  game.AdvanceGame(2.0);
  EXPECT_NEAR(ani.NormalizedTime(), 0.5, 0.02);
  ani.SetSpeed(1.0);  // the other half takes 0.5 s
  game.AdvanceGame(0.45);
  EXPECT_TRUE(ends.empty());
  game.AdvanceGame(0.1);
  ASSERT_EQ(ends.size(), 1U);
  // A speed of 0 holds a clip for ever.
  ani.SetBool("State", false);
  ani.SetSpeed(0);
  ani.SetBool("State", true);
  game.AdvanceGame(100.0);
  EXPECT_EQ(ends.size(), 1U);
  EXPECT_EQ(ani.PlayingClip(), "Gauge");
}

TEST_F(AnimatorClipTest, ATriggerRestartsItsClipEachTimeAndScaledTimeCounts) {
  ani.AddClip("Bar", 2.0, ClipCue::OnTrigger("Start"), Note("bar"));
  game.SetTimeScale(2.0);
  ani.SetTrigger("Start");
  game.AdvanceReal(0.5);
  ani.SetTrigger("Start");  // from its start again: 2 more game seconds
  game.AdvanceReal(0.9);
  EXPECT_TRUE(ends.empty());
  game.AdvanceReal(0.2);
  EXPECT_EQ(ends.size(), 1U);
}

TEST_F(AnimatorClipTest, AnEndDueAfterTheAnimatorWentAwayCallsNothing) {
  bool called = false;
  {
    engine::Animator gone("gone");
    gone.DriveBy(owner);
    gone.AddClip("Bar", 1.0, ClipCue::OnTrigger("Start"), [&called] { called = true; });
    gone.SetTrigger("Start");
  }
  game.AdvanceGame(2.0);
  EXPECT_FALSE(called);
}

}  // namespace
