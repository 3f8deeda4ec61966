#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

class GameDataTest : public OverBothClients<BackendTest> {
 protected:
  static std::string InsertRow(BackendClient& client, const char* table, const Param& columns) {
    Reply reply = client.Insert(table, columns);
    EXPECT_TRUE(reply.success) << reply.Describe();
    return reply.body.value("inDate", "");
  }
};
BACKEND_ON_BOTH_CLIENTS(GameDataTest);

TEST_P(GameDataTest, RowsComeBackWrappedByTypeExactlyAsWritten) {
  auto hero = Player("hero");
  Param columns;
  columns.Add("Name", "용사")
      .Add("CloudCount", 0)
      .Add("골드", "123456789012345678901234.5")
      .Add("전투력", 1234.75)
      .Add("인벤토리", std::vector<int>{1001, 2002})
      .Add("반복퀘스트끝", true)
      .Add("PVPSpec0", "1,2,3,");
  const std::string row_id = InsertRow(*hero, "character", columns);
  ASSERT_FALSE(row_id.empty());

  Reply read = hero->GetPublicRows("character", AccountOf(*hero));
  ASSERT_TRUE(read.success);
  ASSERT_EQ(read.Rows().size(), 1u);
  Json expected = Json::object();
  expected["inDate"] = WrapText(row_id);
  expected["owner_inDate"] = WrapText(AccountOf(*hero));
  const Json written = columns.ToJson();
  for (const auto& [name, value] : written.items()) expected[name] = value;
  EXPECT_EQ(read.Rows()[0].dump(), expected.dump());  // values, types and order
}

TEST_P(GameDataTest, AnUpdateChangesItsColumnsInPlaceAndAppendsNewOnes) {
  auto hero = Player("hero");
  const std::string row_id = InsertRow(*hero, "character", Param().Add("a", 1).Add("b", 2).Add("c", 3));
  ASSERT_TRUE(hero->Update("character", row_id, Param().Add("b", "two").Add("d", 4)).success);
  const Json row = hero->GetMyPrivateRows("character").Rows()[0];
  std::vector<std::string> names;
  for (const auto& [name, value] : row.items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"inDate", "owner_inDate", "a", "b", "c", "d"}));
  EXPECT_EQ(ReadText(row, "b"), "two");
  EXPECT_EQ(ReadInt(row, "d"), 4);
}

