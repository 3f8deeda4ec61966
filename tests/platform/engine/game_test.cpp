/*
 * Drives whole games through RunFrames and checks which game counts as current, in what order a
 * frame does its work, and what object lookups see after a change. Hooks, timers, sequences and
 * Recorder objects append to one Log or string, so the order of its entries is the order of
 * execution. Where Recorder objects write to a Log, it is declared before the game, so that it
 * outlives the objects holding its address.
 */
#include "platform/engine/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "tests/platform/engine/recorder.h"

namespace {

using engine_test::Log;
using engine_test::Recorder;

// Never registered anywhere: asking a game for it is enough to get one, and the zero start value
// shows that the instance is new.
struct Counter {
  int value = 0;
};

TEST(GameTest, ServicesLiveInTheirOwnGame) {
  engine::Game first;
  first.Service<Counter>().value = 5;
  {
    // Constructing a game makes it current, and the end of this block hands that role back to the
    // first one.
    engine::Game second;
    EXPECT_EQ(&engine::Game::Current(), &second);
    EXPECT_EQ(second.Service<Counter>().value, 0);
  }
  EXPECT_EQ(&engine::Game::Current(), &first);
  EXPECT_EQ(first.Service<Counter>().value, 5);
}

TEST(GameTest, GamesEndingOutOfOrderNeverLeaveADanglingCurrent) {
  auto first = std::make_unique<engine::Game>();
  auto second = std::make_unique<engine::Game>();
  first.reset();  // not current: the current one stays
  EXPECT_EQ(engine::Game::TryCurrent(), second.get());
  auto third = std::make_unique<engine::Game>();
  // The third game was made last and is current, so the second must be made current again before
  // its end can test the takeover.
  second->MakeCurrent();
  second.reset();  // current: the newest live game takes over
  EXPECT_EQ(engine::Game::TryCurrent(), third.get());
  third.reset();
  EXPECT_EQ(engine::Game::TryCurrent(), nullptr);
}

TEST(GameTest, SteppingAGameMakesItCurrentForItsCode) {
  engine::Game first;
  engine::Game second;  // current now
  Log log;
  engine::Game* seen = nullptr;
  first.AddFrameHook("probe", [&] { seen = engine::Game::TryCurrent(); });
  first.RunFrames(1);
  EXPECT_EQ(seen, &first);
  // The switch lasts only for the run; afterwards the game that was current before is current
  // again.
  EXPECT_EQ(engine::Game::TryCurrent(), &second);
}

// Start, hooks, Update, timers, sequences: in that order within one frame.
TEST(GameTest, FrameRunsStartHooksUpdateTimersThenSequences) {
  Log log;
  engine::Game game;
  auto& obj = game.Create<Recorder>("obj", &log);
  obj.log_updates_ = true;
  game.AddFrameHook("drain", [&] { log.push_back("hook"); });
  obj.Invoke("t", 0.0, [&] { log.push_back("timer"); });
  struct Seq {
    static engine::Sequence Run(Log* l) {
      // Waiting first ensures that the entry is written by a frame and not by StartSequence
      // itself.
      co_await engine::NextFrame();
      l->push_back("sequence");
    }
  };
  obj.StartSequence(Seq::Run(&log));
  // Drops what creating the object logged, so the comparison covers the frame alone.
  log.clear();
  game.RunFrames(1);
  EXPECT_EQ(log, (Log{"obj.Start", "hook", "obj.Update", "timer", "sequence"}));
}

TEST(GameTest, FrameHooksRunInOrderAndASameNameReplaces) {
  engine::Game game;
  std::string seen;
  game.AddFrameHook("backend", [&] { seen += "b"; });
  game.AddFrameHook("chat", [&] { seen += "c"; });
  game.AddFrameHook("backend", [&] { seen += "B"; });
  game.RunFrames(2);
  // The replacement keeps the slot of the hook it replaces: appending it instead would give
  // "cBcB".
  EXPECT_EQ(seen, "BcBc");
  EXPECT_TRUE(game.RemoveFrameHook("chat"));
  EXPECT_FALSE(game.RemoveFrameHook("chat"));
  EXPECT_FALSE(game.HasFrameHook("chat"));
  game.RunFrames(1);
  EXPECT_EQ(seen, "BcBcB");
}

// A hook may replace or remove itself and others while it runs; the frame
// runs the hooks it started with, the next frame the new list.
TEST(GameTest, HooksMayChangeTheHookListWhileTheyRun) {
  engine::Game game;
  std::string seen;
  game.AddFrameHook("first", [&] {
    seen += "1";
    // The lines after this one still use the captures of the hook just replaced, so the game has
    // to keep a running hook alive until it returns.
    game.AddFrameHook("first", [&] { seen += "N"; });
    game.RemoveFrameHook("second");
    game.AddFrameHook("third", [&] { seen += "3"; });
  });
  game.AddFrameHook("second", [&] { seen += "2"; });
  game.RunFrames(2);
  // Frame one runs the old "first" and the already removed "second", giving "12"; frame two runs
  // the replacement and "third", giving "N3".
  EXPECT_EQ(seen, "12N3");
}

class Missing : public engine::SceneObject {};
class MissingChild : public Missing {};

// Lookups by type are cached, misses too: a new object, a destroy or a new
// scene must still be seen by the next lookup.
TEST(GameTest, ObjectLookupsFollowCreationDestroyAndSceneChange) {
  engine::Game game;
  game.RegisterScene(0, "empty", [](engine::Game&) {});
  EXPECT_EQ(game.FindObject<Missing>(), nullptr);
  // Asked twice so that the second answer can come from the remembered miss.
  EXPECT_EQ(game.FindObject<Missing>(), nullptr);
  auto& child = game.Create<MissingChild>("child");
  EXPECT_EQ(game.FindObject<Missing>(), &child) << "a remembered miss outlived a creation";
  EXPECT_EQ(game.FindObject<MissingChild>(), &child);
  game.Destroy(child);
  EXPECT_EQ(game.FindObject<Missing>(), nullptr);
  auto& again = game.Create<Missing>("again");
  EXPECT_EQ(game.FindObject<Missing>(), &again);
  // A lookup by base type finds derived objects, but a plain base object does not answer for the
  // derived type.
  EXPECT_EQ(game.FindObject<MissingChild>(), nullptr);
  game.LoadScene("empty");
  EXPECT_EQ(game.FindObject<Missing>(), nullptr);
  game.Create<MissingChild>("after");
  EXPECT_NE(game.FindObject<MissingChild>(), nullptr);
}

TEST(GameTest, ObjectCreatedDuringAFrameStartsNextFrameBeforeItsFirstUpdate) {
  Log log;
  engine::Game game;
  auto& spawner = game.Create<Recorder>("spawner", &log);
  // Timers run after the frame's start step, so the child only gets its Awake, inside Create, and
  // has to wait a frame for Start.
  spawner.Invoke("spawn", 0.0, [&] { game.Create<Recorder>("child", &log).log_updates_ = true; });
  game.RunFrames(1);
  EXPECT_EQ(log, (Log{"spawner.Awake", "spawner.Start", "child.Awake"}));
  game.RunFrames(1);
  EXPECT_EQ(log, (Log{"spawner.Awake", "spawner.Start", "child.Awake", "child.Start", "child.Update"}));
}

TEST(GameTest, DestroyInsideAFrameStopsUpdatesAtOnceAndFreesAtTheEnd) {
  Log log;
  engine::Game game;
  auto& killer = game.Create<Recorder>("killer", &log);
  auto& victim = game.Create<Recorder>("victim", &log);
  victim.log_updates_ = true;
  game.AddFrameHook("kill", [&] {
    if (!victim.IsDestroyed()) {
      game.Destroy(victim);
      log.push_back(victim.IsDestroyed() ? "marked" : "not marked");
    }
  });
  game.RunFrames(1);
  // Hooks run between Start and Update, so the victim has started but never logs an Update, and
  // its OnDestroy comes after the hook has finished.
  EXPECT_EQ(log, (Log{"killer.Awake", "victim.Awake", "killer.Start", "victim.Start", "marked",
                      "victim.OnDestroy"}));
  EXPECT_EQ(game.ObjectCount(), 1U);
  EXPECT_EQ(game.FindObjects<Recorder>(), (std::vector<Recorder*>{&killer}));
}

TEST(GameTest, DeviceFrameRateDrivesTheFramesAndBackKeyLatchesPerFrame) {
  engine::Game game;
  auto& device = game.Service<engine::Device>();
  device.SetTargetFrameRate(80);
  game.RunFrames(80);
  // 80 frames of 1/80 second add up to one second; the tolerance absorbs rounding in the sum.
  EXPECT_NEAR(game.RealTime(), 1.0, 1e-9);
  game.SetTargetFrameRate(40);
  EXPECT_EQ(device.TargetFrameRate(), 40);

  std::vector<bool> seen;
  game.AddFrameHook("back", [&] { seen.push_back(device.BackPressedThisFrame()); });
  device.PressBack();
  game.RunFrames(2);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
