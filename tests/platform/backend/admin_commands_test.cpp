/*
 * Runs the operator's commands in process through admin::RunAdmin, then checks the exit code, the
 * captured output and what a game client sees afterwards. Commands and clients work on the same
 * store, so a change made by one must be visible to the other. Tests on AdminOnBothStores run once
 * on SQLite and once on PostgreSQL; those on AdminCommandsTest run on the fixture's default store.
 * In the cases here, 0 means done, 1 means a well-formed command was refused or failed, and 2
 * means the command line itself was wrong.
 */
#include <gtest/gtest.h>

#include "platform/backend/chart_files.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/backend_admin/admin_commands.h"
#include "platform/backend/chart_files.h"
#include "platform/backend/param.h"
#include "platform/engine/resources.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// Admin() builds the command line for the store in use and captures both streams. They hold the
// last command's text only, so a test that needs earlier output must copy it before the next call.
class AdminCommandsTest : public BackendTest {
 protected:
  // On PostgreSQL every command names the test's schema with --postgres.
  int Admin(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    // The database and the charts folder lie in the test's own directory, but the item table is
    // the real one from the resource root. Item ids used in these tests must therefore exist
    // there, unless a refusal is wanted.
    admin::AdminPaths paths{DbPath(), dir_.Path() / "charts",
                            engine::Resources::DefaultRoot() / "CSV" / "ItemDatabase.csv"};
    std::vector<std::string> line;
    if (store_ == StoreKind::kPostgres) {
      // Made on first use and then kept, because a new schema for each command would hide what the
      // previous command stored.
      if (!schema_) schema_ = std::make_unique<ScratchSchema>();
      line = {"--postgres", schema_->Conninfo()};
    }
    // The store option goes ahead of the command's own arguments, so tests can pass the same list
    // for either store.
    line.insert(line.end(), args.begin(), args.end());
    return admin::RunAdmin(line, paths, out_, err_);
  }
  std::ostringstream out_;
  std::ostringstream err_;
};

// The commands that work the same on either store.
class AdminOnBothStores : public AdminCommandsTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  // The store is chosen in the constructor, before SetUp and the test body, so that nothing is
  // opened on the wrong one.
  AdminOnBothStores() { store_ = GetParam(); }
  void SetUp() override {
    // Without a PostgreSQL server to use, that half of the suite is skipped, not failed.
    if (store_ == StoreKind::kPostgres && ScratchPostgres().empty()) GTEST_SKIP() << kNoPostgres;
  }
};
// The generator ends the test names in Sqlite or Postgres; by default they would end in an index.
INSTANTIATE_TEST_SUITE_P(Stores, AdminOnBothStores, ::testing::Values(StoreKind::kSqlite, StoreKind::kPostgres),
                         [](const auto& info) { return info.param == StoreKind::kSqlite ? "Sqlite" : "Postgres"; });

TEST_P(AdminOnBothStores, StatusAndVersionReachTheGamesClients) {
  // Opened before the commands run, so the replies below prove that a client already running sees
  // the change without reconnecting.
  auto client = NewClient();  // the game has the same file open
  EXPECT_EQ(Admin({"status", "2"}), 0);
  EXPECT_EQ(Admin({"version", "1.0.9"}), 0);
  EXPECT_EQ(client->GetServerStatus().body["serverStatus"], "2");
  EXPECT_EQ(client->GetLatestVersion().body["version"], "1.0.9");
  // With no number, status reports the current value and does not set one.
  EXPECT_EQ(Admin({"status"}), 0);
  EXPECT_EQ(out_.str(), "server status: 2\n");
}

TEST_P(AdminOnBothStores, ChartsLoadFromTheChartsFolder) {
  std::filesystem::create_directories(dir_.Path() / "charts");
  std::ofstream(dir_.Path() / "charts" / "DailyReward.json") << R"([{"Id": 1001, "howmany": 3, "day": 1}])";
  // With no folder argument, the command reads the charts folder given in AdminPaths. The file's
  // name without its extension becomes the chart's name.
  EXPECT_EQ(Admin({"charts"}), 0) << err_.str();
  EXPECT_EQ(out_.str(), "chart DailyReward: 1 rows\n");
  auto hero = Player("hero");
  ASSERT_EQ(hero->GetChartList().Rows().size(), 1u);

  std::filesystem::create_directories(dir_.Path() / "other");
  // A lone brace is not valid JSON; the error has to name the file, so the operator knows which
  // one of a folder to mend.
  std::ofstream(dir_.Path() / "other" / "Broken.json") << "{";
  EXPECT_EQ(Admin({"charts", (dir_.Path() / "other").string()}), 1);
  EXPECT_NE(err_.str().find("Broken.json"), std::string::npos);
}

