// Automatic field hunting: one game-hour per iteration, printed beside the same
// number of bare timer dispatches measured in the same iteration, and the cost
// of one wave from its spawn to the end of its cool-down.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/combat/hunt_figures.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

void ThreeMonsterField(CombatHarness& h) {
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().Bt_UpMonsterLevel();
}

// At the game's own 80 frames per second.
void BM_AutomaticFieldHunting(benchmark::State& state) {
  CombatHarness h(42);
  ThreeMonsterField(h);
  h.Battle().AutoToggle->SetIsOn(true);
  h.Battle().SpawnMonster_Field();
  HuntFigures figures;
  for (auto _ : state) {
    const std::uint64_t fired = h.G().Timers().FiredCount();
    figures.TimeHunt([&] { h.Step(kGameHour); });
    benchmark::DoNotOptimize(h.P().EXP);
    state.PauseTiming();
    figures.TimeBaseline([&] { BareTimerDispatches(h.G().Timers().FiredCount() - fired); });
    state.ResumeTiming();
  }
  figures.Report(state, "bare_dispatch_ms");
}
BENCHMARK(BM_AutomaticFieldHunting)->Unit(benchmark::kMillisecond);

// One wave of three monsters: spawn, 1.4 s to the start, the rounds, 2.4 s of
// cool-down, stepped frame by frame at 80 frames per second.
void BM_OneWave(benchmark::State& state) {
  CombatHarness h(42);
  ThreeMonsterField(h);
  for (auto _ : state) {
    h.Battle().SpawnMonster_Field();
    while (h.Battle().CantBattle) h.T().Frames(1);
  }
}
BENCHMARK(BM_OneWave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game::testing
