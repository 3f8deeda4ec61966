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

#include "core/decimal.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_file_storage.h"
#include "player/player.h"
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

// A character on the main scene, its prefs file in a folder beside the build,
// on a real disk (a temp folder may be in memory); the folder goes with it.
class DiskDevice {
 public:
  explicit DiskDevice(const char* folder)
      : dir_(std::filesystem::current_path() / folder), file_(Prepare(dir_) / "prefs.json"), test_(Options(file_)) {
    test_.CreateAccount("bench", "pw1234", "벤치");
    game::testing::ReachMainScene(test_, "bench", "pw1234");
  }
  DiskDevice(const DiskDevice&) = delete;
  DiskDevice& operator=(const DiskDevice&) = delete;
  ~DiskDevice() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& Dir() const { return dir_; }
  const std::filesystem::path& File() const { return file_; }
  game::testing::TestGame& Test() { return test_; }

 private:
  static const std::filesystem::path& Prepare(const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }
  static game::testing::TestGameOptions Options(const std::filesystem::path& file) {
    game::testing::TestGameOptions options;
    options.prefs_storage = std::make_shared<engine::FilePrefsStorage>(file);
    return options;
  }

  std::filesystem::path dir_;
  std::filesystem::path file_;
  game::testing::TestGame test_;
};

void BM_WholeLocalSave(benchmark::State& state) {
  {
    DiskDevice device("local_save_bench.data");
    const std::filesystem::path& dir = device.Dir();
    const std::filesystem::path& file = device.File();
    game::SaveAndLoad& save = game::SaveAndLoad::Instance();
    save.SaveAllLocal();
    const std::string bytes = engine::ReadWholeFile(file).value_or("");

    double save_seconds = 0;
    double raw_seconds = 0;
    int money = 0;
    for (auto _ : state) {
      // A changed balance, or the save finds nothing new and writes nothing.
      game::Player::Instance().SetMoney(core::Decimal(++money));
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
}
BENCHMARK(BM_WholeLocalSave)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The baseline: the same number of bytes written at the same place of a file
// laid out alike, and synced.
void RawLogWrite(int fd, std::size_t at, const std::string& bytes) {
  if (::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at)) == static_cast<ssize_t>(bytes.size())) {
    ::fdatasync(fd);
  }
}

// One save of play as a kill makes it (the bag, the balance and the
// experience), written by the once-a-second flush: one line of the log.
void BM_FlushOfPlay(benchmark::State& state) {
  {
    DiskDevice device("flush_of_play_bench.data");
    const std::filesystem::path& dir = device.Dir();
    engine::Prefs& prefs = device.Test().Game().Service<engine::Prefs>();
    auto& storage = dynamic_cast<engine::FilePrefsStorage&>(prefs.Storage());
    game::SaveAndLoad& save = game::SaveAndLoad::Instance();
    save.SaveAllLocal();
    const std::string raw_path = (dir / "raw.log").string();
    const int raw = ::open(raw_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const std::string zeros(engine::FilePrefsStorage::kLogBound, '\0');
    RawLogWrite(raw, 0, zeros);
    double flush_seconds = 0;
    double raw_seconds = 0;
    std::size_t bytes = 0;
    int money = 0;
    for (auto _ : state) {
      game::Player::Instance().SetMoney(core::Decimal(++money));
      game::Player::Instance().EXP = core::Decimal(money * 3);
      save.SaveInven();
      const std::size_t before = storage.LogBytes();
      const auto t0 = Clock::now();
      prefs.FlushChanges();
      const auto t1 = Clock::now();
      // Past the log's bound the flush wrote the file whole; that time counts, the raw write is the line's.
      const std::size_t after = storage.LogBytes();
      const std::size_t line = after > before ? after - before : after;
      const std::size_t at = after > before ? before : 0;
      const auto t2 = Clock::now();
      RawLogWrite(raw, at, std::string(line, 'x'));
      const auto t3 = Clock::now();
      flush_seconds += Seconds(t1 - t0);
      raw_seconds += Seconds(t3 - t2);
      bytes += line;
    }
    ::close(raw);
    const auto n = static_cast<double>(state.iterations());
    state.counters["flush_us"] = flush_seconds / n * 1e6;
    state.counters["raw_us"] = raw_seconds / n * 1e6;
    state.counters["ratio"] = raw_seconds > 0 ? flush_seconds / raw_seconds : 0;
    state.counters["bytes"] = static_cast<double>(bytes) / n;
  }
}
BENCHMARK(BM_FlushOfPlay)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