// The charts the game reads are the server's data and load as the README
// says; each reward names an item the game data holds.
TEST_P(AdminOnBothStores, TheServersChartsLoadAndNameKnownItems) {
  // A null pointer cannot become a path, so an unset variable ends the test here.
  const char* resources = std::getenv("GAME_RESOURCES");
  ASSERT_NE(resources, nullptr);
  const std::filesystem::path root(resources);
  std::set<std::string> items;
  {
    std::ifstream table(root / "CSV" / "ItemDatabase.csv");
    // The id is the text before the first comma. The header's first cell enters the set as well,
    // which does no harm to the lookups below.
    std::string line;
    while (std::getline(table, line)) items.insert(line.substr(0, line.find(',')));
  }
  EXPECT_EQ(Admin({"charts", ServerChartsFolder().string()}), 0) << err_.str();
  EXPECT_NE(out_.str().find("chart Coupon:"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("chart DailyReward: 28 rows"), std::string::npos) << out_.str();

  // Read as the service stores them: the coupon codes are the server's own.
  for (const auto& [name, rows] : ReadChartFiles(ServerChartsFolder())) {
    SCOPED_TRACE(name);
    // The Coupon chart keeps its item id in a differently named column from the other charts.
    const std::string item_column = name == "Coupon" ? "Itemid" : "Id";
    // An empty chart would skip the row checks and pass without testing anything.
    ASSERT_FALSE(rows.empty());
    for (const Json& row : rows) {
      const std::string item = row.value(item_column, "");
      EXPECT_TRUE(items.count(item)) << row.dump();
      // A missing or unreadable amount becomes 0 and so fails the check, just as a zero or
      // negative one does.
      EXPECT_GT(ParseInt(row.value("howmany", "")).value_or(0), 0) << row.dump();
    }
  }
}

// What a client ships is the resource root: no file of it holds a coupon code.
TEST_F(AdminCommandsTest, NoCouponCodeIsInTheResourcesAClientShips) {
  const char* resources = std::getenv("GAME_RESOURCES");
  ASSERT_NE(resources, nullptr);
  std::vector<std::string> codes;
  for (const auto& [name, rows] : ReadChartFiles(ServerChartsFolder())) {
    if (name != "Coupon") continue;
    for (const Json& row : rows) codes.push_back(row.value("couponid", ""));
  }
  // With no codes to look for, the search below would succeed on any folder, so an empty list must
  // stop the test.
  ASSERT_FALSE(codes.empty()) << "the server's Coupon chart";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    // Images are passed over; other regular files are searched whatever their type, including
    // those in subfolders.
    if (!entry.is_regular_file() || entry.path().extension() == ".png") continue;
    // Binary mode keeps the bytes as they are on disk, with no line-end conversion before the
    // search.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& code : codes) {
      EXPECT_EQ(text.str().find(code), std::string::npos) << entry.path() << " holds " << code;
    }
  }
}

TEST_P(AdminOnBothStores, BlockAndUnblockAnAccount) {
  auto hero = Player("hero");
  EXPECT_EQ(Admin({"block", "hero", "욕설"}), 0);
  Reply blocked = NewClient()->CustomLogin("hero", "pw-hero", "");
  EXPECT_EQ(blocked.status_code, "403");
  // The operator's reason comes back to the blocked player as the error code, word for word.
  EXPECT_EQ(blocked.error_code, "욕설");
  EXPECT_EQ(Admin({"unblock", "hero"}), 0);
  EXPECT_TRUE(NewClient()->CustomLogin("hero", "pw-hero", "").success);
  EXPECT_EQ(Admin({"block", "nobody", "x"}), 1);
}

