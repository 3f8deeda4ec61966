// The stepping loops pass over frames in which nothing would run. What runs
// must not change: every timed call and sequence at the same game time, real
// time and frame number as when each frame runs, and a frame is never passed
// over while something needs it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_singleton.h"

namespace {

class Owner : public engine::SceneSingleton<Owner> {};

class Ticker : public engine::SceneObject, public engine::EveryFrame {
 public:
  int updates = 0;
  bool busy = true;

 protected:
  void Update() override { ++updates; }
  bool NeedsUpdate() const override { return busy; }
};

class BackListener : public engine::SceneObject, public engine::BackKeyListener {
 public:
  std::vector<std::uint64_t> frames;

 protected:
  void OnBackKey() override { frames.push_back(GetGame().FrameCount()); }
};

class Starter : public engine::SceneObject {
 public:
  std::uint64_t started_at = 0;

 protected:
  void Start() override { started_at = GetGame().FrameCount(); }
};

// Counts the frames that run: a hook that never has work is no reason to run one.
struct FrameProbe {
  int frames = 0;
  explicit FrameProbe(engine::Game& game) {
    game.AddFrameHook("probe", [this] { ++frames; }, [] { return engine::Game::kNever; });
  }
};

std::string Stamp(engine::Game& game, const std::string& what) {
  return fmt::format("{} at {} / {} / {}", what, game.GameTime(), game.RealTime(), game.FrameCount());
}

// A seeded mix of one-shot and repeating calls, calls that schedule and cancel
// others, time-scale changes and waiting sequences, stepped in uneven chunks.
std::vector<std::string> RunMix(std::uint64_t seed, bool skipping) {
  engine::Game game;
  game.SetFrameSkipping(skipping);
  game.Service<engine::Device>().SetTargetFrameRate(30);
  std::mt19937_64 rng(seed);
  auto uniform = [&rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
  // Half the delays land on whole frames, where rounding decides the frame.
  auto delay = [&](double hi) {
    const double d = uniform(0, hi);
    return uniform(0, 1) < 0.5 ? d : static_cast<int>(d * 30) / 30.0;
  };
  std::vector<std::string> log;
  Owner& owner = game.Create<Owner>("owner");
  std::function<void(int)> plant = [&](int depth) {
    const std::string name = fmt::format("t{}", log.size() % 7);
    owner.Invoke(name, delay(4), [&, name, depth] {
      log.push_back(Stamp(game, name));
      if (depth < 3) plant(depth + 1);
      if (uniform(0, 1) < 0.2) owner.CancelInvoke(fmt::format("t{}", log.size() % 7));
      if (uniform(0, 1) < 0.15) game.SetTimeScale(uniform(0, 1) < 0.5 ? 0.5 : 2.0);
    });
  };
  for (int i = 0; i < 12; ++i) plant(0);
  owner.InvokeRepeating("beat", delay(1), delay(1.7) + 0.1, [&] { log.push_back(Stamp(game, "beat")); });
  struct Waits {
    static engine::Sequence Run(engine::Game* game, std::vector<std::string>* log, double first, double then) {
      co_await engine::Wait(first);
      log->push_back(Stamp(*game, "seq"));
      co_await engine::Wait(then);
      log->push_back(Stamp(*game, "seq again"));
    }
  };
  owner.StartSequence(Waits::Run(&game, &log, delay(5), delay(5)));
  for (int chunk = 0; chunk < 6; ++chunk) {
    // What each loop says it ran counts the frames passed over too.
    const int by_game = game.AdvanceGame(uniform(0.2, 6));
    const int by_real = game.AdvanceReal(uniform(0.1, 2));
    const int asked = static_cast<int>(uniform(1, 40));
    const int by_count = game.RunFrames(asked);
    log.push_back(fmt::format("frames {} {} {} of {}", by_game, by_real, by_count, asked));
  }
  log.push_back(Stamp(game, "end"));
  return log;
}

TEST(FrameSkipping, EveryCallFiresAtTheGameTimeAndFrameOfSteppingEachFrame) {
  for (const std::uint64_t seed : {1U, 2U, 3U, 42U, 20260101U}) {
    const std::vector<std::string> skipped = RunMix(seed, true);
    const std::vector<std::string> stepped = RunMix(seed, false);
    ASSERT_GT(stepped.size(), 20U) << "seed " << seed;
    EXPECT_EQ(skipped, stepped) << "seed " << seed;
  }
}

TEST(FrameSkipping, IdleFramesAreOnlyClockSteps) {
  engine::Game game;
  FrameProbe probe(game);
  Owner& owner = game.Create<Owner>("owner");
  std::vector<std::uint64_t> fired;
  owner.InvokeRepeating("tick", 1.0, 1.0, [&] { fired.push_back(game.FrameCount()); });
  EXPECT_EQ(game.AdvanceGame(10.0), 600) << "every frame counted";
  EXPECT_EQ(game.FrameCount(), 600U);
  EXPECT_EQ(fired, (std::vector<std::uint64_t>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600}));
  // The first frame starts the object; after it only the frames where the call is due run.
  EXPECT_EQ(probe.frames, 11);
}

// Each of these needs every frame, so none is passed over.
TEST(FrameSkipping, NothingIsPassedOverWhileSomethingNeedsEachFrame) {
  struct Case {
    const char* what;
    std::function<void(engine::Game&)> arrange;
  };
  const std::vector<Case> cases = {
      {"an object updated every frame", [](engine::Game& g) { g.Create<Ticker>("ticker"); }},
      {"a frame hook that cannot say it is idle", [](engine::Game& g) { g.AddFrameHook("busy", [] {}); }},
      {"a frame hook with work", [](engine::Game& g) { g.AddFrameHook("work", [] {}, [] { return engine::Game::kNow; }); }},
      {"a sequence waiting on a condition",
       [](engine::Game& g) {
         struct Until {
           static engine::Sequence Run() { co_await engine::WaitUntil([] { return false; }); }
         };
         g.Create<Owner>("owner").StartSequence(Until::Run());
       }},
      {"skipping switched off", [](engine::Game& g) { g.SetFrameSkipping(false); }},
  };
  for (const Case& c : cases) {
    engine::Game game;
    FrameProbe probe(game);
    c.arrange(game);
    game.RunFrames(50);
    game.AdvanceGame(1.0);
    EXPECT_EQ(probe.frames, 110) << c.what;
  }
}

// A hook with work from a real time on (a write due a second after the last)
// acts in the frame it would act in were every frame run.
TEST(FrameSkipping, AHookDueAtARealTimeActsInTheSameFrame) {
  for (const bool skipping : {true, false}) {
    engine::Game game;
    game.SetFrameSkipping(skipping);
    std::vector<std::uint64_t> acted;
    double due = 0.5;
    game.AddFrameHook(
        "write",
        [&] {
          if (game.RealTime() - (due - 0.5) < 0.5) return;
          acted.push_back(game.FrameCount());
          due = game.RealTime() + 0.5;
        },
        [&] { return due; });
    game.AdvanceReal(2.0);
    EXPECT_EQ(acted, (std::vector<std::uint64_t>{30, 60, 90, 120})) << "skipping " << skipping;
  }
}

// Updated in the frames that run anyway; every frame once it has work again.
TEST(FrameSkipping, AnObjectWhoseUpdateHasNothingToDoLetsIdleFramesPass) {
  engine::Game game;
  FrameProbe probe(game);
  Ticker& ticker = game.Create<Ticker>("ticker");
  ticker.busy = false;
  ticker.InvokeRepeating("wake", 0.5, 0.5, [&] { ticker.busy = game.GameTime() > 1.2; });
  game.AdvanceGame(1.0);
  EXPECT_EQ(probe.frames, 3) << "the start and the two calls";
  EXPECT_EQ(ticker.updates, 3);
  game.AdvanceGame(1.0);
  EXPECT_EQ(probe.frames, 3 + 1 + 30) << "the call at 1.5 s, then every frame";
}

TEST(FrameSkipping, BackPressesStartsAndWaitsForTheNextFrameAreNotPassedOver) {
  engine::Game game;
  engine::Device& device = game.Service<engine::Device>();
  BackListener& listener = game.Create<BackListener>("listener");
  game.RunFrames(1);
  device.PressBack();
  game.AdvanceGame(2.0);
  EXPECT_EQ(listener.frames, (std::vector<std::uint64_t>{2}));
  EXPECT_FALSE(device.BackPressedThisFrame()) << "the press belongs to its frame only";

  // Created by a call in the middle of a stretch: starts in the frame after it.
  Starter* made = nullptr;
  std::uint64_t created_at = 0;
  listener.Invoke("make", 0.5, [&] {
    made = &game.Create<Starter>("made");
    created_at = game.FrameCount();
  });
  game.AdvanceGame(2.0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->started_at, created_at + 1);

  struct NextFrames {
    static engine::Sequence Run(engine::Game* game, std::vector<std::uint64_t>* seen) {
      for (int i = 0; i < 3; ++i) {
        co_await engine::NextFrame();
        seen->push_back(game->FrameCount());
      }
    }
  };
  std::vector<std::uint64_t> seen;
  const std::uint64_t from = game.FrameCount();
  listener.StartSequence(NextFrames::Run(&game, &seen));
  game.AdvanceGame(1.0);
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{from + 1, from + 2, from + 3}));
}

}  // namespace
