// The device's saves against a process that dies at any point: a child plays
// on copies of a device's files and is killed at its N-th write, sync or
// rename (every N in turn) or at a random moment; the parent then starts the
// game again on what is left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/decimal.h"
#include "platform/backend/typed_value.h"
#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "platform/engine/prefs_auto_flush.h"
#include "platform/engine/prefs_file_storage.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "tests/support/kill_points.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

using testing::KillPoints;
using testing::TestGame;

constexpr std::string_view kId = "crash";
constexpr std::string_view kPassword = "pw1234";
// Far above the points of one save; reaching it means the count never ended.
constexpr int kMaxPoints = 400;

// A device: its local store and the embedded service's database, in one folder.
std::unique_ptr<TestGame> OpenDevice(const std::filesystem::path& dir) {
  testing::TestGameOptions options;
  options.backend_path = (dir / "service.sqlite3").string();
  options.prefs_storage = std::make_shared<engine::FilePrefsStorage>(dir / "prefs.json");
  return std::make_unique<TestGame>(options);
}

void SaveToCloud(TestGame& t) {
  t.Open("CloudPanel");
  t.Click("Bt_SaveToCloud");
  t.AdvanceGame(BackendInGame::kAbleDelay + 0.1);
}

int RowCloudTime(TestGame& t) {
  const backend::Reply rows = BackendLink::Client(t.Game()).GetMyPrivateRows("character");
  return rows.Rows().empty() ? -1 : backend::ReadInt(rows.Rows().front(), "CloudTime").value_or(-1);
}

class CrashSafetyTest : public ::testing::Test {
 protected:
  // The device as a player leaves it: a character, one cloud save, the game quit.
  void SetUp() override {
    auto t = OpenDevice(snapshot_.Path());
    t->CreateAccount(kId, kPassword, "크래시");
    testing::ReachMainScene(*t, kId, kPassword);
    SaveToCloud(*t);
    ASSERT_EQ(t->Toast(), "저장성공");
    ASSERT_TRUE(engine::FlushPrefsNow(t->Game()));
  }

  // Plays `act` in a child on a fresh copy of the device, killed at its
  // `kill_at`-th point; true when the child was killed there, false when
  // the act ended first (every point has been tried).
  bool KilledAt(int kill_at, const std::function<void(TestGame&)>& act) {
    std::filesystem::remove_all(work_.Path());
    std::filesystem::copy(snapshot_.Path(), work_.Path(), std::filesystem::copy_options::recursive);
    const pid_t child = ::fork();
    if (child == 0) {
      KillPoints::CountDatabaseWrites();
      int code = 1;
      {
        auto t = OpenDevice(work_.Path());
        testing::ReachMainScene(*t, kId, kPassword);
        KillPoints::CountStoreWrites(t->Game());
        KillPoints::Arm(kill_at);
        act(*t);
        code = 0;
      }
      std::_Exit(code);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == KillPoints::kKilledCode) << WEXITSTATUS(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == KillPoints::kKilledCode;
  }

  // Every kill point of `act` in turn; `check` looks at the device after each.
  void KillAtEveryPoint(const std::function<void(TestGame&)>& act, const std::function<void(TestGame&)>& check) {
    int kill_at = 1;
    for (; kill_at <= kMaxPoints && KilledAt(kill_at, act); ++kill_at) {
      SCOPED_TRACE("killed at point " + std::to_string(kill_at));
      auto t = OpenDevice(work_.Path());
      testing::ReachMainScene(*t, kId, kPassword);
      check(*t);
      if (::testing::Test::HasFailure()) return;  // one report is enough
    }
    EXPECT_GT(kill_at, 5) << "the act wrote almost nothing";
    RecordProperty("kill_points", kill_at - 1);
    EXPECT_LE(kill_at, kMaxPoints) << "the act never ended";
  }

  // Killed processes lose nothing the system holds: a folder in memory keeps
  // the syncs cheap and the points the same.
  testing::TempDir snapshot_{testing::TempDir::InMemoryBase()};
  testing::TempDir work_{testing::TempDir::InMemoryBase()};
};

TEST_F(CrashSafetyTest, AKillAtAnyWriteOfALocalSaveLeavesTheOldOrTheNewSave) {
  const core::Decimal before = core::Decimal(0);
  const core::Decimal after = core::Decimal(4321);
  KillAtEveryPoint(
      [&](TestGame&) {
        Player::Instance().SetMoney(after);
        SaveAndLoad::Instance().SaveAllLocal();
      },
      [&](TestGame& t) {
        const core::Decimal money = Player::Instance().GetMoney();
        EXPECT_TRUE(money == before || money == after) << money.ToString();
        auto* storage = dynamic_cast<engine::FilePrefsStorage*>(&t.Prefs().Storage());
        ASSERT_NE(storage, nullptr);
        EXPECT_EQ(storage->LastLoad(), engine::PrefsLoadOutcome::kRead) << "the store itself is always whole";
        Player::Instance().SetMoney(core::Decimal(77));
        EXPECT_TRUE(SaveAndLoad::Instance().SaveAllLocal()) << "the next save is written";
      });
}

TEST_F(CrashSafetyTest, AKillAtAnyWriteOfACloudSaveLeavesADeviceThatCanSave) {
  KillAtEveryPoint([](TestGame& t) { SaveToCloud(t); },
                   [](TestGame& t) {
                     SaveToCloud(t);
                     EXPECT_EQ(t.Toast(), "저장성공");
                     EXPECT_EQ(Player::Instance().CloudTime, RowCloudTime(t));
                   });
}

// ---- Saves that coalesce -------------------------------------------------------------

TEST(SaveCoalescingTest, AKillAtARandomMomentLosesAtMostTheLastSecond) {
  // One step of play: an eighth of a real second (exact in binary), one save each.
  constexpr double kStep = 0.125;
  constexpr int kStepsPerSecond = 8;
  std::mt19937 random(20261231);
  for (int round = 0; round < 12; ++round) {
    testing::TempDir dir(testing::TempDir::InMemoryBase());
    const auto file = dir.Path() / "prefs.json";
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe_fds[0]);
      engine::Game game;
      game.SetService<engine::Prefs>(engine::Prefs::OpenFile(file));
      engine::InstallPrefsAutoFlush(game);
      for (int step = 1; step < 1'000'000; ++step) {
        EncryptedPlayerPrefs::SetInt("progress", step);
        EncryptedPlayerPrefs::SetString("log", std::string(static_cast<std::size_t>(step % 300), 'x'));
        game.Step(kStep);
        if (::write(pipe_fds[1], &step, sizeof step) != static_cast<ssize_t>(sizeof step)) break;
      }
      std::_Exit(0);
    }
    ::close(pipe_fds[1]);
    const int kill_after = std::uniform_int_distribution<int>(kStepsPerSecond, 20 * kStepsPerSecond)(random);
    int done = 0;
    while (done < kill_after && ::read(pipe_fds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipe_fds[0]);

    SCOPED_TRACE("killed after step " + std::to_string(done));
    engine::Game reader;
    auto storage = std::make_shared<engine::FilePrefsStorage>(file);
    reader.SetService<engine::Prefs>(std::make_shared<engine::Prefs>(storage));
    EXPECT_EQ(storage->LastLoad(), engine::PrefsLoadOutcome::kRead);
    const int progress = EncryptedPlayerPrefs::GetInt("progress", -1);
    EXPECT_GE(progress, done - kStepsPerSecond) << "more than a second lost";
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("log", "torn").size(), static_cast<std::size_t>(progress % 300))
        << "the tags match the values they were written with";
  }
}

}  // namespace
}  // namespace game
