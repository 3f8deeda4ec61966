// A whole local save of a character on the main scene, into a prefs file on
// disk, beside the raw cost of the same bytes: one write, fsync and rename.
// "ratio" is the save's time over the raw write's, both measured here.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/atomic_file.h"
#include "platform/engine/prefs_file_storage.h"
#include "shell/save_and_load.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace {

using Clock = std::chrono::steady_clock;

// The baseline: the bytes written to a temp file, synced, renamed over the target.
void RawWrite(const std::filesystem::path& target, const std::string& bytes) {
  const std::string temp = target.string() + ".raw";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ::fsync(fd);
  ::close(fd);
  if (ok) std::rename(temp.c_str(), target.c_str());
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_WholeLocalSave(benchmark::State& state) {
  // Beside the build, on a real disk (a temp folder may be in memory).
  const std::filesystem::path dir = std::filesystem::current_path() / "local_save_bench.data";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "prefs.json";
  {
    game::testing::TestGameOptions options;
    options.prefs_storage = std::make_shared<engine::FilePrefsStorage>(file);
    game::testing::TestGame test(options);
    test.CreateAccount("bench", "pw1234", "벤치");
    game::testing::ReachMainScene(test, "bench", "pw1234");
    game::SaveAndLoad& save = game::SaveAndLoad::Instance();
    save.SaveAllLocal();
    const std::string bytes = engine::ReadWholeFile(file).value_or("");

    double save_seconds = 0;
    double raw_seconds = 0;
    for (auto _ : state) {
      const auto t0 = Clock::now();
      save.SaveAllLocal();
      const auto t1 = Clock::now();
      RawWrite(dir / "raw.json", bytes);
      const auto t2 = Clock::now();
      save_seconds += Seconds(t1 - t0);
      raw_seconds += Seconds(t2 - t1);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["save_us"] = save_seconds / n * 1e6;
    state.counters["raw_us"] = raw_seconds / n * 1e6;
    state.counters["ratio"] = raw_seconds > 0 ? save_seconds / raw_seconds : 0;
    state.counters["bytes"] = static_cast<double>(bytes.size());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WholeLocalSave)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
