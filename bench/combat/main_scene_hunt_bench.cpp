// One game-hour of automatic field hunting in the real main scene. On disk:
// the local store (FilePrefsStorage) and the game server's database in files,
// what a headless run of the game pays, printed beside a raw write + fsync +
// rename of the store's current bytes timed in the same iteration. In memory:
// the same hunt without the disk, the frames' and the game's own share,
// printed beside the same number of bare timer dispatches. "flushes" counts
// the store's writes per game-hour. With quests: the same in memory with a
// repeatable and the main quest both counting the field's kills.
// Run from the repository root (or with $GAME_RESOURCES set).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench/combat/hunt_figures.h"
#include "combat/new_battle_manager.h"
#include "modes/quest_manager.h"
#include "platform/engine/atomic_file.h"
#include "platform/engine/prefs_file_storage.h"
#include "player/player.h"
#include "shell/main_scene.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

constexpr int kFieldHuntQuest = 101;  // a repeatable hunt on the first field

// A store counting its writes.
class CountingStorage : public engine::PrefsStorage {
 public:
  explicit CountingStorage(std::shared_ptr<engine::PrefsStorage> inner) : inner_(std::move(inner)) {}
  engine::PrefsMap Load() override { return inner_->Load(); }
  bool Store(const engine::PrefsMap& entries) override {
    ++stores_;
    return inner_->Store(entries);
  }
  bool StoreChanges(const engine::PrefsMap& entries, const engine::PrefsKeys& changed) override {
    ++stores_;
    return inner_->StoreChanges(entries, changed);
  }
  bool HoldsChanges() const override { return inner_->HoldsChanges(); }
  int Stores() const { return stores_; }

 private:
  std::shared_ptr<engine::PrefsStorage> inner_;
  int stores_ = 0;
};

// The raw floor of one local save: the same bytes written, synced and renamed
// into place with plain system calls.
void RawSave(const std::filesystem::path& path, const std::string& bytes) {
  const std::string temp = path.string() + ".raw";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + temp);
  const bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  const std::string target = path.string() + ".copy";
  if (!written || !synced || std::rename(temp.c_str(), target.c_str()) != 0) {
    throw std::runtime_error("raw save failed");
  }
}

// The quest panel opened once, as a player does: the main quest hunts this
// field, and so does the repeatable one held for the run.
bool HoldFieldQuests(TestGame& t) {
  if (!t.Click("Bt_OpenQuestPanel")) return false;
  QuestManager& quests = QuestManager::Instance();
  quests.NowReapeatQuestID[0] = kFieldHuntQuest;
  quests.RepeatQuestPanel[0]->GetQuest(kFieldHuntQuest);
  return t.Click("Bt_CloseQuestPanel");
}

void Hunt(benchmark::State& state, bool on_disk, bool with_quests = false) {
  TempDir dir;
  const std::filesystem::path prefs_file = dir.Path() / "prefs.json";
  auto storage = std::make_shared<CountingStorage>(
      on_disk ? std::shared_ptr<engine::PrefsStorage>(std::make_shared<engine::FilePrefsStorage>(prefs_file))
              : std::make_shared<engine::MemoryPrefsStorage>());
  TestGameOptions options;
  if (on_disk) options.backend_path = (dir.Path() / "game.db").string();
  options.prefs_storage = storage;
  options.seed = 42;
  TestGame t(options);
  t.CreateAccount("hunter01", "pw1234", "사냥꾼");
  ReachMainScene(t, "hunter01", "pw1234");
  if (t.Scene() != kMainScene || !t.Click("Bt_OpenMap") || !t.Click("Region_0") || !t.Click("Map_1001")) {
    state.SkipWithError("the main scene's map did not open (run from the repository root)");
    return;
  }
  t.AdvanceGame(1.4);
  if (with_quests && !HoldFieldQuests(t)) {
    state.SkipWithError("no quest panel");
    return;
  }
  NewBattleManager::Instance().AutoToggle->SetIsOn(true);
  if (!t.Click("Bt_Hunt")) {
    state.SkipWithError("no hunting button");
    return;
  }
  HuntFigures figures;
  int flushes = 0;
  for (auto _ : state) {
    const int before = storage->Stores();
    const std::uint64_t fired = t.Game().Timers().FiredCount();
    figures.TimeHunt([&] { t.AdvanceGame(kGameHour); });
    flushes += storage->Stores() - before;
    benchmark::DoNotOptimize(Player::Instance().EXP);
    state.PauseTiming();
    if (on_disk) {
      const std::string bytes = engine::ReadWholeFile(prefs_file).value_or(std::string());
      figures.TimeBaseline([&] { RawSave(prefs_file, bytes); });
    } else {
      figures.TimeBaseline([&] { BareTimerDispatches(t.Game().Timers().FiredCount() - fired); });
    }
    state.ResumeTiming();
  }
  figures.Report(state, on_disk ? "raw_save_ms" : "bare_dispatch_ms");
  state.counters["flushes"] = state.iterations() > 0 ? flushes / static_cast<double>(state.iterations()) : 0;
}

void BM_MainSceneHuntOnDisk(benchmark::State& state) { Hunt(state, true); }
void BM_MainSceneHuntInMemory(benchmark::State& state) { Hunt(state, false); }
BENCHMARK(BM_MainSceneHuntOnDisk)->Unit(benchmark::kMillisecond);
void BM_MainSceneHuntInMemoryWithQuests(benchmark::State& state) { Hunt(state, false, true); }
BENCHMARK(BM_MainSceneHuntInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainSceneHuntInMemoryWithQuests)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game::testing
