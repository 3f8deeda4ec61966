/*
 * Drives the village's slots through the main scene and compares what the game holds in memory
 * with what the service has stored. Tests change a level or a start time directly, ask for a save,
 * and call Settle so that the save and its retries finish before the row is read back. Failures
 * are injected into the client's Update call, and the number of calls shows how saves are retried
 * or merged. The elapsed-hours and level-up rules are checked with tables of cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_time.h"
#include "tests/economy/village_scene.h"

namespace game {
namespace {

using testing::VillageSceneTest;

TEST_F(VillageSceneTest, ANewPlayersNineSlotsStartNowAtLevelOneAndAreWritten) {
  const std::string now = P().GetServerTime().ToString();
  // Times are compared as text, so this holds only while the server clock stands where it was when
  // the slots were first filled.
  EXPECT_EQ(StoredTimes(), std::vector<std::string>(9, now));
  EXPECT_EQ(StoredLevels(), std::vector<int>(9, 1));
  EXPECT_EQ(Village().VillageLevel[0], 1);
}

TEST_F(VillageSceneTest, ElapsedWholeHoursAreCappedAndNeverNegative) {
  struct Case {
    double hours_ago;
    int cap;
    int expected;
  };
  const Case cases[] = {
      {6.0, 6, 6},     // exactly the cap
      {5.99, 6, 5},    // truncated, not rounded
      {2 + 59.0 / 60, 6, 2},
      {10.0, 6, 6},
      {-1.0, 6, 0},    // a start after the server time
      {0.5, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours_ago);
    StartedHoursAgo(1, c.hours_ago);
    EXPECT_EQ(Village().GetTimeInt(1, c.cap), c.expected);
  }
  Village().VillageStartTime[1] = "31.12.2026 10:00";  // written under another culture
  // A start time that cannot be parsed counts as no elapsed hours.
  EXPECT_EQ(Village().GetTimeInt(1, 6), 0);
}

TEST_F(VillageSceneTest, LevelUpSpendsFireUpToLevelTen) {
  struct Case {
    int level;
    int fire;
    int level_after;
    int fire_after;
    std::string toast;
  };
  // A level up from 9 costs 9 * 1800 = 16,200 and leaves 3,800. Level 10 is refused however much
  // fire there is. From level 3 the cost is 5,400, so 5,399 is one short.
  const Case cases[] = {
      {9, 20000, 10, 20000 - 9 * 1800, "레벨업 성공"},
      {10, 20000, 10, 20000, "이미 최고레벨 입니다."},
      {3, 5399, 3, 5399, "불꽃이 부족합니다"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Village().VillageLevel[0] = c.level;
    GiveFire(c.fire);
    Village().LvUP(0, core::Decimal(Village().LevelUpCost(0)));
    EXPECT_EQ(Village().VillageLevel[0], c.level_after);
    EXPECT_EQ(P().GetFire(), core::Decimal(c.fire_after));
    EXPECT_EQ(Toast(), c.toast);
    T().Settle();
    // Refused cases are checked in the row as well: the last one expects 3 where the case before
    // it left 10, so the level set above has to be stored even without a level up.
    EXPECT_EQ(StoredLevels()[0], c.level_after);
  }
}

TEST_F(VillageSceneTest, FiveFailedSavesInARowShowTheNoticeAndKeepTheChange) {
  // One save request is tried again after each failure. The fifth failure shows the notice, ends
  // the attempts and sets the count back to 0.
  Faulty().Inject("Update", backend::Fault::Fail("500").Times(5));
  const std::size_t before = Faulty().Calls("Update");
  Village().VillageLevel[4] = 7;  // a change whose save fails
  Village().SaveVillageTime();
  T().Settle();
  EXPECT_EQ(Faulty().Calls("Update") - before, 5U);
  EXPECT_EQ(Toast(), "저장 실패");
  EXPECT_EQ(Village().savecount, 0);
  // Never rolled back to the older read.
  EXPECT_EQ(Village().VillageLevel[4], 7);
  Village().SaveVillageTime();
  T().Settle();
  EXPECT_EQ(StoredLevels()[4], 7);
}

TEST_F(VillageSceneTest, ASuccessClearsTheFailureCount) {
  // Three failures stay below the limit of five, so the fourth attempt succeeds and clears the
  // count.
  Faulty().Inject("Update", backend::Fault::Fail("500").Times(3));
  Village().SaveVillageTime();
  T().Settle();
  EXPECT_EQ(Village().savecount, 0);
  Faulty().Inject("Update", backend::Fault::Fail("500").Times(4));
  Village().SaveVillageTime();
  T().Settle();
  // Four more failures, then the success: no notice, as seven in all would have shown.
  EXPECT_NE(Toast(), "저장 실패");
  EXPECT_EQ(Village().savecount, 0);
}

TEST_F(VillageSceneTest, ChangesDuringASlowSaveGoNextAsOneUpdateOfTheNewest) {
  const std::size_t before = Faulty().Calls("Update");
  Village().VillageLevel[0] = 2;
  Village().SaveVillageTime();
  // The first save must still be under way here, or the changes below would each start an update
  // of their own.
  ASSERT_TRUE(Village().SaveInFlight());
  Village().VillageLevel[0] = 3;
  Village().SaveVillageTime();
  Village().VillageLevel[0] = 4;
  Village().SaveVillageTime();
  T().Settle();
  // The first update carries level 2 and the second level 4. Level 3 is overtaken while waiting
  // and is never sent alone.
  EXPECT_EQ(Faulty().Calls("Update") - before, 2U);
  EXPECT_EQ(StoredLevels()[0], 4);
}

TEST_F(VillageSceneTest, SlotsWithoutAFacilityKeepWhatTheRowHeld) {
  std::vector<std::string> times(9, P().GetServerTime().ToString());
  std::vector<int> levels(9, 1);
  // Gives each of these slots its own date and level, such as 03/03/2023 and 3 for slot 3, so a
  // reset or swapped entry shows up in the comparison.
  for (int slot : {3, 4, 6, 7, 8}) {
    times[static_cast<std::size_t>(slot)] = "0" + std::to_string(slot) + "/0" + std::to_string(slot) + "/2023 01:02:03";
    levels[static_cast<std::size_t>(slot)] = slot;
  }
  times[8] = "not a date";
  // Writes to the row through a second client, behind the running game. The relaunch then loads
  // these values as if they had always been there.
  backend::EmbeddedClient client(T().SharedService());
  client.CustomLogin(kId, kPassword, "");
  client.Update("character", P().GameIndate, backend::Param().Add("Vilage", times).Add("VilageLevel", levels));
  Relaunch();
  T().Settle();
  // The whole lists must come back, including the text that is no date: a slot's stored value is
  // kept as it stands, not parsed and written anew.
  EXPECT_EQ(StoredTimes(), times);
  EXPECT_EQ(StoredLevels(), levels);
  EXPECT_EQ(Village().VillageStartTime[8], "not a date");
}

}  // namespace
}  // namespace game
