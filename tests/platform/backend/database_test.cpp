// The storage interface itself, the same on both stores: bound values stay
// values, numbers and texts come back as bound, changes are counted, and a
// transaction rolls back unless committed.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/postgres_database.h"
#include "platform/backend/storage_error.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// Translates the numbered ?N form into the $N of Postgres. Text in quotes and comments has to stay
// as written, and a bare question mark without a number is no placeholder.
TEST(PlaceholderTest, QuestionMarksBecomeDollarsOutsideQuotesAndComments) {
  struct Case {
    const char* sql;
    const char* translated;
    int highest;
  };
  const Case cases[] = {
      {"SELECT ?1, ?2", "SELECT $1, $2", 2},
      {"UPDATE t SET a = ?2 WHERE b = ?1 AND c = ?2", "UPDATE t SET a = $2 WHERE b = $1 AND c = $2", 2},
      {"SELECT '?1', \"?2\" FROM t WHERE x = ?12", "SELECT '?1', \"?2\" FROM t WHERE x = $12", 12},
      {"SELECT 'it''s ?1' || ?1", "SELECT 'it''s ?1' || $1", 1},
      {"SELECT 1 -- ?3 is not here\n, ?1", "SELECT 1 -- ?3 is not here\n, $1", 1},
      {"SELECT ? FROM t", "SELECT ? FROM t", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // Starts at -1, so that a case expecting 0 proves the function wrote the value even when it
    // found no placeholder.
    int highest = -1;
    EXPECT_EQ(PostgresDatabase::TranslatePlaceholders(c.sql, &highest), c.translated);
    EXPECT_EQ(highest, c.highest);
  }
}

// Runs each test once for each store, on a table made anew in SetUp, so a difference between the
// stores shows as a failure of one of the two.
class DatabaseTest : public BackendTest, public ::testing::WithParamInterface<StoreKind> {
 protected:
  void SetUp() override {
    store_ = GetParam();
    // Without a Postgres to connect to, that half is skipped and not failed. The macro returns, so
    // db_ stays null, and the test body does not run.
    if (store_ == StoreKind::kPostgres && ScratchPostgres().empty()) GTEST_SKIP() << kNoPostgres;
    db_ = Connect();
    db_->Exec("CREATE TABLE things(name TEXT PRIMARY KEY, amount BIGINT, note TEXT)");
  }
  std::unique_ptr<Database> db_;
};

// Names the two runs by store instead of by index, which makes a failure readable.
INSTANTIATE_TEST_SUITE_P(Stores, DatabaseTest, ::testing::Values(StoreKind::kSqlite, StoreKind::kPostgres),
                         [](const auto& info) { return info.param == StoreKind::kSqlite ? "Sqlite" : "Postgres"; });

TEST_P(DatabaseTest, BoundValuesAreStoredAsValuesAndReadBackAsBound) {
  // Pasted into the SQL, this would end the statement and drop the table. Bound, it must come back
  // unchanged.
  const std::string hostile = "x'); DROP TABLE things; --";
  const std::int64_t big = 1'735'000'000'000'123;  // a millisecond time: past 32 bits
  db_->Prepare("INSERT INTO things(name, amount, note) VALUES(?1, ?2, ?3)")
      .Bind(1, std::string_view(hostile))
      .Bind(2, big)
      .BindNull(3)
      .Run();
  EXPECT_EQ(db_->Changes(), 1);
  // The values are used again in the WHERE clause, so they have to compare equal as bound and not
  // merely be readable.
  auto stmt = db_->Prepare("SELECT name, amount, note FROM things WHERE name = ?1 AND amount = ?2");
  stmt.Bind(1, std::string_view(hostile)).Bind(2, big);
  ASSERT_TRUE(stmt.Step());
  EXPECT_EQ(stmt.Text(0), hostile);
  EXPECT_EQ(stmt.Int(1), big);
  // A null reads back as no value, which differs from an empty text.
  EXPECT_EQ(stmt.OptionalText(2), std::nullopt);
  EXPECT_FALSE(stmt.Step());
}

TEST_P(DatabaseTest, ChangesCountTheLastWriteAndUniqueBreachesAreTold) {
  // Gives the number of rows the insert changed: 1 for a new name, 0 when the conflict clause
  // skips a name already there.
  auto insert = [&](const char* name) {
    db_->Prepare("INSERT INTO things(name, amount) VALUES(?1, ?2) ON CONFLICT(name) DO NOTHING")
        .Bind(1, std::string_view(name))
        .Bind(2, std::int64_t{1})
        .Run();
    return db_->Changes();
  };
  EXPECT_EQ(insert("a"), 1);
  EXPECT_EQ(insert("a"), 0);
  EXPECT_EQ(insert("b"), 1);
  db_->Prepare("UPDATE things SET amount = amount + ?1").Bind(1, std::int64_t{5}).Run();
  // The update has no WHERE clause and touches both a and b.
  EXPECT_EQ(db_->Changes(), 2);
  try {
    // No conflict clause this time, so the duplicate key must raise an error that can be
    // recognised as a unique breach on either store.
    db_->Prepare("INSERT INTO things(name) VALUES(?1)").Bind(1, std::string_view("a")).Run();
    ADD_FAILURE() << "a second 'a' was stored";
  } catch (const StorageError& e) {
    EXPECT_TRUE(e.Unique()) << e.what();
  }
}

TEST_P(DatabaseTest, ATransactionNotCommittedLeavesNothing) {
  auto count = [&] {
    auto stmt = db_->Prepare("SELECT count(*) FROM things");
    // A count gives one row even for an empty table, so the step needs no check.
    stmt.Step();
    return stmt.Int(0);
  };
  {
    // The block ends without Commit, and the destructor must undo the insert. The count that
    // follows runs after the brace for that reason.
    Transaction tx(*db_, Transaction::Kind::kWrite);
    db_->Prepare("INSERT INTO things(name) VALUES(?1)").Bind(1, std::string_view("gone")).Run();
  }
  EXPECT_EQ(count(), 0);
  {
    Transaction tx(*db_, Transaction::Kind::kWrite);
    db_->Prepare("INSERT INTO things(name) VALUES(?1)").Bind(1, std::string_view("kept")).Run();
    tx.Commit();
  }
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(db_->HasTable("things"));
  EXPECT_FALSE(db_->HasTable("nothing"));
}

}  // namespace
}  // namespace backend::testing
