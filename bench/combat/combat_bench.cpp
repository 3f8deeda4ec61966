// Automatic field hunting: game-hours simulated per real second, and the cost
// of one wave from its spawn to the end of its cool-down.
#include <benchmark/benchmark.h>

#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

void ThreeMonsterField(CombatHarness& h) {
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().Bt_UpMonsterLevel();
}

// Ten game-minutes per iteration at the game's own 80 frames per second.
void BM_AutomaticFieldHunting(benchmark::State& state) {
  CombatHarness h(42);
  ThreeMonsterField(h);
  h.Battle().AutoToggle->SetIsOn(true);
  h.Battle().SpawnMonster_Field();
  constexpr double kGameSeconds = 600;
  for (auto _ : state) {
    h.Step(kGameSeconds);
    benchmark::DoNotOptimize(h.P().EXP);
  }
  state.counters["game_hours_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kGameSeconds / 3600, benchmark::Counter::kIsRate);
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
