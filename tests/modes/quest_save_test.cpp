// The quests across a restart: from the local store and from the cloud row;
// ids the tables no longer hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/prefs_storage.h"
#include "shell/backend_in_game.h"
#include "shell/stored_ids.h"
#include "tests/modes/quest_scene.h"

namespace game::testing {
namespace {

using namespace quest_fixture;

class QuestSaveTest : public QuestSceneTest {
 protected:
  // Both slots under way.
  void Play() {
    HoldRepeat(kCollect);
    Repeat().Nowcount = 2;
    HoldMain(3, 1);
  }
  void ExpectRestored() {
    EXPECT_EQ(Q().NowReapeatQuestID[0], kCollect);
    EXPECT_EQ(Repeat().QuestID, kCollect);
    EXPECT_EQ(Repeat().Nowcount, 2);
    EXPECT_FALSE(Repeat().DoneQuest);
    EXPECT_EQ(T().TextOf("RepeatQuestBarText0"), "2/5");
    EXPECT_EQ(Q().NowMainQuestID[0], 3);
    EXPECT_EQ(Main().QuestID, 3);
    EXPECT_EQ(Main().Nowcount, 1);
    EXPECT_EQ(T().TextOf("MainQuestName0"), "[메인] 나무");
    // The opening keeps both.
    ASSERT_TRUE(T().Click("Bt_OpenQuestPanel"));
    EXPECT_EQ(Repeat().QuestID, kCollect);
    EXPECT_EQ(Main().QuestID, 3);
    EXPECT_EQ(Main().Nowcount, 1);
  }
  void CloudSave() {
    T().Open("CloudPanel");
    ASSERT_TRUE(T().Click("Bt_SaveToCloud"));
    T().AdvanceGame(BackendInGame::kAbleDelay + 0.1);
    ASSERT_EQ(Toast(), "저장성공");
  }
};

TEST_F(QuestSaveTest, QuestsAndCountsSurviveARestartFromTheLocalStore) {
  Play();
  ASSERT_TRUE(SaveAndLoad::Instance().SaveAllLocal());
  Relaunch();
  ExpectRestored();
}

TEST_F(QuestSaveTest, QuestsAndCountsSurviveThroughTheCloudRow) {
  Play();
  CloudSave();
  // Another device: nothing local, the start reads the row.
  prefs_ = std::make_shared<engine::MemoryPrefsStorage>();
  Relaunch();
  ExpectRestored();
}

TEST_F(QuestSaveTest, AFinishedRepeatableIsNotOfferedAgainAfterAQuitInTheWait) {
  HoldRepeat(kHunt);
  Repeat().Nowcount = 3;
  Q().SaveCounts(0);  // as the kill that cleared it did
  Q().CheckQuestCount();
  Q().ShowQuestDetail_Button(0);
  Q().FinishQuestRepeat();
  Relaunch();  // quit within the 1.5 seconds
  EXPECT_EQ(Repeat().QuestID, 0);
  EXPECT_EQ(Q().NowReapeatQuestID[0], 0);
}

TEST_F(QuestSaveTest, SavedQuestsTheTablesNoLongerHoldLeaveEmptySlots) {
  Play();
  ASSERT_TRUE(SaveAndLoad::Instance().SaveAllLocal());
  EncryptedPlayerPrefs::SetInt(SaveAndLoad::Key("ReQuestID"), 777);
  EncryptedPlayerPrefs::SetInt(SaveAndLoad::Key("MainQuestID"), 77);
  Restart();
  InstallTables();
  std::vector<std::string> logged;
  T().Game().Service<StoredIdLog>().write = [&logged](std::string_view m) { logged.emplace_back(m); };
  Enter();
  EXPECT_EQ(Repeat().QuestID, 0);
  EXPECT_EQ(Main().QuestID, 0);
  EXPECT_FALSE(T().IsActive("MainQuestSlot0"));
  EXPECT_EQ(logged.size(), 2U);
  // The next opening draws a new repeatable quest; the main number stays.
  ASSERT_TRUE(T().Click("Bt_OpenQuestPanel"));
  EXPECT_NE(Repeat().QuestID, 0);
  EXPECT_EQ(Main().QuestID, 0);
}

}  // namespace
}  // namespace game::testing
