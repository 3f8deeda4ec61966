/*
 * Puts TimeManager in a scene where the test controls the stored row, the server clock and the
 * upload worker, and checks the counts in memory, in the row and in the toast. The daily tests
 * write a date and counts, run CheckDailyTime and compare what was kept, completed or refilled.
 * The use and recharge tests see the count change at once, then let the queued upload settle,
 * which confirms the change or takes it back. Setup writes come before a fault is injected or
 * updates are counted, so that both concern the call under test.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/typed_value.h"
#include "platform/engine/device.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/game_settings.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"
#include "tests/shell/shell_services_fixture.h"

namespace game {
namespace {

using Counts12 = std::array<int, TimeManager::kSlots>;

// The three sets differ from each other in every slot, so one comparison tells whether a count was
// refilled, taken from the row or left untouched.
constexpr Counts12 kMaxima{2, 1, 1, 1, 5, 5, 2, 3, 1, 20, 1, 1};
constexpr Counts12 kStored{1, 0, 0, 0, 4, 3, 1, 2, 0, 17, 0, 0};
constexpr Counts12 kMarker{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
// The service starts at 10:00 UTC on 1 May, 19:00 in the players' zone.
constexpr const char* kToday = "05/01/2024 00:00:00";
constexpr const char* kYesterday = "04/30/2024 00:00:00";

// Gives nullopt when the column holds no list. An element that is not a number becomes -1, which
// no expected set contains, so a damaged list cannot pass as a good one.
std::optional<std::vector<int>> CountsOf(const backend::Json& row) {
  const backend::Json* list = backend::ReadList(row, "RaidCount");
  if (list == nullptr) return std::nullopt;
  std::vector<int> out;
  for (const auto& element : *list) out.push_back(static_cast<int>(backend::ReadInt(&element).value_or(-1)));
  return out;
}

std::vector<int> AsVector(const Counts12& counts) { return {counts.begin(), counts.end()}; }

// The shipped tables plus two charge items: one that refills a slot ("0") and one of two units.
std::shared_ptr<const TableSet> TablesWithChargeItems() {
  // Loaded once per process and shared as const, so no test can alter the tables for the next. The
  // loader captures resources by reference and must not be called after this lambda has returned.
  static const std::shared_ptr<const TableSet> tables = [] {
    const engine::Resources resources;
    return TableSet::Load([&resources](std::string_view path) -> std::optional<std::string> {
      std::optional<std::string> text = resources.LoadText(path);
      // Only the item table is extended. Other paths pass through as they are, and a text that
      // could not be loaded stays nullopt.
      if (text && path == "CSV/ItemDatabase") {
        // The two added rows share tail and rest. Apart from id and names they differ only in the
        // field between the two, "0" or "2", which is the number of units a charge gives.
        const std::string tail = ",Null,Null,없음,2,4,18,False,0,0,0,0,0,0,0,0,0,0,0,13,설명,desc,charge,0,";
        const std::string rest = ",0,0,0,1,0,0,1,True,9999,0,0,0,True,0,50,False,Item/20009,0,0,0,0,0,0,0,False,"
                                 "0,0,0,0,0,0,0,0,False,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n";
        // Without this, a table that does not end in a line break would have the first added row
        // glued to its last one.
        if (!text->empty() && text->back() != '\n') text->push_back('\n');
        *text += "29900,full_charge,가득 충전권,Full Charge" + tail + "0" + rest;
        *text += "29902,two_charge,두번 충전권,Two Charge" + tail + "2" + rest;
      }
      return text;
    });
  }();
  return tables;
}

class TimeManagerTest : public testing::MainSceneTest {
 protected:
  // DailyCheckByStoredDateAndCounts calls this again for each case, so it has to work on a scene
  // that is already set up.
  void SetUp() override {
    Enter(TablesWithChargeItems());
    T().Settle();
    // The start-up check is driven by hand below.
    Tm().CancelInvoke(TimeManager::kCheckTimer);
    // Replaces the maxima the scene came with, so the tests can state expected counts as plain
    // numbers, such as 20 for slot 9.
    Tm().DailyTimeStandardNum = kMaxima;
  }
  TimeManager& Tm() { return TimeManager::Instance(); }
};

// ---- Daily check -----------------------------------------------------------------------

enum class StoredDate { kYesterday, kToday, kMissing };
// kFull is a list with every slot, kShort only the first ten, and kUnreadable a text where a list
// belongs.
enum class StoredCounts { kFull, kShort, kUnreadable };

struct DailyCase {
  StoredDate date;
  StoredCounts counts;
};

// Covers each pairing of date and counts. Yesterday's date refills every slot. With today's date
// or none, readable counts are kept and missing ones take their maximum: a short list becomes 1,
// 0, 0, 0, 4, 3, 1, 2, 0, 17 from the row, then 1, 1 from the maxima. Unreadable counts are
// refilled whatever the date.
TEST_F(TimeManagerTest, DailyCheckByStoredDateAndCounts) {
  const std::vector<DailyCase> cases = {
      {StoredDate::kYesterday, StoredCounts::kFull}, {StoredDate::kYesterday, StoredCounts::kShort},
      {StoredDate::kYesterday, StoredCounts::kUnreadable}, {StoredDate::kToday, StoredCounts::kFull},
      {StoredDate::kToday, StoredCounts::kShort},         {StoredDate::kToday, StoredCounts::kUnreadable},
      {StoredDate::kMissing, StoredCounts::kFull},        {StoredDate::kMissing, StoredCounts::kShort},
      {StoredDate::kMissing, StoredCounts::kUnreadable},
  };
  for (const DailyCase& c : cases) {
    // The date is the tens digit and the counts the units: 12 in a failure message means kToday
    // with kUnreadable.
    SCOPED_TRACE(static_cast<int>(c.date) * 10 + static_cast<int>(c.counts));
    // A fresh row each time: the date column cannot be removed once written.
    SetUp();
    backend::Param setup;
    if (c.date == StoredDate::kYesterday) setup.Add("RaidDate", kYesterday);
    if (c.date == StoredDate::kToday) setup.Add("RaidDate", kToday);
    if (c.counts == StoredCounts::kFull) setup.Add("RaidCount", AsVector(kStored));
    if (c.counts == StoredCounts::kShort) setup.Add("RaidCount", std::vector<int>(kStored.begin(), kStored.begin() + 10));
    if (c.counts == StoredCounts::kUnreadable) setup.Add("RaidCount", "1,2,3");
    if (c.date == StoredDate::kMissing) {
      // The row as inserted has no date; only the counts are written.
      EXPECT_EQ(backend::Field(Row(), "RaidDate"), nullptr);
    }
    WriteRow(setup);
    // No outcome below contains a 9, so a check that stopped early would show up here.
    Tm().DailyTimeCount = kMarker;
    // Taken after the row is written, so only the updates sent by the check are counted.
    const std::size_t updates_before = Faulty().Calls("Update");

    Tm().CheckDailyTime();

    // A refill is the default expectation. The two branches below cover the cases in which stored
    // counts survive.
    Counts12 expected = kMaxima;
    if (c.date != StoredDate::kYesterday && c.counts == StoredCounts::kFull) expected = kStored;
    if (c.date != StoredDate::kYesterday && c.counts == StoredCounts::kShort) {
      expected = kStored;
      expected[10] = kMaxima[10];
      expected[11] = kMaxima[11];
    }
    EXPECT_EQ(Tm().DailyTimeCount, expected);
    // The only pairing with nothing to correct, and so the only one in which the check must not
    // write.
    const bool keeps = c.date == StoredDate::kToday && c.counts == StoredCounts::kFull;
    const backend::Json row = Row();
    EXPECT_EQ(backend::ReadText(row, "RaidDate"), kToday);
    if (keeps) {
      EXPECT_EQ(Faulty().Calls("Update"), updates_before) << "nothing to write";
    } else if (c.counts != StoredCounts::kFull || c.date == StoredDate::kYesterday) {
      // Refilled or completed counts have to reach the row as well, or the next check would start
      // from the old ones.
      EXPECT_EQ(CountsOf(row), AsVector(expected));
    } else {
      EXPECT_EQ(CountsOf(row), AsVector(kStored)) << "only the date was missing";
    }
  }
}

TEST_F(TimeManagerTest, TheDayTurnsAtMidnightOfThePlayersZone) {
  // Today's date with used counts: the first check must keep them, so the refill after the second
  // can come only from the clock.
  WriteRow(backend::Param().Add("RaidDate", kToday).Add("RaidCount", AsVector(kStored)));
  SetServerTime(2024, 5, 1, 14, 59, 59);  // 23:59:59 in the players' zone
  Tm().CheckDailyTime();
  EXPECT_EQ(Tm().DailyTimeCount, kStored);
  SetServerTime(2024, 5, 1, 15, 0, 0);  // midnight there, still 1 May in UTC
  Tm().CheckDailyTime();
  EXPECT_EQ(Tm().DailyTimeCount, kMaxima);
  EXPECT_EQ(backend::ReadText(Row(), "RaidDate"), "05/02/2024 00:00:00");
}

TEST_F(TimeManagerTest, TheZoneIsASetting) {
  // With no offset the day turns at 00:00 UTC, so 15:00, which refills under the default nine
  // hours, must now change nothing.
  T().Game().Service<GameSettings>().utc_offset_minutes = 0;
  WriteRow(backend::Param().Add("RaidDate", kToday).Add("RaidCount", AsVector(kStored)));
  SetServerTime(2024, 5, 1, 15, 0, 0);
  Tm().CheckDailyTime();
  EXPECT_EQ(Tm().DailyTimeCount, kStored) << "still 1 May in UTC";
  SetServerTime(2024, 5, 2, 0, 0, 0);
  Tm().CheckDailyTime();
  EXPECT_EQ(Tm().DailyTimeCount, kMaxima);

  EXPECT_EQ(ParseGameSettings(R"({"utc_offset_minutes": -300})").utc_offset_minutes, -300);
  EXPECT_EQ(ParseGameSettings("{}").utc_offset_minutes, 9 * 60);
  // A text, a whole number beyond the accepted range and a fraction each throw. None of them falls
  // back to the default.
  for (const char* bad : {R"({"utc_offset_minutes": "9"})", R"({"utc_offset_minutes": 900})",
                          R"({"utc_offset_minutes": 1.5})"}) {
    EXPECT_THROW(ParseGameSettings(bad), std::runtime_error) << bad;
  }
}

// A check needs both the server time and the row. If either read fails or throws, it must leave
// memory and row alone and only show the toast that belongs to that read.
TEST_F(TimeManagerTest, AFailedReadChangesNothing) {
  struct Case {
    const char* call;
    backend::Fault fault;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"GetServerTime", backend::Fault::Fail("503"), "인터넷이 원활하지 않습니다."},
      {"GetServerTime", backend::Fault::Throw(), "인터넷이 원활하지 않습니다."},
      {"GetPublicRows", backend::Fault::Fail("503"), "잘못된 유저정보 입니다.\n잠시 후 게임이 종료됩니다."},
      {"GetPublicRows", backend::Fault::Throw(), "잘못된 유저정보 입니다.\n잠시 후 게임이 종료됩니다."},
  };
  // Yesterday's date: a check that went on would refill every slot.
  WriteRow(backend::Param().Add("RaidDate", kYesterday).Add("RaidCount", AsVector(kStored)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    Faulty().Inject(c.call, c.fault);
    Tm().DailyTimeCount = kMarker;
    const std::size_t updates_before = Faulty().Calls("Update");
    Tm().CheckDailyTime();
    // The marker is still there, so neither the maxima nor the stored counts were applied.
    EXPECT_EQ(Tm().DailyTimeCount, kMarker);
    EXPECT_EQ(Faulty().Calls("Update"), updates_before);
    EXPECT_EQ(T().Toast(), c.toast);
    EXPECT_EQ(backend::ReadText(Row(), "RaidDate"), kYesterday);
  }
  // The quit follows the toast after a delay, so the game clock has to move before the device is
  // asked.
  T().AdvanceGame(2.1);
  EXPECT_TRUE(T().Device().QuitRequested()) << "an unreadable row ends the game";
}

// Two reads could fall on either side of midnight, and the day compared would then differ from the
// day written.
TEST_F(TimeManagerTest, TheServerTimeIsReadOncePerCheck) {
  WriteRow(backend::Param().Add("RaidDate", kYesterday));
  const std::size_t before = Faulty().Calls("GetServerTime");
  Tm().CheckDailyTime();
  EXPECT_EQ(Faulty().Calls("GetServerTime"), before + 1);
}

// Has its own fixture because TimeManagerTest cancels the start-up timer and replaces the maxima,
// and this test needs both as the scene leaves them.
class TimeManagerStartTest : public testing::MainSceneTest {};

TEST_F(TimeManagerStartTest, TheFirstCheckRunsTwoSecondsAfterTheSceneStarts) {
  Enter();
  TimeManager& tm = TimeManager::Instance();
  // The counts are all zero until the first check has run.
  EXPECT_EQ(tm.DailyTimeCount, Counts12{});
  EXPECT_TRUE(tm.IsInvoking(TimeManager::kCheckTimer));
  T().AdvanceGame(2.0);
  EXPECT_EQ(tm.DailyTimeCount, tm.DailyTimeStandardNum);
  EXPECT_EQ(CountsOf(Row()), AsVector(tm.DailyTimeStandardNum));
  EXPECT_EQ(backend::ReadText(Row(), "RaidDate"), kToday);
}

// ---- Use and recharge ----------------------------------------------------------------------

TEST_F(TimeManagerTest, RechargeArithmetic) {
  struct Case {
    int item;
    int before;
    int after;
  };
  // Item 20011 adds ten, so 15 would reach 25 and stops at 20. Item 29902 adds two, so 1 becomes
  // 3, while 4 would reach 6 and stops at 5.
  const std::vector<Case> cases = {
      {29900, 1, 5},  // "0": a full refill
      {29902, 4, 5},  // capped at the maximum
      {29902, 1, 3},
      {20011, 15, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const int slot = c.item == 20011 ? TimeManager::아레나입장횟수 : TimeManager::싱글레이드;
    Tm().DailyTimeStandardNum[static_cast<std::size_t>(slot)] = c.item == 20011 ? 20 : 5;
    Tm().DailyTimeCount[static_cast<std::size_t>(slot)] = c.before;
    // Two are added so that exactly one must be left after the use. The last line of the loop
    // removes it, since 29902 comes up twice and a leftover would spoil the second count.
    Inventory::Instance().AddtoInventory(c.item, 2);
    Tm().IncreaseCount(slot, c.item);
    EXPECT_EQ(Tm().DailyTimeCount[static_cast<std::size_t>(slot)], c.after);
    T().Settle();
    // Checked again once the upload is done: confirming a recharge must not add the units a second
    // time.
    EXPECT_EQ(Tm().DailyTimeCount[static_cast<std::size_t>(slot)], c.after);
    // Without a readable list the fallback is twelve zeros, which keeps the index valid and still
    // fails, because no expected count here is zero.
    EXPECT_EQ(CountsOf(Row()).value_or(std::vector<int>(12))[static_cast<std::size_t>(slot)], c.after);
    EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(c.item), 1) << "one item used";
    EXPECT_EQ(T().Toast(), "횟수 충전 완료");
    EXPECT_EQ(UIManager::Instance().AlertText->GetColor(), UIManager::kAlertBlue);
    Inventory::Instance().removeSelectItem_Find(c.item, 1);
  }
}

TEST_F(TimeManagerTest, AFailedUploadTakesTheChangeBack) {
  struct Case {
    const char* name;
    bool recharge;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"use", false, TimeManager::kUploadFailed.data()},
      {"recharge", true, "아이템 사용 실패"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    constexpr int kSlot = TimeManager::아레나입장횟수;
    Tm().DailyTimeCount[kSlot] = 4;
    // Memory and row both start at 4, so the same number proves the undo in both places.
    WriteRow(Tm().CountColumns());
    Inventory::Instance().AddtoInventory(20011, 1);
    // Injected after the row is written, so the fault is left for the upload under test.
    Faulty().Inject("Update", backend::Fault::Fail("500"));
    if (c.recharge) {
      Tm().IncreaseCount(kSlot, 20011);
      EXPECT_EQ(Tm().DailyTimeCount[kSlot], 14);
    } else {
      Tm().ConSumeCount(kSlot);
      EXPECT_EQ(Tm().DailyTimeCount[kSlot], 3) << "taken at once";
    }
    T().Settle();
    // The failed upload is handled during Settle: 3 goes back up to 4 after a use, and 14 back
    // down to 4 after a recharge.
    EXPECT_EQ(Tm().DailyTimeCount[kSlot], 4);
    EXPECT_EQ(CountsOf(Row()).value_or(std::vector<int>(12))[kSlot], 4);
    EXPECT_EQ(T().Toast(), c.toast);
    EXPECT_EQ(UIManager::Instance().AlertText->GetColor(), UIManager::kAlertRed);
    EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(20011), 1) << "the item is kept";
    Inventory::Instance().removeSelectItem_Find(20011, 1);
  }
}

TEST_F(TimeManagerTest, QuickUsesEndOnTheLastCountWhateverTheWorkerOrder) {
  constexpr int kSlot = TimeManager::신의길;
  struct Case {
    const char* name;
    bool first_fails;
    int expected;
  };
  // Both uses are taken at once, 2 to 0. The single fault hits whichever upload runs first, and
  // that one use is given back, which leaves 1.
  for (const Case& c : {Case{"both go through", false, 0}, Case{"the first fails", true, 1}}) {
    SCOPED_TRACE(c.name);
    Tm().DailyTimeCount[kSlot] = 2;
    WriteRow(Tm().CountColumns());
    if (c.first_fails) Faulty().Inject("Update", backend::Fault::Fail("500"));
    Tm().ConSumeCount(kSlot);
    Tm().ConSumeCount(kSlot);
    EXPECT_EQ(Tm().DailyTimeCount[kSlot], 0);
    // Run the newest job first each time, as a worker that reorders would.
    while (T().Worker().Pending() > 0) {
      T().Worker().RunLast();
      // A frame after each job lets its result be handled before the next job is picked.
      T().Frames(1);
    }
    EXPECT_EQ(Tm().DailyTimeCount[kSlot], c.expected);
    EXPECT_EQ(CountsOf(Row()).value_or(std::vector<int>(12))[kSlot], c.expected);
    EXPECT_EQ(Tm().PendingUploads(), 0U);
  }
}

// Valid slots are 0 to 11, so 12 is the first one past the end. Such a call must neither touch a
// count nor queue an upload.
TEST_F(TimeManagerTest, ASlotOutsideTheListChangesNothing) {
  Tm().DailyTimeCount = kStored;
  Tm().ConSumeCount(12);
  Tm().ConSumeCount(-1);
  Tm().IncreaseCount(12, 29900);
  EXPECT_EQ(Tm().DailyTimeCount, kStored);
  EXPECT_EQ(T().Worker().Pending(), 0U);
}

TEST_F(TimeManagerTest, RefreshCountText) {
  Tm().DailyTimeCount[9] = 3;
  engine::Text text("count");
  Tm().RefreshCount(&text, 9);
  EXPECT_EQ(text.GetText(), "남은 횟수:3 / 20");
  // An index outside the slots shows the no-guild text instead of reading past the counts.
  for (int bad : {12, -1}) {
    Tm().RefreshCount(&text, bad);
    EXPECT_EQ(text.GetText(), "길드가 없습니다.");
  }
}

}  // namespace
}  // namespace game
