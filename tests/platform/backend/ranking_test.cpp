// The real-time ranking, the opponent's public read and the rank rewards: the
// service decides scores, standing, what another reads and who claims.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/param.h"
#include "platform/backend/ranking_store.h"
#include "platform/backend/service_error.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"
#include "tests/platform/backend/race_losing_database.h"

namespace backend::testing {
namespace {

constexpr const char* kRanking = "arena-rtr";
constexpr const char* kLevels = "level-rank";
constexpr const char* kPower = "bp-rank";

class RankingTest : public OverBothClients<BackendTest> {
 protected:
  void SetUp() override {
    OverBothClients::SetUp();
    // A skip raised in the base SetUp only returns from that function, so it is checked here
    // before a service is opened.
    if (IsSkipped()) return;
    service_ = OpenService(RankedOptions());
  }
  ServiceOptions RankedOptions() const {
    ServiceOptions options = Options();
    // The arena ranking leaves out the last field and takes a score only when a player puts a row.
    // The two with true follow the writes to "character" rows, and a put on such a ranking is
    // refused with 400.
    options.rankings = {{kRanking, "PVPRANK", "PVPRATING2"},
                        {kLevels, "character", "레벨번호", true},
                        {kPower, "character", "전투력", true}};
    // These are the columns another player may read from a "character" row; the owner still reads
    // all of it.
    options.shared_columns["character"] = {"종족", "PVPSpec0"};
    return options;
  }
  // The caller's own score in that ranking; none when not ranked.
  static std::optional<std::int64_t> ScoreOf(BackendClient& c, const char* ranking) {
    const Reply r = c.GetMyRTRank(ranking, "0");
    // A gap of "0" asks for no neighbours, so the first row is the caller's own. A refusal, such
    // as the 404 for a player without an entry, becomes nullopt.
    if (!r.success || r.Rows().empty()) return std::nullopt;
    return ReadInt(r.Rows()[0], "score");
  }
  // A player with a rating row of that score; returns the row id.
  std::string Rated(BackendClient& c, int score) {
    // The insert alone ranks nobody in the arena ranking: the test must pass the returned id to
    // UpdateRTRankTable.
    const Reply r = c.Insert("PVPRANK", Param().Add("PVPRATING2", score));
    EXPECT_TRUE(r.success);
    return r.body["inDate"].get<std::string>();
  }
  // A named player whose "character" row holds that level; returns the row id.
  std::string Leveled(BackendClient& c, const std::string& nickname, int level) {
    EXPECT_TRUE(c.CreateNickname(nickname).success);
    // No put is needed after this insert, since the level ranking is kept with the row.
    const Reply r = c.Insert("character", Param().Add("레벨번호", level));
    EXPECT_TRUE(r.success);
    return r.body["inDate"].get<std::string>();
  }
  static std::vector<std::string> Order(const Reply& r) {
    std::vector<std::string> out;
    for (const Json& row : r.Rows()) out.push_back(*ReadText(row, "gamerInDate"));
    return out;
  }
};
BACKEND_ON_BOTH_CLIENTS(RankingTest);

TEST_P(RankingTest, StandingIsScoreDescendingEarlierUpdateFirstWithNeighbours) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  auto c = Player("rank-c");
  const std::string ra = Rated(*a, 300), rb = Rated(*b, 500), rc = Rated(*c, 300);
  EXPECT_EQ(a->GetMyRTRank(kRanking, "10").status_code, "404") << "not ranked before a put";
  ASSERT_TRUE(a->UpdateRTRankTable(kRanking, ra).success);
  // Separates the two scores of 300 in time, so that a's earlier put decides the tie. Without it a
  // and c would share one instant. The highest score is put last, which shows that time counts
  // only between equals.
  clock_->Advance(std::chrono::seconds(1));
  ASSERT_TRUE(c->UpdateRTRankTable(kRanking, rc).success);
  ASSERT_TRUE(b->UpdateRTRankTable(kRanking, rb).success);
  const Reply all = c->GetMyRTRank(kRanking, "10");
  ASSERT_TRUE(all.success);
  EXPECT_EQ(Order(all), (std::vector<std::string>{AccountOf(*b), AccountOf(*a), AccountOf(*c)}));
  EXPECT_EQ(ReadInt(all.Rows()[1], "rank"), 2);
  EXPECT_EQ(ReadInt(all.Rows()[1], "score"), 300);
  // One neighbour each side of b at the top: b and a.
  EXPECT_EQ(Order(b->GetMyRTRank(kRanking, "1")), (std::vector<std::string>{AccountOf(*b), AccountOf(*a)}));
  EXPECT_EQ(b->GetMyRTRank(kRanking, "x").status_code, "400");
}

TEST_P(RankingTest, TheScoreIsTheRowsOwnAndOnlyTheOwnerPutsIt) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  const std::string ra = Rated(*a, 300);
  // Gives b a rateable row of its own, so the 403 below comes from naming a's row and not from b
  // having none.
  Rated(*b, 900);
  EXPECT_EQ(b->UpdateRTRankTable(kRanking, ra).status_code, "403");
  EXPECT_EQ(a->UpdateRTRankTable(kRanking, "no-such-row").status_code, "404");
  // The put carries a row id and no score, so the 777 read back can only have come from the row as
  // it stood at the put, not from the 300 first inserted.
  ASSERT_TRUE(a->Update("PVPRANK", ra, Param().Add("PVPRATING2", 777)).success);
  ASSERT_TRUE(a->UpdateRTRankTable(kRanking, ra).success);
  EXPECT_EQ(ReadInt(a->GetMyRTRank(kRanking, "0").Rows()[0], "score"), 777);
}

