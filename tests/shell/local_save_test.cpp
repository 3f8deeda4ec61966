// The local save as the player meets it: when the file is written, what a
// failed write shows, and what a damaged store found at start says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/game.h"
#include "platform/engine/prefs.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/game_setup.h"
#include "shell/local_save_notices.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

// A store whose writes can be made to fail (a full disk, a read-only file)
// and whose start can be made to find a damaged file.
class TroubledStorage : public engine::MemoryPrefsStorage {
 public:
  // Both fields are looked at on each call, so a test can change them while the game runs.
  bool fail = false;
  engine::PrefsLoadOutcome outcome = engine::PrefsLoadOutcome::kRead;
  // A failing call returns before it reaches the base class, so nothing is stored and the base's
  // StoreCount() does not move.
  bool Store(const engine::PrefsMap& entries) override { return !fail && MemoryPrefsStorage::Store(entries); }
  bool StoreChanges(const engine::PrefsMap& entries, const engine::PrefsKeys& changed) override {
    return !fail && MemoryPrefsStorage::StoreChanges(entries, changed);
  }
  engine::PrefsLoadOutcome LastLoad() const override { return outcome; }
};

class LocalSaveTest : public testing::TestGameTest {
 protected:
  testing::TestGameOptions Options() override {
    testing::TestGameOptions options;
    options.prefs_storage = storage_;
    return options;
  }
  void Enter() {
    T().CreateAccount("saver", "pw1234", "저장");
    testing::ReachMainScene(T(), "saver", "pw1234");
  }
  SaveAndLoad& Save() { return SaveAndLoad::Instance(); }
  engine::Prefs& Store() { return T().Prefs(); }
  bool ToastIsRed() { return UIManager::Instance().AlertText->GetColor() == UIManager::kAlertRed; }

  // Held by the fixture and handed to the game through Options(), so a test can switch failures on
  // in a running game, and the same store is used again after Restart().
  std::shared_ptr<TroubledStorage> storage_ = std::make_shared<TroubledStorage>();
};

TEST_F(LocalSaveTest, AFailedWriteIsShownRedNeverAsSavedAndTriedAgain) {
  Enter();
  struct Case {
    const char* what;
    std::function<void()> save;
  };
  // Two ways to the file are covered: SaveOther tries to write within the call, while a bag save
  // leaves its changes waiting until the flush interval has passed.
  const Case cases[] = {
      {"the automatic whole save", [this] { Save().SaveOther(); }},
      {"a bag save, written by the frame hook",
       [this] {
         Player& p = Player::Instance();
         p.SetMoney(p.GetMoney() + 1);  // an unchanged save writes nothing
         Save().SaveInven();
         T().Game().AdvanceReal(engine::Prefs::kFlushInterval);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Lets earlier changes go out first, so that the count taken below moves only for this case.
    T().Game().AdvanceReal(engine::Prefs::kFlushInterval);
    storage_->fail = true;
    const int stores = storage_->StoreCount();
    c.save();
    EXPECT_EQ(T().Toast(), std::string(kLocalSaveFailed));
    EXPECT_TRUE(ToastIsRed());
    EXPECT_TRUE(Store().Dirty()) << "kept for the next try";

    storage_->fail = false;
    // No save is called again here: the changes stayed dirty, and the passing interval alone
    // brings the next try.
    T().Game().AdvanceReal(engine::Prefs::kFlushInterval);
    EXPECT_FALSE(Store().Dirty()) << "the next try wrote it";
    // One and not two, because the failed attempt never reached the counting base class.
    EXPECT_EQ(storage_->StoreCount(), stores + 1);
  }
  // A later good save must replace the red notice in both text and colour.
  Save().SaveOther();
  EXPECT_EQ(T().Toast(), "로컬 자동 저장중...");
  EXPECT_FALSE(ToastIsRed());
}

TEST_F(LocalSaveTest, OneWholeSaveIsOneWrite) {
  Enter();
  // Entering the main scene may have written already, so the test compares with a count taken here
  // and not with zero.
  const int stores = storage_->StoreCount();
  EXPECT_TRUE(Save().SaveAllLocal());
  EXPECT_EQ(storage_->StoreCount(), stores + 1);
}

TEST_F(LocalSaveTest, SavesWithinASecondAreWrittenTogetherAndAtOnceOnASceneChange) {
  Enter();
  // Starts from a freshly written store, so that the half second of saves below fits inside one
  // flush interval.
  ASSERT_TRUE(Save().SaveAllLocal());
  const int stores = storage_->StoreCount();
  // A kill's save every frame for half a second: held back.
  for (int frame = 0; frame < 30; ++frame) {
    // Adding an item each time makes every save a real change; an unchanged one would write
    // nothing and hide the holding back.
    Inventory::Instance().AddtoInventory_Lobby(1002, 1);
    Save().SaveInven();
    T().Frames(1);
  }
  EXPECT_EQ(storage_->StoreCount(), stores);
  EXPECT_TRUE(Store().Dirty());
  T().Game().AdvanceReal(engine::Prefs::kFlushInterval);
  EXPECT_EQ(storage_->StoreCount(), stores + 1) << "one write once the second is over";
  EXPECT_FALSE(Store().Dirty());

  Save().SaveInven();
  // The change comes right after the save and only one frame follows, so this write cannot be the
  // timed one.
  T().LoadScene(kStartScene);
  T().Frames(1);
  EXPECT_EQ(storage_->StoreCount(), stores + 2) << "the scene change wrote it at once";
}

TEST_F(LocalSaveTest, ADamagedStoreFoundAtStartIsToldOnTheFirstScreen) {
  struct Case {
    engine::PrefsLoadOutcome outcome;
    std::string_view told;
  };
  for (const Case& c : {Case{engine::PrefsLoadOutcome::kPrevious, kLocalStoreFromBackup},
                        Case{engine::PrefsLoadOutcome::kLost, kLocalStoreLost}}) {
    SCOPED_TRACE(std::string(c.told));
    // Set before Restart(), because the new game learns the outcome when it loads its store.
    storage_->outcome = c.outcome;
    Restart();
    // The restarted game needs the account again. The test then goes straight to the loading scene
    // and stops there, so the notice is read before a later toast can replace it.
    T().CreateAccount("saver", "pw1234", "저장");
    testing::LogInDirect(T(), "saver", "pw1234");
    T().LoadScene(kLoadingScene);
    T().Frames(1);
    EXPECT_EQ(T().Toast(), std::string(c.told));
    EXPECT_TRUE(ToastIsRed());
  }
}

}  // namespace
}  // namespace game
