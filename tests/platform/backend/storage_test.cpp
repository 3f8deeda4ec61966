/*
 * Runs the service on real SQLite files and checks what they hold after a reopen, a refused write,
 * a lock, damage or an older schema. A raw connection plays the outside party that locks or edits
 * the file, and the service is then judged by its replies or by the StorageError it throws. Tests
 * that overwrite the file or change its schema version close the service first; the next Service()
 * or NewClient() call opens the file again and runs the checks made at open.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "platform/backend/param.h"
#include "platform/backend/storage_error.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// A second connection to the same file, as another process would have.
class RawConnection {
 public:
  explicit RawConnection(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawConnection() { sqlite3_close(db_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  // Gives back SQLite's result code instead of throwing, so a test can expect a failure such as
  // SQLITE_CONSTRAINT. Of several statements in one string, the first that fails ends the run.
  int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

 private:
  sqlite3* db_ = nullptr;
};

class StorageTest : public BackendTest {
 protected:
  // Forty named accounts with rows and logs, then the file closed (its journal folded in).
  void FillAndClose() {
    // The numbering runs from player0 to player39, and the damage test logs in as the last of
    // them, so a lower count here breaks that login.
    for (int i = 0; i < 40; ++i) {
      auto client = Player("player" + std::to_string(i));
      ASSERT_TRUE(client->CreateNickname("이름" + std::to_string(i)).success);
      ASSERT_TRUE(client->Insert("character", Param().Add("골드", std::to_string(i * 1000))).success);
      ASSERT_TRUE(client->InsertLog("TimeSave", Param().Add("n", i)).success);
    }
    CloseService();
  }
};

TEST_F(StorageTest, AReopenKeepsEverything) {
  std::string row_id;
  {
    // The scope ends the client before the service is closed; only row_id is carried over to
    // compare after the reopen.
    auto hero = Player("hero");
    ASSERT_TRUE(hero->CreateNickname("용사").success);
    row_id = hero->Insert("character", Param().Add("골드", "100").Add("인벤토리", std::vector<int>{1, 2}))
                 .body["inDate"];
    ASSERT_TRUE(hero->InsertLog("TimeSave", Param().Add("로그타입", "시간체크")).success);
    Service().SetServerStatus("2");
    Service().SetLatestVersion("1.2.3");
    Service().PutCharts({{"Notice", Json::parse(R"([{"title": "A"}])")}});
    Service().DefineTable("lifesystem", TableVisibility::kPublic);
    // Blocking an account that does not exist answers false.
    ASSERT_TRUE(Service().Block("villain-to-be", "x") == false);
  }
  CloseService();

  auto hero = NewClient();
  ASSERT_TRUE(hero->CustomLogin("hero", "pw-hero", "").success);
  EXPECT_EQ(hero->GetUserInfo().body["row"]["nickname"], "용사");
  Reply rows = hero->GetMyPrivateRows("character");
  ASSERT_EQ(rows.Rows().size(), 1u);
  EXPECT_EQ(ReadText(rows.Rows()[0], "inDate"), row_id);
  EXPECT_EQ(ReadText(rows.Rows()[0], "골드"), "100");
  EXPECT_EQ(Service().LogsOfAccount("hero").size(), 1u);
  EXPECT_EQ(hero->GetServerStatus().body["serverStatus"], "2");
  EXPECT_EQ(hero->GetLatestVersion().body["version"], "1.2.3");
  EXPECT_EQ(hero->GetChartList().Rows().size(), 1u);
  EXPECT_TRUE(Service().Tables().size() == 3u);
  // New ids never repeat one from before the reopen.
  EXPECT_NE(hero->Insert("character", Param()).body["inDate"], row_id);
  // The custom id is still taken after the reopen, even for a sign-up with another password.
  EXPECT_FALSE(NewClient()->CustomSignUp("hero", "again", "").success);
}

TEST_F(StorageTest, AFailedTransactionLeavesNothingPartial) {
  auto hero = Player("hero");
  // Stored before the triggers exist, so there is an old chart A that a rollback has to bring
  // back.
  Service().PutCharts({{"A", Json::parse(R"([{"x": "old"}])")}});
  {
    // Make the database itself refuse one write half-way through a call.
    RawConnection raw(DbPath());
    // The condition lets chart A through and refuses only B. The call below has therefore already
    // written the new A when it fails, and only a rollback of the whole call can restore the old
    // one.
    ASSERT_EQ(raw.Exec("CREATE TRIGGER refuse_b BEFORE INSERT ON charts WHEN NEW.name = 'B' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              SQLITE_OK);
    // Has no condition, so every insert into game_rows is refused while the trigger stands.
    ASSERT_EQ(raw.Exec("CREATE TRIGGER refuse_row BEFORE INSERT ON game_rows "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"),
              SQLITE_OK);
  }
  EXPECT_THROW(Service().PutCharts({{"A", Json::parse(R"([{"x": "new"}])")}, {"B", Json::parse("[]")}}),
               StorageError);
  // The same kind of storage failure that the direct service call throws reaches a client as a
  // reply with status 503.
  Reply failed = hero->Insert("character", Param().Add("a", 1));
  EXPECT_FALSE(failed.success);
  EXPECT_EQ(failed.status_code, "503");

  {
    RawConnection raw(DbPath());
    raw.Exec("DROP TRIGGER refuse_b");
    raw.Exec("DROP TRIGGER refuse_row");
  }
  // Chart A kept its old contents, and the failed insert left no row.
  EXPECT_EQ(ReadText(hero->GetChartContents("1").Rows()[0], "x"), "old");
  EXPECT_EQ(hero->GetChartList().Rows().size(), 1u);
  EXPECT_TRUE(hero->GetMyPrivateRows("character").Rows().empty());
  // The same service and client write again once the triggers are gone, so the failed calls left
  // no transaction open behind them.
  const std::string next = hero->Insert("character", Param().Add("a", 2)).body["inDate"];
  EXPECT_EQ(hero->GetMyPrivateRows("character").Rows().size(), 1u);
  EXPECT_FALSE(next.empty());
}

TEST_F(StorageTest, ALockedDatabaseGivesAClearFailureAndRecovers) {
  auto hero = Player("hero");
  RawConnection other(DbPath());
  // IMMEDIATE takes the write lock at once, before any write is made. A plain BEGIN would take no
  // lock yet, and the insert below would go through.
  ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the lock

  Reply blocked = hero->Insert("character", Param().Add("a", 1));
  EXPECT_FALSE(blocked.success);
  EXPECT_EQ(blocked.status_code, "503");
  EXPECT_EQ(blocked.error_code, errors::kServiceUnavailable);
  EXPECT_NE(blocked.message.find("locked"), std::string::npos) << blocked.message;
  EXPECT_TRUE(hero->GetMyPrivateRows("character").success);  // readers go on under WAL
  try {
    EmbeddedService::Open(DbPath(), Options());  // a second service cannot start its checks
    ADD_FAILURE() << "opened under another writer's lock";
  } catch (const StorageError& e) {
    // Busy marks a failure that may pass when the lock is released; the damage test expects false
    // for a file that will not mend by waiting.
    EXPECT_TRUE(e.Busy());
    EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
  }

  // Releases the lock. The insert that was refused now succeeds on the same client, with no reopen
  // in between.
  ASSERT_EQ(other.Exec("COMMIT"), SQLITE_OK);
  EXPECT_TRUE(hero->Insert("character", Param().Add("a", 1)).success);
}

// Reads through stream buffer iterators, which skip no whitespace, so the bytes come back exactly.
// A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  // Truncation matters when the new content is shorter, as in the text file case: no tail of the
  // earlier file may remain. The temporary stream is flushed and closed at the end of the
  // statement, before the file is opened again.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The first page of a table or index of a closed database file.
std::size_t RootPage(const std::string& path, const char* name) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?1", -1, &stmt, nullptr);
  sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
  // SQLite numbers pages from 1, so 0 can stand for a name that was not found. The caller asks for
  // more than 1, as page 1 holds the schema.
  const std::size_t page = sqlite3_step(stmt) == SQLITE_ROW ? static_cast<std::size_t>(sqlite3_column_int(stmt, 0)) : 0;
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return page;
}

TEST_F(StorageTest, ADamagedFileIsRefusedAtOpenWithAClearError) {
  // The file must be closed before its bytes are read, or recent writes could still be in the
  // journal and missing from the good copy.
  FillAndClose();
  const std::string good = ReadBytes(DbPath());
  const std::size_t page = 4096;
  ASSERT_EQ(good.size() % page, 0u);
  const std::size_t accounts = RootPage(DbPath(), "accounts");
  // SQLite itself names the indexes behind UNIQUE and PRIMARY KEY constraints, numbering them in
  // the order the table declares them. Reordering the constraints of accounts would make this name
  // mean another index.
  const std::size_t id_index = RootPage(DbPath(), "sqlite_autoindex_accounts_2");
  ASSERT_GT(accounts, 1u);
  ASSERT_GT(id_index, 1u);
  // Turns a page number counted from 1 into a byte offset: page 1 starts at 0 and page 3 at 8192.
  auto page_of = [&](std::size_t number) { return (number - 1) * page; };

  struct Case {
    const char* what;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"garbage", [](std::string& b) { b.assign(4096, '\x5a'); }},
      {"a text file", [](std::string& b) { b = "hello, this is not sqlite\n"; }},
      {"cut to half its pages", [&](std::string& b) { b.resize(b.size() / page / 2 * page); }},
      {"the accounts table's first page zeroed",
       [&](std::string& b) { std::fill_n(b.begin() + static_cast<long>(page_of(accounts)), page, '\0'); }},
      {"the id index's page scrambled",
       [&](std::string& b) {
         // Starts at byte 8, so the page type and cell count at the head of the b-tree page stay
         // readable and the harm lies in what follows. The XOR with a nonzero value changes every
         // byte it touches.
         for (std::size_t i = 8; i < page; i += 3) b[page_of(id_index) + i] = static_cast<char>(b[page_of(id_index) + i] ^ 0x5a);
       }},
      {"the schema page scrambled",
       [&](std::string& b) {
         // The first 100 bytes are SQLite's file header and stay whole, so the file still looks
         // like a database and the damage has to be found in the schema itself.
         for (std::size_t i = 100; i < page; i += 7) b[i] = static_cast<char>(b[i] ^ 0xff);
       }},
      {"two hundred bytes flipped",
       [&](std::string& b) {
         // A fixed seed repeats the same damage on each run with the same standard library, so a
         // failure can be reproduced.
         std::mt19937 random(17);
         // Starts after the first page, leaving the header and the root of the schema untouched.
         // Each step then flips a single bit, from 1 up to 128 as i % 8 goes from 0 to 7.
         std::uniform_int_distribution<std::size_t> at(page, b.size() - 1);
         for (int i = 0; i < 200; ++i) b[at(random)] ^= static_cast<char>(1 << (i % 8));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case damages a fresh copy, so no case inherits the harm done by the one before.
    std::string bytes = good;
    c.damage(bytes);
    WriteBytes(DbPath(), bytes);
    try {
      EmbeddedService::Open(DbPath(), Options());
      ADD_FAILURE() << "the damaged file was opened";
    } catch (const StorageError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("is damaged"), std::string::npos) << message;
      EXPECT_NE(message.find(DbPath()), std::string::npos) << message;
      EXPECT_FALSE(e.Busy());
    }
  }
  // The undamaged file still opens with everything in it.
  WriteBytes(DbPath(), good);
  EXPECT_TRUE(NewClient()->CustomLogin("player39", "pw-player39", "").success);
}

// The file itself keeps ids and nicknames unique, whoever writes to it.
TEST_F(StorageTest, TheSchemaRefusesASecondAccountOfOneIdOrNickname) {
  ASSERT_TRUE(Player("hero")->CreateNickname("용사").success);
  RawConnection raw(DbPath());
  // The account id is new and no nickname is given, so only the repeated custom id can break a
  // constraint. The second insert has new ids and repeats only the nickname.
  EXPECT_EQ(raw.Exec("INSERT INTO accounts(account_id, custom_id, password_hash, created_at) "
                     "VALUES('x1', 'hero', 'h', 0)"),
            SQLITE_CONSTRAINT);
  EXPECT_EQ(raw.Exec("INSERT INTO accounts(account_id, custom_id, password_hash, nickname, created_at) "
                     "VALUES('x2', 'other', 'h', '용사', 0)"),
            SQLITE_CONSTRAINT);
}

TEST_F(StorageTest, AForeignFileOrAnotherSchemaIsRefused) {
  const auto foreign = dir_.Path() / "foreign.sqlite3";
  // The temporary connection closes at the end of the statement, so the refusal below is due to
  // the contents and not to a lock.
  RawConnection(foreign.string()).Exec("CREATE TABLE other(x)");
  EXPECT_THROW(EmbeddedService::Open(foreign.string(), Options()), StorageError);

  // The first call creates the file with the current schema; it is then closed so that only its
  // version number is changed from outside.
  Service();
  CloseService();
  RawConnection(DbPath()).Exec("UPDATE meta SET value = '99' WHERE key = 'schema_version'");
  try {
    Service();
    ADD_FAILURE() << "a newer schema was opened";
  } catch (const StorageError& e) {
    EXPECT_NE(std::string(e.what()).find("schema version 99"), std::string::npos) << e.what();
  }
}

// A file of the first version, from before coupons, mail, the boards, chat,
// friends and guilds: it opens with its accounts, rows and rank rewards, and gains
// their tables, the rewards' titles and the ranking counter.
TEST_F(StorageTest, AnEarlierDatabaseIsBroughtUpKeepingItsData) {
  auto hero = Player("hero");
  ASSERT_TRUE(hero->CreateNickname("용사").success);
  const Reply row = hero->Insert("character", Param().Add("Lv", 7));
  // The title given here is lost when the column is dropped below. That is why the reward reads
  // the general title "랭킹 보상" after the upgrade, while the reward itself survives.
  Service().SendRankReward("hero", "주간 보상", 1002, 4);
  hero.reset();
  CloseService();
  {
    RawConnection raw(DbPath());
    // Takes the current file back to the shape of version 1. A table or column added to the schema
    // later has to be removed here too, or the file is no longer a true early one. SQLITE_OK means
    // the whole list ran.
    ASSERT_EQ(raw.Exec("DROP TABLE coupon_uses; DROP TABLE post_receipts; DROP TABLE posts; "
                       "DROP TABLE notices; DROP TABLE events; "
                       "DROP TABLE friend_requests; DROP TABLE friends; "
                       "ALTER TABLE rank_rewards DROP COLUMN title; ALTER TABLE rank_rewards DROP COLUMN expires_at; "
                       "DROP TABLE chat_members; DROP TABLE chat_prefs; DROP TABLE chat_blocks; "
                       "DROP TABLE chat_filter_words; DROP TABLE chat_reports; DROP TABLE sequences; "
                       "DROP TABLE chat_events; "
                       "DROP TABLE guild_applicants; DROP TABLE guild_members; DROP TABLE guild_goods; "
                       "DROP TABLE guilds; "
                       "UPDATE meta SET value = '1' WHERE key = 'schema_version'"),
              SQLITE_OK);
  }
  // The first use of the service after the close, so the upgrade runs here, before the chart is
  // stored.
  Service().PutCharts({{"Coupon", Json::parse(R"([{"couponid": "WELCOME", "Itemid": "1001", "howmany": "1"}])")}});
  auto again = NewClient();
  ASSERT_TRUE(again->CustomLogin("hero", "pw-hero", "").success);
  EXPECT_EQ(again->GetUserInfo().body["row"]["nickname"], "용사");
  EXPECT_EQ(again->GetMyPrivateRows("character").Rows().size(), 1U);
  EXPECT_TRUE(again->RedeemCoupon("WELCOME").success);
  const Reply rewards = again->GetRankRewardList();
  ASSERT_EQ(rewards.Rows().size(), 1U);
  EXPECT_EQ(ReadText(rewards.Rows()[0], "title"), "랭킹 보상");
  NewPost post;
  post.title = "t";
  post.item = 1002;
  // Sending and claiming a post, then the notice, chat, friend and guild calls below, use the
  // tables dropped above, so a table the upgrade forgot would show as a failure.
  const std::string id = Service().SendPost("hero", post, 1);
  EXPECT_TRUE(again->ReceiveAdminPost(id).success);
  BoardEntry notice{"", "점검", "본문", "운영자", std::nullopt, 0, 0};
  Service().PublishNotice(notice);
  EXPECT_EQ(again->GetNoticeList().Rows().size(), 1U);
  EXPECT_TRUE(again->GetChatChannels().success);
  EXPECT_TRUE(again->PollChat("0").success);
  EXPECT_TRUE(again->GetFriendList().Rows().empty());
  EXPECT_EQ(again->GetMyGuildInfo().status_code, "412");  // no guild, and the guild tables are there
  CloseService();
  // The second open meets a file already at the current version, and must accept it without
  // repeating the upgrade.
  EXPECT_NO_THROW(Service());  // the migrated file opens as it is
}

TEST_F(StorageTest, AFileIsCreatedInWalModeAndAnInMemoryOneWorks) {
  Service();
  EXPECT_TRUE(std::filesystem::exists(DbPath()));
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // WAL mode is recorded in the database file, so a fresh connection that never set it still
    // reports "wal".
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }
  // An in-memory database has no file to reopen, so sign-up and login both go through this one
  // service.
  auto memory = EmbeddedService::Open(":memory:", Options());
  EmbeddedClient client(memory);
  ASSERT_TRUE(client.CustomSignUp("a", "b", "").success);
  EXPECT_TRUE(client.CustomLogin("a", "b", "").success);
}

}  // namespace
}  // namespace backend::testing
