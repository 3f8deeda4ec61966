#pragma once
// What the hunt benchmarks print: the hunt's time per game-hour beside a raw
// baseline timed in the same iteration, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace game::testing {

inline constexpr double kGameHour = 3600;

class HuntFigures {
 public:
  template <class Fn>
  void TimeHunt(Fn&& fn) {
    hunt_ += Time(fn);
    ++iterations_;
  }
  template <class Fn>
  void TimeBaseline(Fn&& fn) {
    baseline_ += Time(fn);
  }
  // Counters "hunt_ms", `baseline_name` (both per iteration) and "x_baseline".
  void Report(benchmark::State& state, const std::string& baseline_name) const;

 private:
  template <class Fn>
  static double Time(Fn& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  double hunt_ = 0;
  double baseline_ = 0;
  std::int64_t iterations_ = 0;
};

// The raw floor of a timer: `count` calls through std::function, each taken
// in due order from a std::multimap where the one before put it, with a few
// other calls pending as in a fight.
void BareTimerDispatches(std::uint64_t count);

}  // namespace game::testing