TEST_P(AdminOnBothStores, RowsAndLogsOfAnAccountAreListedWithoutSecrets) {
  auto hero = Player("hero");
  ASSERT_TRUE(
      hero->Insert("character", Param().Add("골드", "100").Add("인벤토리", std::vector<int>{7})).success);
  ASSERT_TRUE(hero->InsertLog("강화", Param().Add("로그타입", "강화").Add("남은 골드:", "90")).success);

  EXPECT_EQ(Admin({"rows", "hero"}), 0);
  EXPECT_NE(out_.str().find("character"), std::string::npos);
  // The list was inserted as the number 7 and is shown as the text "7": numbers inside a stored
  // list come out as strings.
  EXPECT_NE(out_.str().find(R"("골드":"100","인벤토리":["7"])"), std::string::npos) << out_.str();
  EXPECT_EQ(Admin({"logs", "hero"}), 0);
  // The timestamp can be compared exactly because the log carries the fixture's fixed time, not
  // the real clock.
  EXPECT_NE(out_.str().find("2024-05-01T10:00:00.000Z 강화"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find(R"({"로그타입":"강화","남은 골드:":"90"})"), std::string::npos) << out_.str();
  EXPECT_EQ(out_.str().find("pw-hero"), std::string::npos);
  EXPECT_EQ(Admin({"rows", "nobody"}), 1);
}

TEST_P(AdminOnBothStores, TablesAreDefinedAndListed) {
  // Opening the service first creates PVPRANK and character, so the listing must show these two
  // beside the table added by the command. Uppercase names come before lowercase ones.
  Service();  // the game made its tables
  EXPECT_EQ(Admin({"table", "lifesystem", "public"}), 0);
  EXPECT_EQ(Admin({"tables"}), 0);
  EXPECT_EQ(out_.str(), "PVPRANK private\ncharacter public\nlifesystem public\n");
}

TEST_F(AdminCommandsTest, UsageErrorsExitWithTwo) {
  // In order: no command, an unknown one, a block without its reason, an unknown table visibility,
  // --db without a value, create with an extra argument, --postgres without a value, and both
  // stores named at once.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"nonsense"}, {"block", "only-id"}, {"table", "x", "secret"}, {"--db"}, {"create", "x"},
           {"--postgres"}, {"--db", "x.sqlite3", "--postgres", "dbname=x", "status"}}) {
    // The first case has no arguments, so args[0] must not be read for its message.
    EXPECT_EQ(Admin(args), 2) << (args.empty() ? "" : args[0]);
    EXPECT_NE(err_.str().find("usage:"), std::string::npos);
  }
}

TEST_F(AdminCommandsTest, AnExplicitDbMustExistAndCreateMakesOne) {
  const std::string other = (dir_.Path() / "other.sqlite3").string();
  const std::string in_missing_folder = (dir_.Path() / "no-such-folder" / "x.sqlite3").string();
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    const char* says;  // in the output, or in the errors when the command fails
    bool other_exists_after;
  };
  // The order matters, as each case starts from the file the previous ones left. The file is
  // absent until the fourth case creates it; the fifth stores status 1, and the last reads it back
  // to show that the refused create did not wipe the data.
  const Case cases[] = {
      {{"--db", other, "status", "1"}, 1, "no database at", false},
      {{"--db", other, "tables"}, 1, "create", false},
      {{"--db", in_missing_folder, "create"}, 1, "cannot open", false},
      {{"--db", other, "create"}, 0, "created", true},
      {{"--db", other, "status", "1"}, 0, "server status: 1", true},
      {{"--db", other, "create"}, 1, "already exists", true},
      {{"--db", other, "status"}, 0, "server status: 1", true},  // the second create changed nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(c.args, " ")));
    EXPECT_EQ(Admin(c.args), c.exit_code) << err_.str();
    // Success is reported on the output stream and failure on the error stream, so the exit code
    // decides which one to search.
    const std::string said = c.exit_code == 0 ? out_.str() : err_.str();
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(std::filesystem::exists(other), c.other_exists_after);
  }
  // A failed create must not leave a new folder behind.
  EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "no-such-folder"));
  EXPECT_EQ(NewClient()->GetServerStatus().body["serverStatus"], "0");  // the default file is untouched
}

TEST_F(AdminCommandsTest, ADamagedDatabaseIsRefusedWithTheProblem) {
  // The file has content but no SQLite header. An empty file would not do here, since SQLite takes
  // that for a new database.
  std::ofstream(DbPath(), std::ios::binary) << std::string(8192, '\x5a');
  EXPECT_EQ(Admin({"--db", DbPath(), "status"}), 1);
  EXPECT_NE(err_.str().find("is damaged"), std::string::npos) << err_.str();
}

