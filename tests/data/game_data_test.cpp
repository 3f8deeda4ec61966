/*
 * Checks how a set of tables is built and how code reaches it: a TableSet is loaded from a
 * function or a folder, installed in a Game through GameData, and then found by a table's
 * Instance(). Instance() answers from the current game, so tests with two games depend on which
 * one is current. The later cases cover the plain load, which tolerates missing tables, and the
 * checked load, which throws a DataFault.
 */
#include "data/game_data.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/resources.h"

namespace game {
namespace {

// Answers for the race path alone and gives nullopt for any other, so the rest of the set is
// missing. A log passed in must live until the load returns.
std::shared_ptr<const TableSet> RacesOnly(const std::string& name, std::vector<std::string>* log = nullptr) {
  const std::string races = "RaceID,Name,Str,Dex,Int\n0," + name + ",1,1,1\n";
  return TableSet::Load(
      [&](std::string_view path) -> std::optional<std::string> {
        if (path == RaceDB::kResourcePath) return races;
        return std::nullopt;
      },
      [log](std::string_view line) {
        if (log) log->emplace_back(line);
      });
}

TEST(GameDataTest, InstanceResolvesThroughTheCurrentGame) {
  engine::Game first;
  GameData::Install(first, RacesOnly("Human"));
  engine::Game second;
  GameData::Install(second, RacesOnly("Elf"));
  // Nothing has called MakeCurrent yet: the game made last is the current one.
  EXPECT_EQ(RaceDB::Instance().Get_RaceID("0").Name, "Elf");
  first.MakeCurrent();
  EXPECT_EQ(RaceDB::Instance().Get_RaceID("0").Name, "Human");
  second.MakeCurrent();
}

TEST(GameDataTest, MissingTablesExistEmptyAndAreLogged) {
  std::vector<std::string> log;
  engine::Game game;
  GameData::Install(game, RacesOnly("Human", &log));
  const ITEMDB& items = ITEMDB::Instance();
  EXPECT_EQ(items.NumRows(), 0);
  EXPECT_FALSE(items.IsLoaded());
  EXPECT_EQ(items.Find_Id("10000"), nullptr);
  EXPECT_THROW((void)items.Get_Id("10000"), DataError);
  EXPECT_TRUE(RaceDB::Instance().IsLoaded());
  // 32 tables less RaceDB, the only one that gets a text.
  ASSERT_EQ(log.size(), 31U) << "one line per missing table";
  EXPECT_NE(log[0].find("ITEMDB"), std::string::npos);
  EXPECT_NE(log[0].find("CSV/ItemDatabase"), std::string::npos);
}

TEST(GameDataTest, NullSetIsAnEmptySet) {
  engine::Game game;
  GameData::Install(game, nullptr);
  EXPECT_EQ(MonDB::Instance().NumRows(), 0);
}

TEST(GameDataTest, LoadsFromAResourceFolder) {
  std::vector<std::string> log;
  auto set = TableSet::Load(engine::Resources(DATA_FIXTURES_DIR), [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_TRUE(set->Get<SkillDB>().IsLoaded());
  EXPECT_EQ(set->Get<RaceDB>().Get_RaceID("2").Name, "드워프");
  EXPECT_FALSE(set->Get<MapDB>().IsLoaded());
}

TEST(GameDataTest, GamesShareOneShippedSetPerRoot) {
  engine::Game first;
  const TableSet* shipped = &first.Service<GameData>().Tables();
  engine::Game second;
  EXPECT_EQ(&second.Service<GameData>().Tables(), shipped);
  EXPECT_EQ(GameData::Shipped(engine::Resources::DefaultRoot()).get(), shipped);
  // Another root gives another set, so sets are told apart by root.
  EXPECT_NE(GameData::Shipped(std::filesystem::path(DATA_FIXTURES_DIR) / "CSV").get(), shipped);
}

TEST(GameDataTest, TheShippedTablesPassEveryCheck) {
  const engine::Resources shipped;
  std::vector<std::string> log;
  EXPECT_NO_THROW(TableSet::LoadChecked([&](std::string_view path) { return shipped.LoadText(path); },
                                        [&](std::string_view line) { log.emplace_back(line); }));
  // A line that was only logged fails the test too, even when nothing was thrown.
  for (const std::string& line : log) ADD_FAILURE() << line;
}

// Shipped data that would fail a reader mid-play stops the start instead,
// naming the file, the record and the column.
TEST(GameDataTest, ABrokenShippedTableStopsTheLoad) {
  try {
    (void)GameData::Shipped(DATA_FIXTURES_DIR);
    FAIL() << "the fixture skills leave a whole-number cell empty";
  } catch (const DataFault& fault) {
    const std::string what = fault.what();
    for (const char* part : {"SkillDB", "CSV/SKILLS", "record 3", "column MonCount"}) {
      EXPECT_NE(what.find(part), std::string::npos) << what;
    }
  }
}

TEST(GameDataTest, ACheckedLoadListsEveryFaultOfEveryTable) {
  // std::less<> lets find take the string_view path without building a string.
  const std::map<std::string, std::string, std::less<>> texts = {
      {"CSV/Race", "RaceID,Name,Str,Dex,Int\n0,Human,x,1,1\n"},
      {"CSV/GuildLevel", "Level,Cost,MemberCount\n1,2,3\n"},
  };
  try {
    (void)TableSet::LoadChecked(
        [&](std::string_view path) -> std::optional<std::string> {
          if (auto it = texts.find(path); it != texts.end()) return it->second;
          return std::nullopt;
        },
        [](std::string_view) {});
    FAIL() << "two broken tables loaded";
  } catch (const DataFault& fault) {
    // One exception must carry the faults of both tables, so the load may not stop at the first.
    const std::string what = fault.what();
    EXPECT_NE(what.find("RaceDB (\"CSV/Race\"): record 2, column Str"), std::string::npos) << what;
    EXPECT_NE(what.find("GuildExpDB (\"CSV/GuildLevel\"): header: column GuildLvExp (cell 4) is missing"),
              std::string::npos)
        << what;
  }
}

}  // namespace
}  // namespace game
