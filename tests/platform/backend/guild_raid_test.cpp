// The guild raid and guild quest on the service: who may do what, the raid's
// day on the stepped server clock, bookings, claims and quest counts of
// several members at once (on PostgreSQL through two services, as two server
// processes), on embedded and on network clients.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <utility>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/number_format.h"
#include "platform/backend/guild_raid_service.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

constexpr std::int64_t kBoss = 160001;
constexpr std::int64_t kBossHp = 10'000;
// The clock starts at 10:00 UTC on 1 May 2024, 19:00 in the players' zone (+09:00).
constexpr const char* kToday = "05/01/2024 00:00:00";

GuildRaidRules TestRules() {
  GuildRaidRules rules;
  rules.bosses[kBoss] = {kBossHp, 7001, 100};
  rules.bosses[160002] = {50'000, 7002, 300};
  rules.quests[1] = {"사냥", 100, 1, 100};
  rules.quests[2] = {"던전", 10, 1, 100};
  rules.quests[3] = {"사냥", 1000, 10, 100};
  rules.utc_offset_minutes = 9 * 60;
  return rules;
}

class GuildRaidTest : public OverBothClients<BackendTest> {
 protected:
  void SetUp() override {
    OverBothClients::SetUp();
    if (IsSkipped()) return;
    service_ = OpenService(RaidOptions());
    server_options_.sessions.writes = {1000, 1000};
  }
  ServiceOptions RaidOptions() const {
    ServiceOptions options = Options();
    options.guild_raid_rules = TestRules();
    return options;
  }

  std::unique_ptr<BackendClient> Hero(const std::string& id) {
    auto client = Player(id);
    EXPECT_TRUE(client->CreateNickname("닉" + id).success);
    return client;
  }
  // Members by login id, the first the master; a level-3 guild unless told.
  void Seed(const std::string& name, std::vector<std::string> members, std::int64_t level = 3) {
    Service().SeedGuild({.name = name, .generation = GuildGeneration::kCurrent, .level = level,
                         .members = std::move(members), .goods = {}});
  }

  // A client of the same account on a second service over the same store:
  // on PostgreSQL another connection (and, remote, another server), as a
  // second server process would be; on SQLite the same service.
  std::unique_ptr<BackendClient> OnSecondServer(const std::string& id) {
    std::unique_ptr<BackendClient> client;
    if (store_ == StoreKind::kPostgres) {
      if (!second_service_) second_service_ = OpenService(RaidOptions());
      if (kind_ == ClientKind::kRemote) {
        if (!second_server_) {
          second_server_ = std::make_unique<game_server::GameServer>(second_service_, server_options_);
          second_server_->Start();
        }
        client = std::make_unique<RemoteClient>(RemoteOptionsOf(*second_server_));
      } else {
        client = std::make_unique<EmbeddedClient>(second_service_);
      }
    } else {
      client = NewClient();
    }
    EXPECT_TRUE(client->CustomLogin(id, "pw-" + id, "").success);
    return client;
  }

  // Members a and b of one level-3 guild, a on the second server, b on the first.
  std::pair<std::unique_ptr<BackendClient>, std::unique_ptr<BackendClient>> TwoMembers() {
    Hero("a");
    Hero("b");
    Seed("달빛", {"a", "b"});
    auto b = NewClient();
    EXPECT_TRUE(b->CustomLogin("b", "pw-b", "").success);
    return {OnSecondServer("a"), std::move(b)};
  }
  // Each call `times` times, all of them at once; every failure is reported.
  static void AtOnce(int times, const std::vector<std::function<Reply()>>& calls) {
    std::vector<std::thread> threads;
    threads.reserve(calls.size());
    for (const auto& call : calls) {
      threads.emplace_back([&call, times] {
        for (int i = 0; i < times; ++i) {
          const Reply reply = call();
          if (!reply.success) ADD_FAILURE() << reply.status_code << " " << reply.message;
        }
      });
    }
    for (auto& thread : threads) thread.join();
  }

  static Json GuildOf(BackendClient& client) { return client.GetMyGuildInfo().body["guild"]; }
  static std::string Text(BackendClient& client, const char* key) {
    return ReadText(GuildOf(client), key).value_or("?");
  }
  static std::int64_t Number(BackendClient& client, const char* key) {
    return ReadInt(GuildOf(client), key).value_or(-1);
  }
  static std::vector<std::string> Texts(BackendClient& client, const char* key) {
    std::vector<std::string> texts;
    const Json guild = GuildOf(client);
    if (const Json* list = ReadList(guild, key)) {
      for (const Json& e : *list) texts.push_back(ReadText(&e).value_or("?"));
    }
    return texts;
  }
  static Reply Book(BackendClient& client, const std::string& damage, const std::string& day = kToday) {
    return client.BookGuildRaid(std::to_string(kBoss), day, damage);
  }

  std::shared_ptr<EmbeddedService> second_service_;
  std::unique_ptr<game_server::GameServer> second_server_;  // stopped before the second service closes
};
BACKEND_ON_BOTH_CLIENTS(GuildRaidTest);

TEST_P(GuildRaidTest, RightsByGrade) {
  enum Role { kMasterRole, kViceRole, kMemberRole, kOutsiderRole };
  struct Action {
    const char* name;
    std::function<Reply(BackendClient&)> run;
    std::array<const char*, 4> expected;  // master, vice, member, outsider
  };
  const std::vector<Action> actions = {
      {"set", [](BackendClient& c) { return c.SetGuildRaid(std::to_string(kBoss)); }, {"200", "200", "403", "412"}},
      {"book", [](BackendClient& c) { return Book(c, "100"); }, {"200", "200", "200", "412"}},
      {"claim", [](BackendClient& c) { return c.ClaimGuildRaid(); }, {"412", "412", "412", "412"}},
      {"accept", [](BackendClient& c) { return c.AcceptGuildQuest("1"); }, {"204", "204", "204", "412"}},
      {"add", [](BackendClient& c) { return c.AddGuildQuest("1", "5"); }, {"412", "412", "412", "412"}},
      // Raid and quest keys are written by these calls only.
      {"raid key", [](BackendClient& c) { return c.ModifyGuildKeys(Param().Add("GuildRaidMonCurHP", "99,999")); },
       {"403", "403", "403", "412"}},
      {"quest key", [](BackendClient& c) { return c.ModifyGuildKeys(Param().Add("Guild_QuestCount", 99)); },
       {"403", "403", "403", "412"}},
  };
  int n = 0;
  for (const Action& action : actions) {
    for (Role role : {kMasterRole, kViceRole, kMemberRole, kOutsiderRole}) {
      const std::string at = std::to_string(n++);
      auto master = Hero("ma" + at);
      auto vice = Hero("vi" + at);
      auto member = Hero("me" + at);
      auto outsider = Hero("ou" + at);
      Seed("권한" + at, {"ma" + at, "vi" + at, "me" + at});
      ASSERT_TRUE(master->NominateViceMaster(AccountOf(*vice)).success);
      if (std::string_view(action.name) == "book") {
        ASSERT_TRUE(master->SetGuildRaid(std::to_string(kBoss)).success);
      }
      BackendClient* callers[] = {master.get(), vice.get(), member.get(), outsider.get()};
      const Reply reply = action.run(*callers[role]);
      EXPECT_EQ(reply.status_code, action.expected[role]) << action.name << " by role " << role << ": " << reply.message;
    }
  }
}

TEST_P(GuildRaidTest, ARaidIsSetOncePerDayAndTheNextDayReplacesIt) {
  auto a = Hero("a");
  auto b = Hero("b");
  auto low = Hero("low");
  Seed("달빛", {"a", "b"});
  Seed("초승", {"low"}, 2);
  // A new record holds no raid.
  EXPECT_EQ(Text(*a, "GuildRaidStartTime"), "0");
  EXPECT_EQ(low->SetGuildRaid(std::to_string(kBoss)).status_code, "412");
  EXPECT_EQ(a->SetGuildRaid("100001").status_code, "412");  // not a guild-raid boss
  EXPECT_EQ(a->SetGuildRaid("용").status_code, "400");

  ASSERT_TRUE(a->SetGuildRaid(std::to_string(kBoss)).success);
  EXPECT_EQ(Text(*a, "GuildRaidStartTime"), kToday);
  EXPECT_EQ(Text(*a, "GuildRaidExpireTime"), kToday);
  EXPECT_EQ(Number(*a, "GUildRaidMonID"), kBoss);
  EXPECT_EQ(Number(*a, "GUildRaidDrop"), 7001);
  EXPECT_EQ(Text(*a, "GuildRaidMonCurHP"), "0");
  EXPECT_EQ(a->SetGuildRaid("160002").status_code, "412");  // once a day
  ASSERT_TRUE(Book(*b, "1,500").success);
  EXPECT_EQ(Texts(*a, "GuildRaidDmgMeterName"), (std::vector<std::string>{"닉b"}));

  // 15:00 UTC is midnight in the players' zone: a new day, a fight of yesterday's raid is refused.
  clock_->Advance(std::chrono::hours(5));
  EXPECT_EQ(Book(*b, "100").status_code, "412");
  ASSERT_TRUE(a->SetGuildRaid("160002").success);
  EXPECT_EQ(Text(*a, "GuildRaidStartTime"), "05/02/2024 00:00:00");
  EXPECT_EQ(Number(*a, "GUildRaidDrop"), 7002);
  EXPECT_EQ(Text(*a, "GuildRaidMonCurHP"), "0");
  EXPECT_TRUE(Texts(*a, "GuildRaidDmgMeterName").empty());
  EXPECT_TRUE(Texts(*a, "GuildRaidDmgMeterDmg").empty());
}

TEST_P(GuildRaidTest, BookingsAddToOneEntryEachAndClaimsAreTakenOnce) {
  auto a = Hero("a");
  auto b = Hero("b");
  auto c = Hero("c");
  Seed("달빛", {"a", "b", "c"});
  EXPECT_EQ(Book(*a, "100").status_code, "412");  // no raid yet
  ASSERT_TRUE(a->SetGuildRaid(std::to_string(kBoss)).success);
  for (const char* refused : {"0", "-5", "10,001", "12.5", "many"}) EXPECT_EQ(Book(*a, refused).status_code, "400") << refused;
  EXPECT_EQ(a->BookGuildRaid("160002", kToday, "100").status_code, "412");  // not the raid set
  EXPECT_EQ(a->BookGuildRaid(std::to_string(kBoss), "04/30/2024 00:00:00", "100").status_code, "412");

  const Reply first = Book(*a, "9,000");
  ASSERT_TRUE(first.success) << first.message;
  EXPECT_EQ(ReadText(first.body, "GuildRaidMonCurHP"), "9,000");
  EXPECT_EQ(ReadText(first.body, "damage"), "9,000");
  ASSERT_TRUE(Book(*c, "99").success);
  EXPECT_EQ(c->ClaimGuildRaid().status_code, "412");  // the boss still stands
  ASSERT_TRUE(Book(*a, "901").success);
  EXPECT_EQ(Text(*a, "GuildRaidMonCurHP"), "10,000");
  EXPECT_EQ(Texts(*a, "GuildRaidDmgMeterDmg"), (std::vector<std::string>{"9,901", "99"}));

  EXPECT_EQ(b->ClaimGuildRaid().status_code, "412");  // not in the meter
  EXPECT_EQ(c->ClaimGuildRaid().status_code, "412");  // 99 is below 1% of 10,000
  ASSERT_TRUE(Book(*c, "1").success);                 // exactly 1% may claim
  const Reply claimed = c->ClaimGuildRaid();
  ASSERT_TRUE(claimed.success) << claimed.message;
  EXPECT_EQ(ReadInt(claimed.body, "GUildRaidDrop"), 7001);
  EXPECT_EQ(c->ClaimGuildRaid().status_code, "409");
  EXPECT_EQ(Book(*c, "100").status_code, "412");  // a claimed member fights no more
  EXPECT_EQ(Texts(*a, "GuildRaidDmgMeterDmg"), (std::vector<std::string>{"9,901", "-1"}));
  EXPECT_EQ(Number(*a, "Guild_RaidFinish"), 0);  // kept as it was
  // The total may pass the boss's HP.
  ASSERT_TRUE(Book(*b, "10,000").success);
  EXPECT_EQ(Text(*a, "GuildRaidMonCurHP"), "20,001");
}

TEST_P(GuildRaidTest, ConcurrentBookingsOfTwoMembersAddUpExactly) {
  auto [a, b] = TwoMembers();
  ASSERT_TRUE(a->SetGuildRaid(std::to_string(kBoss)).success);
  BackendClient& first = *a;
  BackendClient& second = *b;
  AtOnce(100, {[&] { return Book(first, "3"); }, [&] { return Book(second, "7"); }});
  EXPECT_EQ(Text(*b, "GuildRaidMonCurHP"), "1,000");
  const auto names = Texts(*b, "GuildRaidDmgMeterName");
  const auto damages = Texts(*b, "GuildRaidDmgMeterDmg");
  ASSERT_EQ(names.size(), 2U);
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(damages[i], names[i] == "닉a" ? "300" : "700") << names[i];
}

TEST_P(GuildRaidTest, AClaimRacingBookingsIsNeverReopened) {
  Hero("a");
  Hero("b");
  Seed("달빛", {"a", "b"});
  auto a = NewClient();
  ASSERT_TRUE(a->CustomLogin("a", "pw-a", "").success);
  auto a_again = OnSecondServer("a");
  auto b = OnSecondServer("b");
  ASSERT_TRUE(a->SetGuildRaid(std::to_string(kBoss)).success);
  ASSERT_TRUE(Book(*a, "10,000").success);
  constexpr int kFights = 50;
  std::atomic<int> a_booked = 0;
  std::atomic<int> claims = 0;
  std::atomic<int> b_failures = 0;
  std::thread booker([&] {
    for (int i = 0; i < kFights; ++i) {
      if (Book(*a, "2").success) ++a_booked;
    }
  });
  std::thread other([&] {
    for (int i = 0; i < kFights; ++i) {
      if (!Book(*b, "5").success) ++b_failures;
    }
  });
  std::thread claimer([&] {
    for (int i = 0; i < 5; ++i) {
      if (a_again->ClaimGuildRaid().success) ++claims;
    }
  });
  for (std::thread* t : {&booker, &other, &claimer}) t->join();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(b_failures, 0);
  const auto names = Texts(*b, "GuildRaidDmgMeterName");
  const auto damages = Texts(*b, "GuildRaidDmgMeterDmg");
  ASSERT_EQ(names, (std::vector<std::string>{"닉a", "닉b"}));
  EXPECT_EQ(damages, (std::vector<std::string>{"-1", "250"}));
  EXPECT_EQ(Text(*b, "GuildRaidMonCurHP"), core::FormatN0(10'000 + 2 * a_booked.load() + 5 * kFights));
}

TEST_P(GuildRaidTest, QuestCountsOfTwoMembersAddUpAndTheCompletingAddFinishesTheQuest) {
  auto [a, b] = TwoMembers();
  EXPECT_EQ(a->AddGuildQuest("1", "1").status_code, "412");  // none runs
  EXPECT_EQ(a->AcceptGuildQuest("3").status_code, "412");    // ten members or more
  EXPECT_EQ(a->AcceptGuildQuest("99").status_code, "412");
  ASSERT_EQ(a->AcceptGuildQuest("1").status_code, "204");
  EXPECT_EQ(b->AcceptGuildQuest("2").status_code, "412");  // one at a time
  for (const char* refused : {"0", "101", "x"}) EXPECT_EQ(a->AddGuildQuest("1", refused).status_code, "400") << refused;
  EXPECT_EQ(a->AddGuildQuest("2", "1").status_code, "412");  // not the running quest

  constexpr int kAdds = 45;
  BackendClient& first = *a;
  BackendClient& second = *b;
  AtOnce(kAdds, {[&] { return first.AddGuildQuest("1", "1"); }, [&] { return second.AddGuildQuest("1", "1"); }});
  EXPECT_EQ(Number(*a, "Guild_QuestCount"), 2 * kAdds);
  EXPECT_EQ(Number(*a, "Guild_QuestID"), 1);

  const Reply done = b->AddGuildQuest("1", "15");
  ASSERT_TRUE(done.success) << done.message;
  EXPECT_EQ(ReadInt(done.body, "Guild_QuestCount"), 105);  // not capped at the target
  EXPECT_EQ(ReadBool(done.body, "completed"), true);
  EXPECT_EQ(Number(*a, "Guild_QuestFinish"), 1);
  EXPECT_EQ(Number(*a, "Guild_QuestID"), 0);
  EXPECT_EQ(a->AddGuildQuest("1", "1").status_code, "412");  // completed: no more progress
  ASSERT_EQ(a->AcceptGuildQuest("2").status_code, "204");
  EXPECT_EQ(Number(*a, "Guild_QuestCount"), 0);
  EXPECT_EQ(b->AddGuildQuest("1", "10").status_code, "412");  // the replaced quest
}

}  // namespace
}  // namespace backend::testing