TEST_P(AdminOnBothStores, MailIsSentToOneOrAllAndListedPerAccount) {
  auto alice = Player("alice");
  auto bob = Player("bob");
  ASSERT_EQ(Admin({"post", "send", "alice", "환영", "1013", "20", "--content", "어서 오세요", "--days", "3"}), 0)
      << err_.str();
  // Reaches both accounts, which is why alice ends up with two admin mails and bob with one.
  ASSERT_EQ(Admin({"post", "send", "--all", "불꽃", "10002", "2000"}), 0) << err_.str();
  // The sender comes first and the receiver second: this goes from bob to alice. No count is
  // given, and the listing below shows 1.
  ASSERT_EQ(Admin({"post", "user", "bob", "alice", "1001"}), 0) << err_.str();
  ASSERT_EQ(Admin({"rankreward", "send", "alice", "주간 1위", "1013", "5"}), 0) << err_.str();
  // Rank rewards have a list of their own for the client, although the posts command prints them
  // together with the mail.
  EXPECT_EQ(alice->GetRankRewardList().Rows().size(), 1U);
  const Json list = alice->GetPostList().body;
  ASSERT_EQ(list["fromAdmin"].size(), 2U);
  EXPECT_EQ(ReadText(list["fromAdmin"][0], "content"), "어서 오세요");
  EXPECT_EQ(ReadInt(list["fromUser"][0], "item"), 1001);
  EXPECT_EQ(bob->GetPostList().body["fromAdmin"].size(), 1U);

  ASSERT_EQ(Admin({"posts", "alice"}), 0);
  const std::string shown = out_.str();
  // The match stops at "until " because the expiry that follows depends on the time of sending.
  EXPECT_NE(shown.find("admin \"환영\" 1013 x 20 until "), std::string::npos) << shown;
  EXPECT_NE(shown.find("admin (to all) \"불꽃\" 10002 x 2000"), std::string::npos) << shown;
  EXPECT_NE(shown.find("user \"bob\" 1001 x 1"), std::string::npos) << shown;
  EXPECT_NE(shown.find("rank \"주간 1위\" 1013 x 5"), std::string::npos) << shown;
}

TEST_P(AdminOnBothStores, MailOfAnUnknownItemOrAccountOrTooFewIsRefused) {
  auto alice = Player("alice");
  const std::vector<std::vector<std::string>> refused = {
      {"post", "send", "alice", "t", "999999", "1"},   // not in the item table
      {"post", "send", "alice", "t", "1002", "0"},     // a count below 1
      {"post", "send", "alice", "t", "1002", "-5"},
      {"post", "send", "alice", "t", "1002", "x"},
      {"post", "send", "nobody", "t", "1002", "1"},    // no such account
      {"post", "send", "alice", "t", "1002", "1", "--days", "0"},
      {"post", "user", "alice", "nobody", "1002"},
      {"post", "user", "alice", "alice", "999999"},
      {"posts", "nobody"},
      {"rankreward", "send", "alice", "t", "999999", "1"},
      {"rankreward", "send", "alice", "t", "1002", "0"},
      {"rankreward", "send", "nobody", "t", "1002", "1"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(args, " ")));
    // These lines are well formed but ask for something that cannot be granted, so the code is 1
    // and not the 2 of a usage error.
    EXPECT_EQ(Admin(args), 1);
    EXPECT_FALSE(err_.str().empty());
  }
  // After all the refusals alice's three lists are still empty, so no command stored its mail
  // before finding the problem.
  EXPECT_TRUE(alice->GetPostList().body["fromAdmin"].empty());
  EXPECT_TRUE(alice->GetPostList().body["fromUser"].empty());
  EXPECT_TRUE(alice->GetRankRewardList().Rows().empty());
}

}  // namespace
}  // namespace backend::testing