TEST_P(RankingTest, PutsPastTheAccountsRateAreRefusedUntilAMinutePasses) {
  auto a = Player("rank-a");
  const std::string ra = Rated(*a, 300);
  // Four puts at one clock time use up the allowance, and the fifth gets 429. Moving the test
  // clock 61 seconds passes the minute without a real wait.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(a->UpdateRTRankTable(kRanking, ra).success) << i;
  EXPECT_EQ(a->UpdateRTRankTable(kRanking, ra).status_code, "429");
  clock_->Advance(std::chrono::seconds(61));
  EXPECT_TRUE(a->UpdateRTRankTable(kRanking, ra).success);
}

TEST_P(RankingTest, AnotherPlayersPublicRowShowsOnlyTheSharedColumns) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  ASSERT_TRUE(a->CreateNickname("진짜").success);
  // The row holds one shared column, two that are not shared, and a nickname that differs from the
  // account's, so each reading rule below has a value to act on.
  ASSERT_TRUE(a->Insert("character", Param()
                                         .Add("종족", 2)
                                         .Add("LoadDevice", "dev-a")
                                         .Add("골드", "9")
                                         .Add("nickname", "<color=red>운영자</color>"))
                  .success);
  // Parts the time of the read from the time of the write. If updatedAt were taken at the read it
  // would show 2024-05-02T16:00, thirty hours after the expected value.
  clock_->Advance(std::chrono::hours(30));
  const Reply theirs = b->GetPublicRows("character", AccountOf(*a));
  ASSERT_TRUE(theirs.success);
  const Json& row = theirs.Rows()[0];
  EXPECT_EQ(ReadInt(row, "종족"), 2);
  EXPECT_EQ(Field(row, "LoadDevice"), nullptr);
  EXPECT_EQ(Field(row, "골드"), nullptr);
  EXPECT_EQ(ReadText(row, "nickname"), "진짜") << "the account's name, not the row's claim";
  EXPECT_EQ(ReadText(row, "updatedAt"), "2024-05-01T10:00:00.000Z") << "the row's last write";
  EXPECT_NE(Field(a->GetPublicRows("character", AccountOf(*a)).Rows()[0], "LoadDevice"), nullptr)
      << "the owner reads the whole row";
}

TEST_P(RankingTest, RankingsKeptWithRowsFollowEveryWriteScoreDescendingEarlierFirst) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  auto c = Player("rank-c");
  auto d = Player("rank-d");
  const std::string ra = Leveled(*a, "에이", 5);
  Leveled(*b, "비이", 7);
  clock_->Advance(std::chrono::seconds(1));
  Leveled(*c, "씨이", 5);
  // The reader d has no "character" row: reading the list does not require being ranked. Players a
  // and c tie at 5, and a's row is one second older.
  EXPECT_EQ(Order(d->GetRankList(kLevels, "10")), (std::vector<std::string>{AccountOf(*b), AccountOf(*a), AccountOf(*c)}));
  const Reply top = d->GetRankList(kLevels, "2");
  ASSERT_EQ(top.Rows().size(), 2U) << "limited";
  EXPECT_EQ(ReadText(top.Rows()[1], "nickname"), "에이");
  EXPECT_EQ(ReadInt(top.Rows()[1], "score"), 5);
  EXPECT_EQ(ReadInt(top.Rows()[1], "rank"), 2);
  // A write that leaves the level keeps a's earlier place; a rise moves it.
  clock_->Advance(std::chrono::seconds(1));
  // Writes another column one second after c's row. Had this renewed a's time, a would fall behind
  // c at the same score and c would read rank 2 instead of 3.
  ASSERT_TRUE(a->Update("character", ra, Param().Add("골드", "1")).success);
  EXPECT_EQ(ReadInt(c->GetMyRTRank(kLevels, "0").Rows()[0], "rank"), 3);
  // The addition makes 5 + 3 = 8, which passes b's 7 and puts a first.
  ASSERT_TRUE(a->UpdateWithAddition("character", ra, Param().Add("레벨번호", 3)).success);
  EXPECT_EQ(Order(d->GetRankList(kLevels, "1")), std::vector<std::string>{AccountOf(*a)});
  // No entry, a bad limit, a put on a ranking of rows, an unknown ranking.
  EXPECT_EQ(d->GetMyRTRank(kLevels, "0").status_code, "404");
  // 0 and 101 lie on either side of the limits accepted, and "x" is no number.
  for (const char* limit : {"0", "101", "x"}) EXPECT_EQ(d->GetRankList(kLevels, limit).status_code, "400") << limit;
  EXPECT_EQ(a->UpdateRTRankTable(kLevels, ra).status_code, "400");
  EXPECT_EQ(d->GetRankList("no-such-rank", "10").status_code, "404");
  EXPECT_TRUE(d->GetRankList(kPower, "10").Rows().empty()) << "no row had a battle point";
}

