/*
 * Checks the life of scenes: when objects wake, start and die, what survives a change, and when a
 * requested load takes effect. The fixture registers two scenes whose builders create objects that
 * write to a shared log, so the order of events can be compared as a list. A load asked for from
 * outside runs at once, while one asked for inside a frame, click or dispatch waits until that
 * work is over. Singletons are looked up in the live game, and persistent objects carry their
 * widgets and timers along.
 */
#include "platform/engine/scene_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "tests/platform/engine/recorder.h"

namespace {

using engine_test::Log;
using engine_test::Recorder;

class Hub : public engine::SceneSingleton<Hub> {
 public:
  // Set to 7 on the first hub, so a 0 later shows a new object even if it were to land at the same
  // address.
  int calls = 0;
};

class Character : public engine::SceneSingleton<Character> {
 protected:
  // Awake runs as part of the scene load, so the object is already persistent by the time another
  // scene replaces this one.
  void Awake() override { SetPersistent(true); }
};

// Reads another object in Awake, the way the main scene's initialiser sizes
// tables that a later object of the builder holds.
class Initialiser : public Recorder {
 public:
  using Recorder::Recorder;

 protected:
  void Awake() override { Note(Hub::TryInstance() != nullptr ? "Awake sees hub" : "Awake without hub"); }
};

struct SceneTest : ::testing::Test {
  Log log;  // outlives the game, whose end still logs
  engine::Game game;

