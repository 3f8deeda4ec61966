// Table loading and lookups over the shipped files ($GAME_RESOURCES or ./resources).
// The load and parse figures are printed beside a raw baseline measured in the
// same run: reading the same bytes, and a memchr walk over every cell.
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/csv_parser.h"
#include "data/row_group.h"
#include "data/table_set.h"

namespace game {
namespace {

// Thread CPU time: the figures stay comparable on a machine busy with other work.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

const engine::Resources& Shipped() {
  static const engine::Resources resources;
  return resources;
}

void Quiet(std::string_view) {}

std::vector<std::filesystem::path> TableFiles() {
  std::vector<std::filesystem::path> files;
#define DATA_BENCH_FILE(Cls) files.push_back(Shipped().Root() / (std::string(Cls::kResourcePath) + ".csv"));
  GAME_DATA_TABLES(DATA_BENCH_FILE)
#undef DATA_BENCH_FILE
  return files;
}

// The raw baseline: each file's bytes with one fread into a buffer of its size.
std::size_t ReadRaw(const std::vector<std::filesystem::path>& files) {
  std::size_t total = 0;
  for (const auto& file : files) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) continue;
    std::string bytes(std::filesystem::file_size(file), '\0');
    total += std::fread(bytes.data(), 1, bytes.size(), in);
    std::fclose(in);
    benchmark::DoNotOptimize(bytes.data());
  }
  return total;
}

// Every table's first column (its id) indexed, as the first lookups would.
void IndexIds(const TableSet& set) {
  auto index = [](const auto& table) {
    using Table = std::remove_cvref_t<decltype(table)>;
    benchmark::DoNotOptimize(table.FindFirstBy(Table::kColumns[0].field, ""));
  };
#define DATA_BENCH_INDEX(Cls) index(set.Get<Cls>());
  GAME_DATA_TABLES(DATA_BENCH_INDEX)
#undef DATA_BENCH_INDEX
}


void BM_LoadAllTables(benchmark::State& state) {
  const auto files = TableFiles();
  double raw = 0;
  double load = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    benchmark::DoNotOptimize(ReadRaw(files));
    const double t1 = CpuSeconds();
    auto set = TableSet::Load(Shipped(), Quiet);
    IndexIds(*set);
    const double t2 = CpuSeconds();
    raw += t1 - t0;
    load += t2 - t1;
  }
  auto set = TableSet::Load(Shipped(), Quiet);
  if (!set->Get<ITEMDB>().IsLoaded()) state.SkipWithError("no shipped item table under the resource root");
  const auto n = static_cast<double>(state.iterations());
  state.counters["raw_read_us"] = raw / n * 1e6;
  state.counters["load_us"] = load / n * 1e6;
  state.counters["x_raw_read"] = load / raw;
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// About 50 MB of game data: the shipped files over and over.
const std::string& LargeText() {
  static const std::string text = [] {
    std::string one;
#define DATA_BENCH_TEXT(Cls) one += Shipped().LoadText(Cls::kResourcePath).value_or("");
    GAME_DATA_TABLES(DATA_BENCH_TEXT)
#undef DATA_BENCH_TEXT
    std::string all;
    if (one.empty()) return all;
    while (all.size() < 50'000'000) all += one;
    return all;
  }();
  return text;
}

// The raw baseline: memchr from one comma to the next through the whole text.
std::size_t MemchrCells(std::string_view text) {
  std::size_t commas = 0;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while ((at = static_cast<const char*>(std::memchr(at, ',', static_cast<std::size_t>(end - at)))) != nullptr) {
    ++commas;
    ++at;
  }
  return commas;
}

void BM_ParseLargeFile(benchmark::State& state) {
  const std::string& text = LargeText();
  if (text.empty()) state.SkipWithError("no shipped tables under the resource root");
  double raw = 0;
  double parse = 0;
  for (auto _ : state) {
    const double t0 = CpuSeconds();
    benchmark::DoNotOptimize(MemchrCells(text));
    const double t1 = CpuSeconds();
    benchmark::DoNotOptimize(CsvParser2::Scan(text).Cells());
    const double t2 = CpuSeconds();
    raw += t1 - t0;
    parse += t2 - t1;
  }
  const double mb = static_cast<double>(text.size()) * static_cast<double>(state.iterations()) / 1e6;
  state.counters["memchr_MBps"] = mb / raw;
  state.counters["parse_MBps"] = mb / parse;
  state.counters["of_memchr"] = raw / parse;
}
BENCHMARK(BM_ParseLargeFile)->Unit(benchmark::kMillisecond)->Iterations(5);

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
  for (const auto& row : items.GetRowList()) keys.emplace_back(row.Id);
  keys.emplace_back("999999999");  // one miss in the mix
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(items.Find_Id(keys[i]));
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_ItemFindId);

// The first lookup of a column other than the id (whose index the load
// builds) builds its index; the level table is the largest. The raw
// baseline: a standard hash map of the same cells, built and asked once.
void BM_JobFirstFindLv(benchmark::State& state) {
  const std::string text = Shipped().LoadText(JobDB::kResourcePath).value_or("");
  double raw = 0;
  double first = 0;
  for (auto _ : state) {
    state.PauseTiming();
    JobDB jobs;
    jobs.Load(text, Quiet);
    state.ResumeTiming();
    const double t0 = CpuSeconds();
    benchmark::DoNotOptimize(jobs.Find_Lv("10"));
    const double t1 = CpuSeconds();
    std::unordered_map<std::string_view, std::uint32_t> map;
    map.reserve(jobs.GetRowList().size());
    std::uint32_t at = 0;
    for (const auto& row : jobs.GetRowList()) map.emplace(row.Lv, at++);
    benchmark::DoNotOptimize(map.find("10"));
    const double t2 = CpuSeconds();
    first += t1 - t0;
    raw += t2 - t1;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["first_find_us"] = first / n * 1e6;
  state.counters["raw_map_us"] = raw / n * 1e6;
  state.counters["x_raw_map"] = first / raw;
}
BENCHMARK(BM_JobFirstFindLv)->Unit(benchmark::kMicrosecond);

void BM_DropGroup(benchmark::State& state) {
  auto set = TableSet::Load(Shipped(), Quiet);
  const MonDropDB& drops = set->Get<MonDropDB>();
  const std::string key(drops.NumRows() > 0 ? std::string_view(drops.GetRowList().back().ID) : "1");
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindRowGroup(drops, &MonDropDB::Row::ID, &MonDropDB::Row::Num, key));
  }
}
BENCHMARK(BM_DropGroup);

}  // namespace
}  // namespace game
