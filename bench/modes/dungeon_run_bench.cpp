// A whole 10-round run of the shipped goblin cave (map 2001), from the start
// button to the release after the clear, in the real main scene on the
// in-memory store and server, by a level-30 character. Printed as runs per
// real second beside the same number of bare timer dispatches timed in the
// same iteration ("x_baseline": the run's time over theirs).
// Run from the repository root (or with $GAME_RESOURCES set).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/combat/hunt_figures.h"
#include "combat/battle_manager.h"
#include "combat/locate_manager.h"
#include "combat/new_battle_manager.h"
#include "modes/dungeon/dungeon_manager.h"
#include "player/player.h"
#include "shell/game_managers.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

constexpr int kGoblinCave = 2001;
constexpr double kStep = 0.1;
constexpr int kMostSteps = 20'000;  // far beyond a run; a run that never ends is an error

void BM_GoblinCaveRun(benchmark::State& state) {
  TestGameOptions options;
  options.seed = 42;
  TestGame t(options);
  t.CreateAccount("runner01", "pw1234", "던전러너");
  ReachMainScene(t, "runner01", "pw1234");
  if (t.Scene() != kMainScene) {
    state.SkipWithError("no main scene (run from the repository root)");
    return;
  }
  Player& p = Player::Instance();
  p.Lv = 30;
  p.JobID = Player::kFirstJobRow + 29;
  GameManagers::Instance().SetStat();
  LocateManager::Instance().GoAnotherMap(kGoblinCave);
  t.AdvanceGame(LocateManager::kTransition);
  if (p.NowLocate != kGoblinCave || DungeonManager::Instance().DungeonMaxRound != 10) {
    state.SkipWithError("the goblin cave did not open");
    return;
  }
  NewBattleManager& battle = NewBattleManager::Instance();
  HuntFigures figures;
  double run_ms = 0;
  for (auto _ : state) {
    BattleManager::Instance().dungeonclearCount = 0;  // no picture check between the runs
    const std::uint64_t fired = t.Game().Timers().FiredCount();
    bool released = false;
    figures.TimeHunt([&] {
      battle.DungeonStartButton();
      for (int i = 0; i < kMostSteps && battle.CantBattle; ++i) t.AdvanceGame(kStep);
      released = !battle.CantBattle;
    });
    if (!released || DungeonManager::Instance().DungeonCurRound != 1) {
      state.SkipWithError("a run did not reach its clear");
      return;
    }
    state.PauseTiming();
    figures.TimeBaseline([&] { BareTimerDispatches(t.Game().Timers().FiredCount() - fired); });
    state.ResumeTiming();
  }
  figures.Report(state, "bare_dispatch_ms");
  run_ms = state.counters["hunt_ms"];
  state.counters["runs_per_s"] = run_ms > 0 ? 1000.0 / run_ms : 0;
}
BENCHMARK(BM_GoblinCaveRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::testing