  void SetUp() override {
    game.RegisterScene(1, "1.StartScene", [this](engine::Game& g) {
      g.Create<Character>("Player");
      g.Create<Initialiser>("init", &log);
      // Created after init on purpose: init can see the hub in Awake only if waking waits until
      // the whole builder has run.
      g.Create<Hub>("hub");
      g.Create<Recorder>("login", &log);
      g.Ui().AddRoot<engine::Panel>("Canvas").Add<engine::Text>("Title", "로그인");
    });
    game.RegisterScene(2, "2.SelectCharacter", [this](engine::Game& g) {
      g.Create<Hub>("hub");
      g.Create<Recorder>("select", &log);
    });
  }
};

TEST_F(SceneTest, BuildAwakensAllObjectsInBuilderOrderThenStartsBeforeTheFirstFrame) {
  ASSERT_TRUE(game.LoadScene("1.StartScene"));
  EXPECT_EQ(game.CurrentSceneName(), "1.StartScene");
  EXPECT_EQ(game.CurrentSceneIndex(), 1);
  // Loading alone wakes the objects; the Start entries appear only once a frame runs. Player and
  // hub are no Recorders, so they leave no entries.
  EXPECT_EQ(log, (Log{"init.Awake sees hub", "login.Awake"}));
  game.RunFrames(1);
  EXPECT_EQ(log, (Log{"init.Awake sees hub", "login.Awake", "init.Start", "login.Start"}));
  game.RunFrames(3);
  EXPECT_EQ(log.size(), 4U);  // Start only once
}

TEST_F(SceneTest, SceneChangeDestroysNonPersistentObjectsAndTheirWidgets) {
  game.LoadScene("1.StartScene");
  Character* player = &Character::Instance();
  game.RunFrames(1);
  log.clear();
  ASSERT_TRUE(game.LoadScene(2));
  // The old scene is torn down before the new one wakes, and the objects go in the order they were
  // created.
  EXPECT_EQ(log, (Log{"init.OnDestroy", "login.OnDestroy", "select.Awake"}));
  EXPECT_EQ(&Character::Instance(), player);
  EXPECT_EQ(game.FindWidget("Title"), nullptr);
  EXPECT_EQ(game.ObjectCount(), 3U);  // Player, hub, select
}

TEST_F(SceneTest, SingletonIsFoundAgainAfterASceneChange) {
  game.LoadScene("1.StartScene");
  Hub& first = Hub::Instance();
  first.calls = 7;
  EXPECT_EQ(&Hub::Instance(), &first);
  game.LoadScene("2.SelectCharacter");
  Hub& second = Hub::Instance();
  EXPECT_EQ(second.calls, 0);
  EXPECT_EQ(game.FindObjects<Hub>().size(), 1U);
}

TEST_F(SceneTest, SingletonWithoutObjectIsNullOrThrows) {
  EXPECT_EQ(Hub::TryInstance(), nullptr);
  EXPECT_THROW(Hub::Instance(), std::logic_error);
  game.LoadScene(2);
  EXPECT_NE(Hub::TryInstance(), nullptr);
  // No frame is running, so the hub is gone as soon as this returns and the next lookup gives
  // null.
  game.Destroy(Hub::Instance());
  EXPECT_EQ(Hub::TryInstance(), nullptr);
}

TEST_F(SceneTest, SingletonsResolveInTheirOwnGame) {
  game.LoadScene(2);
  Hub* mine = &Hub::Instance();
  {
    engine::Game other;
    // While the second game lives, lookups go to it and find no hub, though the fixture's game
    // holds one. When it ends, they go back to the first game.
    EXPECT_EQ(Hub::TryInstance(), nullptr);
  }
  EXPECT_EQ(&Hub::Instance(), mine);
}

TEST_F(SceneTest, LoadAskedForInsideAFrameWaitsForItsEnd) {
  game.LoadScene("1.StartScene");
  // An Initialiser is a Recorder too, so index 0 is init and index 1 is login.
  Recorder& login = *game.FindObjects<Recorder>()[1];
  bool later_timer_ran = false;
  login.Invoke("go", 0.0, [&] {
    game.LoadScene("2.SelectCharacter");
    EXPECT_EQ(game.CurrentSceneName(), "1.StartScene");
  });
  // Belongs to the old scene and comes after the load request, so it runs only if the change waits
  // for the frame's remaining timers.
  login.Invoke("same frame", 0.0, [&] { later_timer_ran = true; });
  game.RunFrames(1);
  EXPECT_TRUE(later_timer_ran);
  EXPECT_EQ(game.CurrentSceneName(), "2.SelectCharacter");
}

TEST_F(SceneTest, ButtonHandlerLoadsTheSceneAfterItReturns) {
  game.RegisterScene(3, "3.Loading", [](engine::Game& g) {
    auto& button = g.Ui().AddRoot<engine::Button>("Go", "다음");
    button.AddOnClick([&g] {
      g.LoadScene(1);
      // Still here: this button is not freed under its own handler.
      EXPECT_EQ(g.CurrentSceneIndex(), 3);
    });
  });
  game.LoadScene("3.Loading");
  EXPECT_TRUE(game.Click("Go"));
  // No frame is run in between: the waiting load is carried out before Click returns.
  EXPECT_EQ(game.CurrentSceneIndex(), 1);
  EXPECT_EQ(game.FindWidget("Go"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndChangesNothing) {
  game.LoadScene(1);
  EXPECT_FALSE(game.LoadScene("9.Nowhere"));
  EXPECT_FALSE(game.LoadScene(42));
  auto op = game.LoadSceneAsync("9.Nowhere");
  EXPECT_FALSE(op.IsValid());
  game.RunFrames(1);
  // A refused load does not become done, so IsValid is what tells a refusal from a load still
  // under way.
  EXPECT_FALSE(op.IsDone());
  EXPECT_EQ(game.CurrentSceneIndex(), 1);
}

class Loader : public engine::SceneObject {
 public:
  bool* loaded;
  explicit Loader(bool* flag) : loaded(flag) {}
  engine::Sequence Run() {
    co_await engine::Wait(3.0);
    auto op = GetGame().LoadSceneAsync("2.SelectCharacter");
    // The load destroys this object, and its sequence ends with it instead of resuming here.
    co_await op;
    *loaded = true;  // never reached: this object goes with its scene
  }

 protected:
  void Start() override { StartSequence(Run()); }
};

TEST_F(SceneTest, AsyncLoadCompletesAtTheSafePointAndEndsTheOldScenesSequences) {
  bool resumed = false;
  game.RegisterScene(3, "3.Loading", [&](engine::Game& g) { g.Create<Loader>("loading", &resumed); });
  game.LoadScene(3);
  game.AdvanceGame(2.9);
  EXPECT_EQ(game.CurrentSceneIndex(), 3);
  // Brings the total to 3.1 game seconds, past the 3.0 second wait that 2.9 had not reached.
  game.AdvanceGame(0.2);
  EXPECT_EQ(game.CurrentSceneIndex(), 2);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(game.Sequences().Count(), 0U);
}

TEST_F(SceneTest, PollingAnAsyncLoad) {
  game.LoadScene(1);
  engine::SceneLoadOperation op;
  // The request waits for the end of the dispatch, so the operation is kept outside and read after
  // it, with no frame needed.
  game.Dispatch([&] { op = game.LoadSceneAsync(2); });
  EXPECT_TRUE(op.IsDone());
  EXPECT_EQ(op.Progress(), 1.0F);
}

TEST_F(SceneTest, PersistentObjectKeepsItsWidgetsAcrossScenes) {
  game.LoadScene(1);
  Character& player = Character::Instance();
  game.Ui().AddRootOwnedBy<engine::Text>(&player, "Hud", "Lv 1");
  game.LoadScene(2);
  ASSERT_NE(game.FindWidget<engine::Text>("Hud"), nullptr);
  game.Destroy(player);
  EXPECT_EQ(game.FindWidget("Hud"), nullptr);
}

TEST_F(SceneTest, PersistentObjectKeepsItsTimersWhileTheScenesGo) {
  game.LoadScene(1);
  Character& player = Character::Instance();
  Hub& hub = Hub::Instance();
  int premium = 0;
  int hub_calls = 0;
  player.InvokeRepeating("PreminumInvoke", 1.0, 1800.0, [&] { ++premium; });
  hub.Invoke("RemoveAlert", 4.0, [&] { ++hub_calls; });
  game.AdvanceGame(0.5);
  game.LoadScene(2);
  game.AdvanceGame(1.0);
  EXPECT_EQ(premium, 1);
  EXPECT_EQ(hub_calls, 0);
  // Only 1.5 game seconds have passed, so the hub's call at 4.0 would not have fired yet anyway.
  // The single pending entry, the player's next repeat, is what shows that the hub's timer went
  // with its scene.
  EXPECT_EQ(game.Timers().PendingCount(), 1U);
}

TEST_F(SceneTest, GameEndRunsOnDestroyOfEveryObject) {
  {
    engine::Game local;
    local.Create<Recorder>("a", &log).SetPersistent(true);
    local.Create<Recorder>("b", &log);
    // Drops whatever creation logged, leaving only the entries from the game's end. Persistence
    // spares an object from scene changes, not from this.
    log.clear();
  }
  EXPECT_EQ(log, (Log{"a.OnDestroy", "b.OnDestroy"}));
}

}  // namespace