namespace backend::testing {
namespace {

TEST_P(AdminOnBothStores, SettleGivesTheRankedTheirRewardsOrNothingForABadTable) {
  ServiceOptions options = Options();
  // Gives the ranking's name, the table it reads and the column that holds the score. The service
  // has to be reopened with it before a player can register a score.
  options.rankings = {{"arena-rtr", "PVPRANK", "PVPRATING2"}};
  service_ = OpenService(std::move(options));
  auto top = Player("top");
  const Reply row = top->Insert("PVPRANK", Param().Add("PVPRATING2", 900));
  // The ranking refers to the score row by its inDate, so the insert has to succeed first.
  ASSERT_TRUE(top->UpdateRTRankTable("arena-rtr", row.body["inDate"].get<std::string>()).success);
  const auto bad = (dir_.Path() / "bad.csv").string();
  // The first line is valid and would reward rank 1; only the second has a bad upper rank. Nobody
  // may be paid, so the whole table must be accepted before any reward is given.
  std::ofstream(bad) << "1,1,91014,50\n2,x,91014,10\n";
  EXPECT_EQ(Admin({"settle", "arena-rtr", bad}), 1);
  EXPECT_TRUE(top->GetRankRewardList().Rows().empty()) << "a refused table makes no reward";
  const auto good = (dir_.Path() / "rewards.csv").string();
  // A header line is allowed. The row reads: ranks 1 to 1 receive 50 of item 91014, which makes
  // one reward for the only ranked player.
  std::ofstream(good) << "from,to,item,count\n1,1,91014,50\n";
  EXPECT_EQ(Admin({"settle", "arena-rtr", good}), 0) << err_.str();
  EXPECT_NE(out_.str().find("1 rewards"), std::string::npos) << out_.str();
  EXPECT_EQ(top->GetRankRewardList().Rows().size(), 1U);
}

TEST_F(AdminCommandsTest, GuildSeedMakesAnOlderRecordWithItsMembersAndGoods) {
  auto master = Player("gm");
  auto member = Player("gb");
  // After the name come the record's age, the guild level, the master and then the members. Goods
  // are written as number=amount, so 3=70 is read back below as totalGoods3Amount.
  EXPECT_EQ(Admin({"guild-seed", "옛길드", "previous", "4", "gm", "gb", "--goods", "1=500", "3=70"}), 0) << err_.str();
  const Reply read = member->GetMyGuildInfoPrevious();
  ASSERT_TRUE(read.success);
  EXPECT_EQ(ReadInt(read.body["guild"], "level"), 4);
  // A record of the previous form lacks this field altogether; a null pointer means absent, not
  // zero.
  EXPECT_EQ(Field(read.body["guild"], "GuildMinBattlePoint"), nullptr);
  EXPECT_EQ(ReadInt(read.body["goods"], "totalGoods3Amount"), 70);
  // The member finds the guild from its own side, which shows that the seed joined gb to it and
  // made gm the master.
  EXPECT_EQ(ReadText(member->GetMyGuildInfoFirst().body["row"], "masterInDate"), AccountOf(*master));
  // Refused seeds change nothing and say why.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"guild-seed", "둘째", "previous", "1", "gm"},
        std::vector<std::string>{"guild-seed", "셋째", "older", "1", "nobody"},
        std::vector<std::string>{"guild-seed", "넷째", "current", "1", "gx", "--goods", "11=5"}}) {
    // The first seed names a master who already has a guild, the second an account that was never
    // made. Any non-zero code will do, as long as a reason is printed.
    EXPECT_NE(Admin(bad), 0) << bad[1];
    EXPECT_FALSE(err_.str().empty()) << bad[1];
  }
}

}  // namespace
}  // namespace backend::testing