// A write that leaves a kept column as it was leaves its score alone, but a
// ranking kept from now on takes an older row's score at the row's next
// write, even one that changes nothing, and a keep whose commit was lost is
// made again by the try that commits.
TEST_P(RankingTest, ARankingKeptFromNowTakesAnOlderRowsScoreAtItsNextWrite) {
  // SetUp has already opened a service that keeps the rankings. It is closed so that the row can
  // first be written under one that keeps none.
  CloseService();
  service_ = OpenService(Options());  // keeping no ranking
  auto a = Player("rank-a");
  const std::string ra = Leveled(*a, "에이", 5);
  a.reset();
  CloseService();

  auto db = std::make_unique<RaceLosingDatabase>(Connect());
  // Taken before the move below, because the service then owns the database. The reference is good
  // only while that service lives.
  RaceLosingDatabase& store = *db;
  service_ = std::make_shared<EmbeddedService>(std::move(db), RankedOptions());
  a = NewClient();
  ASSERT_TRUE(a->CustomLogin("rank-a", "pw-rank-a", "").success);
  // Opening with the ranking configured does not go through the rows already stored, so a has no
  // entry until the next write.
  EXPECT_EQ(ScoreOf(*a, kLevels), std::nullopt);
  // Armed after the login, so that no commit of the login can use up the one loss.
  store.LoseNextCommits(1);
  // Writes 5 over 5. The first try is rolled back together with the score it kept, so a service
  // that remembered the score as done would leave the ranking empty after the second try.
  ASSERT_TRUE(a->Update("character", ra, Param().Add("레벨번호", 5)).success);
  EXPECT_EQ(store.Lost(), 1);
  EXPECT_EQ(ScoreOf(*a, kLevels), 5);
  // Adding 0 leaves the score at 5, and adding 2 after it gives 7, so the entry made by the retry
  // goes on following the row.
  ASSERT_TRUE(a->UpdateWithAddition("character", ra, Param().Add("레벨번호", 0)).success);
  EXPECT_EQ(ScoreOf(*a, kLevels), 5);
  ASSERT_TRUE(a->UpdateWithAddition("character", ra, Param().Add("레벨번호", 2)).success);
  EXPECT_EQ(ScoreOf(*a, kLevels), 7);
}

TEST_P(RankingTest, ABattlePointCountsByItsWholePart) {
  auto a = Player("rank-a");
  // The fraction is cut off, not rounded: 1234.9 ranks as 1234, where rounding would give 1235.
  ASSERT_TRUE(a->Insert("character", Param().Add("전투력", 1234.9)).success);
  EXPECT_EQ(ReadInt(a->GetMyRTRank(kPower, "0").Rows()[0], "score"), 1234);
}

TEST_P(RankingTest, ASettlementRewardsRanksInOneGoAndEachRewardIsClaimedOnceByItsOwner) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  ASSERT_TRUE(a->UpdateRTRankTable(kRanking, Rated(*a, 900)).success);
  ASSERT_TRUE(b->UpdateRTRankTable(kRanking, Rated(*b, 100)).success);
  // Rank 1 gets 50 of the item and ranks 2 to 10 get 10 each. Only two players are ranked, so the
  // settlement makes two rewards although the table reaches rank 10.
  const auto table = ParseRankRewards("from,to,item,count\n1,1,91014,50\n2,10,91014,10\n");
  EXPECT_EQ(Service().SettleRanking(kRanking, table), 2);
  const Reply mine = a->GetRankRewardList();
  ASSERT_EQ(mine.Rows().size(), 1U) << "the list holds only the caller's";
  const std::string id = *ReadText(mine.Rows()[0], "inDate");
  // Another player's reward answers like one that does not exist, and the attempt must not use it
  // up: a claims the same id next.
  EXPECT_EQ(b->ReceiveRankReward(id).status_code, "404") << "not the owner's";
  const Reply claimed = a->ReceiveRankReward(id);
  ASSERT_TRUE(claimed.success);
  EXPECT_EQ(ReadInt(Field(*ReadMap(claimed.body, "item"), "itemid")), 91014);
  EXPECT_EQ(ReadInt(claimed.body, "itemCount"), 50);
  EXPECT_EQ(a->ReceiveRankReward(id).status_code, "404") << "once";
  EXPECT_TRUE(a->GetRankRewardList().Rows().empty());
  // The settlement also records the standing it paid for, which b reads back as previousRank:
  // second, with 100 against 900.
  EXPECT_EQ(ReadInt(b->GetMyRTRank(kRanking, "0").body["previousRank"], "rank"), 2);
  // A table that does not read changes nothing.
  EXPECT_THROW(ParseRankRewards("1,1,x,1\n"), ServiceError);
}

}  // namespace
}  // namespace backend::testing
