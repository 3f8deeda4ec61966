// Table loading and lookups over the shipped files ($GAME_RESOURCES or ./resources).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/csv_parser.h"
#include "data/row_group.h"
#include "data/table_set.h"

namespace game {
namespace {

const engine::Resources& Shipped() {
  static const engine::Resources resources;
  return resources;
}

void Quiet(std::string_view) {}

void BM_LoadAllTables(benchmark::State& state) {
  for (auto _ : state) {
    auto set = TableSet::Load(Shipped(), Quiet);
    benchmark::DoNotOptimize(set);
  }
  auto set = TableSet::Load(Shipped(), Quiet);
  if (!set->Get<ITEMDB>().IsLoaded()) state.SkipWithError("no shipped item table under the resource root");
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_ParseItemDatabase(benchmark::State& state) {
  const std::string text = Shipped().LoadText(ITEMDB::kResourcePath).value_or("");
  for (auto _ : state) benchmark::DoNotOptimize(CsvParser2::Parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseItemDatabase)->Unit(benchmark::kMicrosecond);

void BM_ItemFindId(benchmark::State& state) {
  auto set = TableSet::Load(Shipped(), Quiet);
  const ITEMDB& items = set->Get<ITEMDB>();
  std::vector<std::string> keys;
  for (const auto& row : items.GetRowList()) keys.push_back(row.Id);
  keys.emplace_back("999999999");  // one miss in the mix
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(items.Find_Id(keys[i]));
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_ItemFindId);

// The first lookup of a column builds its index; the level table is the largest.
void BM_JobFirstFindId(benchmark::State& state) {
  const std::string text = Shipped().LoadText(JobDB::kResourcePath).value_or("");
  for (auto _ : state) {
    state.PauseTiming();
    JobDB jobs;
    jobs.Load(text, Quiet);
    state.ResumeTiming();
    benchmark::DoNotOptimize(jobs.Find_ID("1000"));
  }
}
BENCHMARK(BM_JobFirstFindId)->Unit(benchmark::kMicrosecond);

void BM_DropGroup(benchmark::State& state) {
  auto set = TableSet::Load(Shipped(), Quiet);
  const MonDropDB& drops = set->Get<MonDropDB>();
  const std::string key = drops.NumRows() > 0 ? drops.GetRowList().back().ID : "1";
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindRowGroup(drops, &MonDropDB::Row::ID, &MonDropDB::Row::Num, key));
  }
}
BENCHMARK(BM_DropGroup);

}  // namespace
}  // namespace game
