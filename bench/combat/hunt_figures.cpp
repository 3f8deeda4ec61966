/*
 * Turns the summed hunt and baseline times into per-iteration counters, and provides a baseline
 * that keeps taking the earliest call from a multimap and putting it back.
 */
#include "bench/combat/hunt_figures.h"

#include <functional>
#include <map>

namespace game::testing {

void HuntFigures::Report(benchmark::State& state, const std::string& baseline_name) const {
  if (iterations_ == 0) return;
  const auto n = static_cast<double>(iterations_);
  state.counters["hunt_ms"] = hunt_ / n;
  state.counters[baseline_name] = baseline_ / n;
  state.counters["x_baseline"] = baseline_ > 0 ? hunt_ / baseline_ : 0;
}

void BareTimerDispatches(std::uint64_t count) {
  constexpr int kPending = 8;
  std::multimap<double, std::function<void()>> due;
  double now = 0;
  std::uint64_t fired = 0;
  std::function<void()> call = [&fired] { benchmark::DoNotOptimize(++fired); };
  for (int i = 0; i < kPending; ++i) due.emplace(now + i, call);
  for (std::uint64_t i = 0; i < count; ++i) {
    auto next = due.begin();
    now = next->first;
    std::function<void()> fn = std::move(next->second);
    due.erase(next);
    // Due times start at 0 to 7, so the call taken at 0 returns at 8, behind the other seven;
    // eight stay pending.
    due.emplace(now + kPending, fn);
    fn();
  }
  benchmark::DoNotOptimize(fired);
}

}  // namespace game::testing
