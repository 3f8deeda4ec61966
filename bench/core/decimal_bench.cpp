/*
 * Times parsing, arithmetic and formatting of core::Decimal in three independent benchmarks. The
 * first parses inside the timed loop because parsing is part of its figure; the other two parse
 * their operands beforehand, so their loops hold arithmetic or formatting alone.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/decimal.h"
#include "core/number_format.h"

namespace {

// The loading of a save: balances parsed from text, summed and written back.
void BM_DecimalParseAddToString(benchmark::State& state) {
  const std::vector<std::string> texts = {"999999999999999999", "1234.5", "-0.0000000001", "42",
                                          "123456789012345678.123456789"};
  for (auto _ : state) {
    core::Decimal sum;
    // A text that fails to parse adds zero, so the sum goes on.
    for (const auto& t : texts) sum += core::Decimal::Parse(t).value_or(core::Decimal());
    benchmark::DoNotOptimize(sum.ToString());
  }
}
BENCHMARK(BM_DecimalParseAddToString);

// One kill's experience with its bonuses.
void BM_DecimalExpBonus(benchmark::State& state) {
  const core::Decimal base = core::Decimal::Parse("123456789.5").value();
  const core::Decimal premium = core::Decimal::Parse("1.3").value();
  const core::Decimal hot = core::Decimal::FromFloat(0.25f);
  for (auto _ : state) {
    core::Decimal gain = base * 2;
    gain += gain * premium;
    // Bonuses compound: 246913579 grows by 1.3 times itself to 567901231.7, then by a quarter to
    // 709876539.625.
    gain += gain * hot;
    benchmark::DoNotOptimize(gain);
  }
}
BENCHMARK(BM_DecimalExpBonus);

void BM_FormatN0(benchmark::State& state) {
  const core::Decimal gold = core::Decimal::Parse("999999999999999999").value();
  for (auto _ : state) benchmark::DoNotOptimize(core::FormatN0(gold));
}
BENCHMARK(BM_FormatN0);

}  // namespace