namespace backend::testing {
namespace {

// The boards as the operator runs them: published, listed, removed; a text
// or link the service refuses stores nothing and exits 1.
TEST_F(AdminCommandsTest, NoticesAndEventsArePublishedListedAndRemoved) {
  EXPECT_EQ(Admin({"notice", "add", "점검 안내", "오늘 밤 점검\n두 시간", "--link", "https://example.org/a"}), 0)
      << err_.str();
  // The output is the word, a space, the id and a line end. The 8 taken off is the 7 characters of
  // "notice " plus the line end, so "notice 12\n" gives "12".
  const std::string notice = out_.str().substr(std::string("notice ").size(), out_.str().size() - 8);
  EXPECT_EQ(Admin({"event", "add", "주말 이벤트", "경험치 2배", "--days", "2"}), 0) << err_.str();
  // The same cut with a prefix one shorter: 6 characters and the line end make 7.
  const std::string event = out_.str().substr(std::string("event ").size(), out_.str().size() - 7);

  // One line each: the id, the dates (the tool's clock), the title.
  EXPECT_EQ(Admin({"notice", "list"}), 0);
  EXPECT_TRUE(out_.str().starts_with(notice + " ")) << out_.str();
  // No --author was given, so the name shown here is the default one.
  EXPECT_TRUE(out_.str().ends_with(" \"점검 안내\" by 운영자 https://example.org/a\n")) << out_.str();
  EXPECT_EQ(Admin({"event", "list"}), 0);
  EXPECT_TRUE(out_.str().starts_with(event + " ")) << out_.str();
  EXPECT_TRUE(out_.str().ends_with(" \"주말 이벤트\"\n")) << out_.str();
  EXPECT_NE(out_.str().find(" to "), std::string::npos) << out_.str();
  auto alice = Player("alice");
  EXPECT_EQ(alice->GetNoticeList().Rows().size(), 1U);

  struct Refused {
    std::vector<std::string> args;
    int code;
  };
  // Covers a link that is not a web address, an empty and an overlong title, a control character
  // in the author, a missing body, zero days, a link on an event, an unknown id and a notice's id
  // given to the event board. Only the unknown verb counts as a usage error.
  const Refused refused[] = {
      {{"notice", "add", "제목", "본문", "--link", "javascript:alert(1)"}, 1},
      {{"notice", "add", "", "본문"}, 1},
      {{"notice", "add", std::string(300, 'x'), "본문"}, 1},
      {{"notice", "add", "제목", "본문", "--author", "a\tb"}, 1},
      {{"notice", "add", "제목만"}, 1},
      {{"event", "add", "제목", "본문", "--days", "0"}, 1},
      {{"event", "add", "제목", "본문", "--link", "https://example.org"}, 1},
      {{"notice", "remove", "12345"}, 1},
      {{"event", "remove", notice}, 1},
      {{"notice", "drop", notice}, 2},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(r.args, " ")));
    EXPECT_EQ(Admin(r.args), r.code);
  }
  // One of each remains: the refused additions stored nothing and the refused removals deleted
  // nothing.
  EXPECT_EQ(alice->GetNoticeList().Rows().size(), 1U);
  EXPECT_EQ(alice->GetEventList().Rows().size(), 1U);

  EXPECT_EQ(Admin({"notice", "remove", notice}), 0) << err_.str();
  EXPECT_EQ(Admin({"event", "remove", event}), 0) << err_.str();
  EXPECT_TRUE(alice->GetNoticeList().Rows().empty());
  EXPECT_TRUE(alice->GetEventList().Rows().empty());
}

TEST_F(AdminCommandsTest, ChatStatusFilterWordsAndReportsAreTheOperators) {
  auto alice = Player("alice");
  auto bob = Player("bob");
  // Reports name both players by nickname, so both need one before the first report.
  ASSERT_TRUE(alice->CreateNickname("앨리스").success);
  ASSERT_TRUE(bob->CreateNickname("밥").success);
  EXPECT_EQ(Admin({"chat", "status", "n"}), 0);
  EXPECT_EQ(out_.str(), "chat status: n\n");
  EXPECT_EQ(alice->GetChatStatus().body["chatServerStatus"]["chatServer"], "n");
  // While the chat status is n, a report is refused with 412 and must not show up in the list at
  // the end.
  EXPECT_EQ(alice->ReportChatUser("밥", "욕설", "채팅에서").status_code, "412");
  EXPECT_EQ(Admin({"chat", "status", "maybe"}), 2);
  // Chat has to be on again, or the report further down would be refused as well.
  EXPECT_EQ(Admin({"chat", "status", "y"}), 0);

  EXPECT_EQ(Admin({"chat", "filter", "add", "바보"}), 0);
  EXPECT_EQ(Admin({"chat", "filter", "add", "멍청이"}), 0);
  EXPECT_EQ(Admin({"chat", "filter", "remove", "멍청이"}), 0);
  // The word is already gone, so removing it a second time fails instead of passing silently.
  EXPECT_EQ(Admin({"chat", "filter", "remove", "멍청이"}), 1);
  EXPECT_EQ(Admin({"chat", "filter"}), 0);
  EXPECT_EQ(out_.str(), "바보\n");

  ASSERT_TRUE(alice->ReportChatUser("밥", "욕설", "채팅에서 욕을 했어요").success);
  EXPECT_EQ(Admin({"chat", "reports"}), 0);
  // Exactly one report is listed: time, reporter, reported player and reason on the first line,
  // then the details on a line indented by two spaces.
  EXPECT_EQ(out_.str(), "2024-05-01T10:00:00.000Z 앨리스 reported 밥 (욕설)\n  채팅에서 욕을 했어요\n");
  EXPECT_EQ(Admin({"chat", "nonsense"}), 2);
}

}  // namespace
}  // namespace backend::testing