// Updates merge into a parsed copy of the row kept between calls; these are
// the ways that copy could go stale, each checked against the stored row.
TEST_P(GameDataTest, AnUpdateMergesIntoTheRowAsStoredWhateverHappenedSince) {
  auto hero = Player("hero");
  const std::string row_id = InsertRow(*hero, "character", Param().Add("a", 1).Add("b", 2));
  // Another connection, as the operator tool or a second process would have.
  auto rewrite = [&](const char* data) {
    auto other = Connect();
    other->Prepare("UPDATE game_rows SET data = ?1").Bind(1, std::string_view(data)).Run();
    EXPECT_EQ(other->Changes(), 1);
  };
  auto columns_of = [&] {
    Json row = hero->GetMyPrivateRows("character").Rows()[0];
    row.erase("inDate");
    row.erase("owner_inDate");
    return Unwrap(row).dump();
  };
  struct Case {
    const char* what;
    std::function<void()> between;  // what happens after one update and before the next
    const char* after;              // the columns after the next update sets "z" to 9
  };
  const Case cases[] = {
      {"another connection rewrote the row", [&] { rewrite(R"({"x":{"N":"7"}})"); }, R"({"x":"7","z":"9"})"},
      {"an update failed half-way on a value that is not UTF-8",
       [&] { EXPECT_EQ(hero->Update("character", row_id, Param().Add("c", 3).Add("d", "\xff")).status_code, "400"); },
       R"({"a":"1","b":"2","z":"9"})"},
      {"an update was too large to store",
       [&] {
         EXPECT_EQ(hero->Update("character", row_id, Param().Add("c", std::string(2 << 20, 'x'))).status_code,
                   "400");
       },
       R"({"a":"1","b":"2","z":"9"})"},
      {"an addition failed on its second column",
       [&] {
         EXPECT_FALSE(hero->UpdateWithAddition("character", row_id, Param().Add("a", 5).Add("n", "x")).success);
       },
       R"({"a":"1","b":"2","z":"9"})"},
      {"the service was closed and opened again",
       [&] {
         hero.reset();
         CloseService();
         hero = NewClient();
         ASSERT_TRUE(hero->CustomLogin("hero", "pw-hero", "").success);
       },
       R"({"a":"1","b":"2","z":"9"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rewrite(R"({"a":{"N":"1"},"b":{"N":"2"}})");
    ASSERT_TRUE(hero->Update("character", row_id, Param().Add("a", 1)).success);  // the copy is warm
    c.between();
    ASSERT_TRUE(hero->Update("character", row_id, Param().Add("z", 9)).success);
    EXPECT_EQ(columns_of(), c.after);
  }
}

// A whole-row upload (every stored column, in the stored order, then new
// ones) stores the row as sent; additions keep merging afterwards.
TEST_P(GameDataTest, AWholeRowUploadStoresTheRowAsSent) {
  auto hero = Player("hero");
  const Param first = Param().Add("Name", "용사").Add("골드", "100").Add("인벤토리", std::vector<int>{1, 2});
  const std::string row_id = InsertRow(*hero, "character", first);
  Param whole = Param().Add("Name", "용사2").Add("골드", "250").Add("인벤토리", std::vector<int>{3}).Add("new", true);
  ASSERT_TRUE(hero->Update("character", row_id, whole).success);
  ASSERT_TRUE(hero->UpdateWithAddition("character", row_id, Param().Add("count", 2)).success);
  ASSERT_TRUE(hero->UpdateWithAddition("character", row_id, Param().Add("count", 3)).success);
  Json row = hero->GetMyPrivateRows("character").Rows()[0];
  row.erase("inDate");
  row.erase("owner_inDate");
  EXPECT_EQ(row.dump(), whole.Add("count", 5).ToJson().dump());
}

TEST_P(GameDataTest, ARowIsWrittenOnlyByItsOwner) {
  auto a = Player("a");
  auto b = Player("b");
  const std::string row_id = InsertRow(*a, "character", Param().Add("골드", "100"));

  for (const Reply& reply : {b->Update("character", row_id, Param().Add("골드", "999999")),
                             b->UpdateWithAddition("character", row_id, Param().Add("n", 1))}) {
    EXPECT_FALSE(reply.success);
    EXPECT_EQ(reply.status_code, "403");
    EXPECT_EQ(reply.error_code, errors::kForbidden);
  }
  EXPECT_EQ(ReadText(a->GetMyPrivateRows("character").Rows()[0], "골드"), "100");
  EXPECT_FALSE(ReadInt(a->GetMyPrivateRows("character").Rows()[0], "n"));
  EXPECT_TRUE(a->Update("character", row_id, Param().Add("골드", "200")).success);
}

TEST_P(GameDataTest, OthersReadPublicRowsButNotPrivateOnes) {
  auto a = Player("a");
  auto b = Player("b");
  InsertRow(*a, "character", Param().Add("레벨번호", 1005));
  InsertRow(*a, "PVPRANK", Param().Add("PVPRATING2", 300));
  const std::string a_account = AccountOf(*a);

  Reply public_rows = b->GetPublicRows("character", a_account);
  ASSERT_TRUE(public_rows.success);
  ASSERT_EQ(public_rows.Rows().size(), 1u);
  EXPECT_EQ(ReadInt(public_rows.Rows()[0], "레벨번호"), 1005);
  EXPECT_EQ(ReadText(public_rows.Rows()[0], "owner_inDate"), a_account);

  Reply private_rows = b->GetPublicRows("PVPRANK", a_account);
  EXPECT_FALSE(private_rows.success);
  EXPECT_EQ(private_rows.status_code, "403");
  EXPECT_TRUE(private_rows.Rows().empty());

  // Each sees only their own private rows.
  EXPECT_TRUE(b->GetMyPrivateRows("PVPRANK").Rows().empty());
  Reply own = a->GetMyPrivateRows("PVPRANK");
  ASSERT_EQ(own.Rows().size(), 1u);
  EXPECT_EQ(ReadInt(own.Rows()[0], "PVPRATING2"), 300);
  EXPECT_TRUE(a->GetPublicRows("PVPRANK", a_account).success);
}

TEST_P(GameDataTest, RowsOfOneOwnerComeOldestFirst) {
  auto a = Player("a");
  const std::string first = InsertRow(*a, "character", Param().Add("n", 1));
  clock_->Advance(std::chrono::seconds(1));
  const std::string second = InsertRow(*a, "character", Param().Add("n", 2));
  EXPECT_NE(first, second);
  Reply rows = a->GetMyPrivateRows("character");
  ASSERT_EQ(rows.Rows().size(), 2u);
  EXPECT_EQ(ReadText(rows.Rows()[0], "inDate"), first);
  EXPECT_EQ(ReadText(rows.Rows()[1], "inDate"), second);
}

TEST_P(GameDataTest, UpdateWithAdditionAddsOnTheServer) {
  auto hero = Player("hero");
  const std::string row_id = InsertRow(
      *hero, "PVPRANK", Param().Add("PVPRATING2", 490).Add("Win", 3).Add("rate", 1.5).Add("Name", "x"));
  // Two devices' worth of additions both count: the server adds, nobody overwrites.
  ASSERT_TRUE(
      hero->UpdateWithAddition("PVPRANK", row_id, Param().Add("PVPRATING2", 25).Add("Win", 1)).success);
  ASSERT_TRUE(hero->UpdateWithAddition("PVPRANK", row_id, Param().Add("Win", 1).Add("Lose", 1)).success);
  ASSERT_TRUE(
      hero->UpdateWithAddition("PVPRANK", row_id, Param().Add("rate", 0.25).Add("PVPRATING2", -15)).success);
  const Json row = hero->GetMyPrivateRows("PVPRANK").Rows()[0];
  EXPECT_EQ(ReadNumberText(Field(row, "PVPRATING2")), "500");
  EXPECT_EQ(ReadInt(row, "Win"), 5);
  EXPECT_EQ(ReadInt(row, "Lose"), 1);  // a missing column starts at 0
  EXPECT_EQ(ReadDouble(row, "rate"), 1.75);

  struct Case {
    const char* what;
    Param amounts;
  };
  const Case refused[] = {
      {"text amount", Param().Add("Win", "1")},
      {"onto a text column", Param().Add("Name", 1)},
      {"overflow", Param().Add("Win", INT64_MAX)},
  };
  for (const auto& c : refused) {
    Reply reply = hero->UpdateWithAddition("PVPRANK", row_id, c.amounts);
    EXPECT_EQ(reply.status_code, "400") << c.what;
  }
  // A refused addition changes nothing, not even its valid columns.
  ASSERT_FALSE(hero->UpdateWithAddition("PVPRANK", row_id, Param().Add("Lose", 1).Add("Name", 1)).success);
  EXPECT_EQ(ReadInt(hero->GetMyPrivateRows("PVPRANK").Rows()[0], "Lose"), 1);
}

TEST_P(GameDataTest, MalformedCallsAreRefused) {
  auto hero = Player("hero");
  const std::string row_id = InsertRow(*hero, "character", Param().Add("a", 1));
  struct Case {
    const char* what;
    Reply reply;
    const char* status;
  };
  const Case cases[] = {
      {"unknown table", hero->Insert("nosuch", Param().Add("a", 1)), "404"},
      {"unknown table read", hero->GetMyPrivateRows("nosuch"), "404"},
      {"unknown row", hero->Update("character", "0", Param().Add("a", 2)), "404"},
      {"row of another table", hero->Update("PVPRANK", row_id, Param().Add("a", 2)), "404"},
      {"reserved column", hero->Insert("character", Param().Add("inDate", "x")), "400"},
      {"reserved owner column", hero->Update("character", row_id, Param().Add("owner_inDate", "x")), "400"},
      {"empty column name", hero->Insert("character", Param().Add("", 1)), "400"},
      {"unwrapped value", hero->Insert("character", Param().AddWrapped("a", Json(5))), "400"},
      {"text not UTF-8", hero->Insert("character", Param().Add("a", "\xff")), "400"},
      {"too large", hero->Insert("character", Param().Add("a", std::string(2 << 20, 'x'))), "400"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.reply.status_code, c.status) << c.what;
  EXPECT_EQ(hero->GetMyPrivateRows("character").Rows().size(), 1u);
}

}  // namespace
}  // namespace backend::testing
