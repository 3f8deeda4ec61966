// Whole arena duels (fixed loadouts, the game's seeded generator, a stepped
// clock) per real second, printed beside the same number of bare timer
// dispatches measured in the same run, and their ratio.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/combat/hunt_figures.h"
#include "modes/arena/arena_manager.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

// A duel from its first round to its end, both sides with traits that fire often.
void OneDuel(TestGame& t, ArenaManager& a) {
  a.savetemp = *ReadLoadout("1000,1003,1006,1013,1016,1018,1020,1022");
  a.stringdata = *ReadLoadout("1001,1004,1009,1014,1017,1019,1021,1023");
  a.enemybp = Player::Instance().BattlePoint;
  a.mymaxhp = a.enemymaxhp = a.enemybp * ArenaManager::PVPPercent;
  a.myplayerfloat[체력] = a.mymaxhp;
  a.enemyplayerfloat[체력] = a.enemymaxhp;
  a.SetPVPStat();
  a.ispvpastart = true;
  a.StartBattle();
  while (a.ispvpastart) t.AdvanceGame(1);
  t.AdvanceGame(3);  // the screen's close after the end
  t.Settle();        // a loss's reply
}

void BM_WholeDuels(benchmark::State& state) {
  TestGame t;
  t.CreateAccount("bench01", "pw1234", "벤치");
  ReachMainScene(t, "bench01", "pw1234");
  ArenaManager& a = ArenaManager::Instance();
  a.enemyname = "상대";
  HuntFigures figures;
  std::int64_t duels = 0;
  for (auto _ : state) {
    const std::uint64_t fired = t.Game().Timers().FiredCount();
    figures.TimeHunt([&] { OneDuel(t, a); });
    ++duels;
    state.PauseTiming();
    figures.TimeBaseline([&] { BareTimerDispatches(t.Game().Timers().FiredCount() - fired); });
    state.ResumeTiming();
  }
  figures.Report(state, "bare_dispatch_ms");
  state.counters["duels_per_s"] = benchmark::Counter(static_cast<double>(duels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeDuels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::testing
