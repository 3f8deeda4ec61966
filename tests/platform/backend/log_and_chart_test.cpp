/*
 * Runs two groups of cases against the service, each through both kinds of client. The log case
 * inserts records through a logged-in player, moves the fixture's clock between them and reads
 * them back from the service. The chart cases put named tables into the service and follow the ids
 * in the chart list to their contents. The last case checks the folder reader on its own, which
 * yields name and JSON pairs of the shape the service takes in.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/chart_files.h"
#include "platform/backend/param.h"
#include "platform/backend/service_error.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

class LogTest : public OverBothClients<BackendTest> {};
BACKEND_ON_BOTH_CLIENTS(LogTest);

// Time comes from the fixture's clock, which moves only when advanced, so the two expected stamps
// lie exactly five minutes apart.
TEST_P(LogTest, LogsKeepTheirTypeFieldOrderAndTime) {
  auto hero = Player("hero");
  Param enchant;
  enchant.Add("로그타입", "강화")
      .Add("강화한 아이템:", "검")
      .Add("강화 실패 여부:", "강화실패")
      .Add("남은 불꽃:", "10")
      .Add("남은 골드:", "2500");
  ASSERT_TRUE(hero->InsertLog("강화", enchant).success);
  clock_->Advance(std::chrono::minutes(5));
  Param backup;  // a state copy has no "로그타입"
  // Text, a list of integers and a fraction, so the comparison below covers more than strings.
  backup.Add("Name", "용사").Add("장착아이템", std::vector<int>{1, 0, 3}).Add("제단경험치", 0.5);
  ASSERT_TRUE(hero->InsertLog("UserBackup", backup).success);
  // A log of another account; the count of two below shows that it stays out of hero's list.
  ASSERT_TRUE(Player("other")->InsertLog("TimeSave", Param().Add("로그타입", "시간체크")).success);

  auto logs = Service().LogsOfAccount("hero");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0].log_type, "강화");
  // Comparing the serialized text makes field order count, and a number stored as a string would
  // fail too.
  EXPECT_EQ(logs[0].fields.dump(), enchant.ToJson().dump());
  EXPECT_EQ(logs[0].created_ms, ToUnixMillis(UtcTime(2024, 5, 1, 10, 0, 0)));
  EXPECT_EQ(logs[1].log_type, "UserBackup");
  EXPECT_EQ(logs[1].fields.dump(), backup.ToJson().dump());
  EXPECT_EQ(logs[1].created_ms, ToUnixMillis(UtcTime(2024, 5, 1, 10, 5, 0)));

  // An empty type and a wrapped bare array are both refused, and the unchanged count of two shows
  // that neither left a record behind.
  EXPECT_EQ(hero->InsertLog("", enchant).status_code, "400");
  EXPECT_EQ(hero->InsertLog("T", Param().AddWrapped("bad", Json::array())).status_code, "400");
  EXPECT_EQ(Service().LogsOfAccount("hero").size(), 2u);
}

class ChartTest : public OverBothClients<BackendTest> {
 protected:
  // Parsing throws on malformed text, so whatever PutCharts refuses in these cases is valid JSON
  // of the wrong shape.
  static Json Rows(const char* text) { return Json::parse(text); }
};
BACKEND_ON_BOTH_CLIENTS(ChartTest);

TEST_P(ChartTest, TheListNamesEachChartWithItsFileIdAndUuid) {
  Service().PutCharts(
      {{"DailyReward",
        Rows(R"([{"Id": "1001", "howmany": 5, "day": 1}, {"Id": "1002", "howmany": 1, "day": 2}])")},
       {"Notice", Rows(R"([{"title": "WELCOME", "howmany": "3"}])")}});
  auto hero = Player("hero");
  Reply list = hero->GetChartList();
  ASSERT_TRUE(list.success);
  ASSERT_EQ(list.Rows().size(), 2u);
  EXPECT_EQ(ReadText(list.Rows()[0], "chartName"), "DailyReward");
  EXPECT_EQ(ReadText(list.Rows()[1], "chartName"), "Notice");

  const Json& notice = list.Rows()[1];
  // The file id sits directly in the list row, while the uuid is one level down in the
  // selectedChartFile map.
  auto file_id = ReadNumberText(Field(notice, "selectedChartFileId"));
  ASSERT_TRUE(file_id);
  const Json* file = ReadMap(notice, "selectedChartFile");
  ASSERT_NE(file, nullptr);
  auto uuid = ReadText(*file, "uuid");
  ASSERT_TRUE(uuid);

  // Contents by file id or by uuid, every cell as text.
  for (const std::string& id : {*file_id, *uuid}) {
    Reply contents = hero->GetChartContents(id);
    ASSERT_TRUE(contents.success) << id;
    ASSERT_EQ(contents.Rows().size(), 1u);
    EXPECT_EQ(ReadText(contents.Rows()[0], "title"), "WELCOME");
    EXPECT_EQ(ReadText(contents.Rows()[0], "howmany"), "3");
  }
  Reply daily = hero->GetChartContents(ReadNumberText(Field(list.Rows()[0], "selectedChartFileId")).value());
  EXPECT_EQ(ReadText(daily.Rows()[1], "howmany"), "1");  // a number in the file becomes its text
  EXPECT_EQ(ReadText(daily.Rows()[1], "day"), "2");
  EXPECT_EQ(hero->GetChartContents("999").status_code, "404");
}

TEST_P(ChartTest, ReplacingAChartKeepsItsPlaceAndIds) {
  Service().PutCharts({{"A", Rows(R"([{"x": "1"}])")}, {"B", Rows(R"([{"x": "2"}])")}});
  auto hero = Player("hero");
  const Json before = hero->GetChartList().body;
  Service().PutCharts({{"A", Rows(R"([{"x": "changed"}, {"x": "more"}])")}});
  const Json after = hero->GetChartList().body;
  // Compares the whole reply, so A's ids and position and the untouched B must all be as before,
  // although only A was put again.
  EXPECT_EQ(after, before);
  Reply contents =
      hero->GetChartContents(ReadNumberText(Field(after["rows"][0], "selectedChartFileId")).value());
  ASSERT_EQ(contents.Rows().size(), 2u);
  EXPECT_EQ(ReadText(contents.Rows()[0], "x"), "changed");
}

TEST_P(ChartTest, ABadChartInABatchPutsNone) {
  Service().PutCharts({{"A", Rows(R"([{"x": "1"}])")}});
  // In turn: an object in place of the list, a row that is an array, and a cell that holds an
  // object.
  for (const char* bad : {R"({"x": "not a list"})", R"([["a"]])", R"([{"x": {"nested": 1}}])"}) {
    // The valid replacement of A comes first, so storing chart by chart would leave "new" behind
    // before B is refused.
    EXPECT_THROW(Service().PutCharts({{"A", Rows(R"([{"x": "new"}])")}, {"B", Rows(bad)}}), ServiceError)
        << bad;
  }
  auto hero = Player("hero");
  ASSERT_EQ(hero->GetChartList().Rows().size(), 1u);
  // The first chart stored has file id 1. Its old cell shows that A was not replaced, and the
  // single list row that B was not added.
  EXPECT_EQ(ReadText(hero->GetChartContents("1").Rows()[0], "x"), "1");
}

TEST_P(ChartTest, ChartFilesAreReadByFileName) {
  const auto folder = dir_.Path() / "charts";
  std::filesystem::create_directories(folder);
  // Each temporary stream closes at the end of its statement, so the file is complete before the
  // folder is read.
  std::ofstream(folder / "DailyReward.json") << R"([{"Id": "1001"}])";
  std::ofstream(folder / "Coupon.json") << R"([{"couponid": "A"}])";
  std::ofstream(folder / "notes.txt") << "ignored";
  auto charts = ReadChartFiles(folder);
  ASSERT_EQ(charts.size(), 2u);
  // Coupon was written second but comes first: the order follows the names, not the writing.
  EXPECT_EQ(charts[0].first, "Coupon");
  EXPECT_EQ(charts[1].first, "DailyReward");
  EXPECT_EQ(charts[1].second, Json::parse(R"([{"Id": "1001"}])"));

  std::ofstream(folder / "Broken.json") << "[{";
  try {
    ReadChartFiles(folder);
    FAIL() << "a broken file must be reported";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos);
  }
  // A missing folder throws instead of passing for an empty set of charts.
  EXPECT_THROW(ReadChartFiles(dir_.Path() / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace backend::testing
