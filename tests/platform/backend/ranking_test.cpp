// The real-time ranking, the opponent's public read and the rank rewards: the
// service decides scores, standing, what another reads and who claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/param.h"
#include "platform/backend/ranking_store.h"
#include "platform/backend/service_error.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

constexpr const char* kRanking = "arena-rtr";

class RankingTest : public OverBothClients<BackendTest> {
 protected:
  void SetUp() override {
    OverBothClients::SetUp();
    if (IsSkipped()) return;
    ServiceOptions options = Options();
    options.rankings = {{kRanking, "PVPRANK", "PVPRATING2"}};
    options.shared_columns["character"] = {"종족", "PVPSpec0"};
    service_ = OpenService(std::move(options));
  }
  // A player with a rating row of that score; returns the row id.
  std::string Rated(BackendClient& c, int score) {
    const Reply r = c.Insert("PVPRANK", Param().Add("PVPRATING2", score));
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
  Rated(*b, 900);
  EXPECT_EQ(b->UpdateRTRankTable(kRanking, ra).status_code, "403");
  EXPECT_EQ(a->UpdateRTRankTable(kRanking, "no-such-row").status_code, "404");
  ASSERT_TRUE(a->Update("PVPRANK", ra, Param().Add("PVPRATING2", 777)).success);
  ASSERT_TRUE(a->UpdateRTRankTable(kRanking, ra).success);
  EXPECT_EQ(ReadInt(a->GetMyRTRank(kRanking, "0").Rows()[0], "score"), 777);
}

TEST_P(RankingTest, PutsPastTheAccountsRateAreRefusedUntilAMinutePasses) {
  auto a = Player("rank-a");
  const std::string ra = Rated(*a, 300);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(a->UpdateRTRankTable(kRanking, ra).success) << i;
  EXPECT_EQ(a->UpdateRTRankTable(kRanking, ra).status_code, "429");
  clock_->Advance(std::chrono::seconds(61));
  EXPECT_TRUE(a->UpdateRTRankTable(kRanking, ra).success);
}

TEST_P(RankingTest, AnotherPlayersPublicRowShowsOnlyTheSharedColumns) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  ASSERT_TRUE(a->Insert("character", Param().Add("종족", 2).Add("LoadDevice", "dev-a").Add("골드", "9")).success);
  const Reply theirs = b->GetPublicRows("character", AccountOf(*a));
  ASSERT_TRUE(theirs.success);
  const Json& row = theirs.Rows()[0];
  EXPECT_EQ(ReadInt(row, "종족"), 2);
  EXPECT_EQ(Field(row, "LoadDevice"), nullptr);
  EXPECT_EQ(Field(row, "골드"), nullptr);
  EXPECT_NE(Field(a->GetPublicRows("character", AccountOf(*a)).Rows()[0], "LoadDevice"), nullptr)
      << "the owner reads the whole row";
}

TEST_P(RankingTest, ASettlementRewardsRanksInOneGoAndEachRewardIsClaimedOnceByItsOwner) {
  auto a = Player("rank-a");
  auto b = Player("rank-b");
  ASSERT_TRUE(a->UpdateRTRankTable(kRanking, Rated(*a, 900)).success);
  ASSERT_TRUE(b->UpdateRTRankTable(kRanking, Rated(*b, 100)).success);
  const auto table = ParseRankRewards("from,to,item,count\n1,1,91014,50\n2,10,91014,10\n");
  EXPECT_EQ(Service().SettleRanking(kRanking, table), 2);
  const Reply mine = a->GetRankRewardList();
  ASSERT_EQ(mine.Rows().size(), 1U) << "the list holds only the caller's";
  const std::string id = *ReadText(mine.Rows()[0], "inDate");
  EXPECT_EQ(b->ReceiveRankReward(id).status_code, "404") << "not the owner's";
  const Reply claimed = a->ReceiveRankReward(id);
  ASSERT_TRUE(claimed.success);
  EXPECT_EQ(ReadInt(Field(*ReadMap(claimed.body, "item"), "itemid")), 91014);
  EXPECT_EQ(ReadInt(claimed.body, "itemCount"), 50);
  EXPECT_EQ(a->ReceiveRankReward(id).status_code, "404") << "once";
  EXPECT_TRUE(a->GetRankRewardList().Rows().empty());
  EXPECT_EQ(ReadInt(b->GetMyRTRank(kRanking, "0").body["previousRank"], "rank"), 2);
  // A table that does not read changes nothing.
  EXPECT_THROW(ParseRankRewards("1,1,x,1\n"), ServiceError);
}

}  // namespace
}  // namespace backend::testing
