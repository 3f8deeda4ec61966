// Guilds on the service: joining, the rights of each grade, the channel's
// membership, the shared counters under concurrent calls, and the move of an
// older record, on embedded and on network clients.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/guild_service.h"
#include "platform/backend/param.h"
#include "platform/backend/typed_value.h"
#include "tests/platform/backend/backend_fixture.h"

namespace backend::testing {
namespace {

// Levels 1 to 11 need 1000 x level experience and 1,000,000 x level funds;
// skill 1000 rises to 1001 for 10 points and 1001 to 1002 for 20, 1002 is
// the last; job row 1000 is level 1, 1049 level 50 and 1050 level 51; the
// guild dungeon rents for 500 funds.
GuildRules TestRules() {
  GuildRules rules;
  // Level 3 works out at 3000 experience and 3,000,000 funds, the amounts
  // TheOlderLevelUpIsJudgedOnTheService meets exactly and then misses by one. Changing either
  // factor breaks the expected numbers of several tests.
  for (std::int64_t level = 1; level <= 11; ++level) rules.levels[level] = {1000 * level, 1'000'000 * level, 10 + 2 * level};
  // Ids of neighbouring slots lie ten apart, so no two slots share one: slot 0 runs through 1000
  // to 1002, slot 1 through 1010 to 1012, and slot 2 starts at 1020.
  for (int slot = 0; slot < kGuildSkillSlots; ++slot) {
    const std::int64_t base = 1000 + 10 * slot;
    rules.skills[base] = {10, true};
    rules.skills[base + 1] = {20, true};
    rules.skills[base + 2] = {30, false};
  }
  rules.job_levels = {{1000, 1}, {1049, 50}, {1050, 51}};
  rules.dungeon_rent_cost = 500;
  return rules;
}

// Every test gets a service opened with the small rule tables above, so costs and limits can be
// worked out by hand. Tests build players with Hero, make a guild through Create or by seeding the
// service directly, then check both the reply's status and the state read back.
class GuildTest : public OverBothClients<BackendTest> {
 protected:
  void SetUp() override {
    ServiceOptions options = Options();
    options.guild_rules = TestRules();
    service_ = EmbeddedService::Open(DbPath(), std::move(options));
    // Two hundred quick calls of one session stay within a server's write rate.
    server_options_.sessions.writes = {1000, 1000};
  }

  // A player with a nickname and a character row of that job and battle point.
  std::unique_ptr<BackendClient> Hero(const std::string& id, std::int64_t job = 1050, double battle_point = 100) {
    // The defaults make a hero of level 51 with battle point 100, just enough to pass the level
    // limit of 50 that Create sets. EXPECT is used because gtest's ASSERT macros cannot return
    // from a function that gives back a value.
    auto client = Player(id);
    EXPECT_TRUE(client->CreateNickname("닉" + id).success);
    EXPECT_TRUE(client->Insert("character", Param().Add("레벨번호", job).Add("전투력", battle_point)).success);
    return client;
  }

  // Creates a guild and, only if that worked, sets its join mode in a second call. The reply
  // handed back is that of the creation, so a test can compare a refusal's status directly. The
  // level of 30 sent here is not taken over: a new guild reads back as level 1.
  static Reply Create(BackendClient& client, const std::string& name, bool immediate) {
    Reply reply = client.CreateGuild(name, Param().Add("Emblem", 3).Add("level", 30).Add("GuildMinLV", 50));
    if (reply.success) {
      EXPECT_TRUE(client.SetGuildImmediateRegistration(immediate ? "true" : "false").success);
    }
    return reply;
  }
  // Gives empty text when the guild or its id cannot be read, so a comparison with a real id fails
  // instead of the helper crashing on an empty optional.
  static std::string GuildId(BackendClient& client) {
    return ReadText(client.GetMyGuildInfo().body["guild"], "inDate").value_or("");
  }
  // A missing or unreadable key gives -1, which keeps it apart from a counter that really stands
  // at 0.
  static std::int64_t Key(BackendClient& client, const char* key) {
    return ReadInt(client.GetMyGuildInfo().body["guild"], key).value_or(-1);
  }

  // Pushes an account's client receives, waited for without sleeping.
  struct PushLog {
    // Guards the list of pushes, since the handler may run on another thread than the test that
    // waits.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Json> got;
    void Listen(BackendClient& client) {
      client.SetPushHandler([this](const Json& push) {
        std::lock_guard lock(mutex);
        got.push_back(push);
        changed.notify_all();
      });
    }
    bool WaitFor(std::size_t count) {
      std::unique_lock lock(mutex);
      // The predicate is tested before the first sleep, so a push that came in before this call
      // still counts. Ten seconds is only the upper limit, after which the result is false.
      return changed.wait_for(lock, std::chrono::seconds(10), [&] { return got.size() >= count; });
    }
  };
  // Blocks until the server has at least this many push channels open; embedded clients have no
  // server, so it returns at once for them. The loop gives up after a million yields and the
  // assertion then reports the shortfall. A failed ASSERT leaves this helper only, not the calling
  // test.
  void WaitForPushChannels(std::size_t count) {
    if (kind_ != ClientKind::kRemote) return;
    for (int i = 0; i < 1'000'000 && Server().OpenPushChannels() < count; ++i) std::this_thread::yield();
    ASSERT_GE(Server().OpenPushChannels(), count);
  }
};
BACKEND_ON_BOTH_CLIENTS(GuildTest);

// Follows both ways into a guild. An application to a guild without immediate registration waits
// for approval, while an immediate one makes the applicant a member in the same call. Both answer
// "204", so only the membership and channel checks tell them apart.
TEST_P(GuildTest, AnApplicantApprovedEntersAndAnImmediateGuildTakesAJoinerAtOnce) {
  auto a = Hero("a");
  auto b = Hero("b");
  auto c = Hero("c");
  ASSERT_EQ(Create(*a, "달빛", false).status_code, "204");
  const std::string guild = GuildId(*a);
  // The service, not the creator, sets the record's counters.
  EXPECT_EQ(Key(*a, "level"), 1);
  EXPECT_EQ(Key(*a, "Emblem"), 3);
  EXPECT_EQ(a->GetMyGuildInfo().body["guild"]["GuildSkill"]["L"].size(), 8U);

  EXPECT_EQ(b->ApplyGuild(guild).status_code, "204");
  EXPECT_EQ(b->ApplyGuild(guild).status_code, "409");
  // A waiting application gives no membership yet: no guild to read and no place in the channel.
  EXPECT_EQ(b->GetMyGuildInfo().status_code, "412");
  EXPECT_FALSE(Service().GuildChannelOf(AccountOf(*b)).has_value());
  const Reply waiting = a->GetApplicants();
  // Must stop the test when it fails, because the lines below index the first row.
  ASSERT_EQ(waiting.Rows().size(), 1U);
  EXPECT_EQ(ReadText(waiting.Rows()[0], "nickname"), "닉b");
  ASSERT_TRUE(a->ApproveApplicant(*ReadText(waiting.Rows()[0], "inDate")).success);
  EXPECT_EQ(GuildId(*b), guild);
  EXPECT_EQ(Service().GuildChannelOf(AccountOf(*b)), guild);
  // The vectors are compared in order, so the master has to come first and the approved member
  // after.
  EXPECT_EQ(Service().GuildChannelMembers(guild), (std::vector<std::string>{AccountOf(*a), AccountOf(*b)}));
  EXPECT_EQ(ReadInt(b->GetMyGuildInfo().body["guild"], "memberCount"), 2);
  EXPECT_EQ(ReadText(b->GetMyGuildInfo().body["guild"], "masterNickname"), "닉a");
  // A public row names its owner's guild.
  EXPECT_EQ(ReadText(c->GetPublicRows("character", AccountOf(*b)).Rows()[0], "guildName"), "달빛");

  auto d = Hero("d");
  ASSERT_EQ(Create(*d, "별빛", true).status_code, "204");
  EXPECT_EQ(c->ApplyGuild(GuildId(*d)).status_code, "204");
  EXPECT_EQ(Service().GuildChannelOf(AccountOf(*c)), GuildId(*d));
  // The first guild still takes applications, so the refusal comes from the caller's own
  // membership.
  EXPECT_EQ(c->ApplyGuild(guild).status_code, "412") << "in a guild already";
}

TEST_P(GuildTest, JoinLimitsAreTheApplicantsOwnRowAndApplicationsAreBounded) {
  auto a = Hero("a");
  ASSERT_TRUE(Create(*a, "달빛", false).success);
  ASSERT_TRUE(a->ModifyGuildKeys(Param().Add("GuildMinBattlePoint", 100)).success);
  const std::string guild = GuildId(*a);
  // Each refused case fails on one limit alone. "lv50" has battle point 500 but job row 1049,
  // which is level 50 and not above 50; "bp100" is level 51 but its 100 is not above 100. "ok"
  // clears both with level 51 and 101.
  struct Case {
    const char* id;
    std::int64_t job;
    double battle_point;
    const char* status;
  };
  // Level 50 against "GuildMinLV" 50 and battle point 100 against 100 are refused: both must be greater.
  for (const Case& c : {Case{"lv50", 1049, 500, "403"}, Case{"bp100", 1050, 100, "403"}, Case{"ok", 1050, 101, "204"}}) {
    auto hero = Hero(c.id, c.job, c.battle_point);
    EXPECT_EQ(hero->ApplyGuild(guild).status_code, c.status) << c.id;
  }
  auto rover = Hero("rover");
  std::vector<std::string> statuses;
  // Runs once more than the limit, so exactly the last application is one too many. The guilds are
  // made without immediate registration; otherwise the first call would make the rover a member
  // and the later ones would be refused for that reason.
  for (int i = 0; i < kMaxOpenApplications + 1; ++i) {
    auto master = Hero("m" + std::to_string(i));
    ASSERT_TRUE(Create(*master, "길드" + std::to_string(i), false).success);
    statuses.push_back(rover->ApplyGuild(GuildId(*master)).status_code);
  }
  EXPECT_EQ(statuses.back(), "429");
  EXPECT_EQ(statuses.front(), "204");
}

// Every right by grade: the same call from the master, a vice master, a
// member and an outsider of a fresh guild; "204"/"200" done, else refused.
TEST_P(GuildTest, RightsByGrade) {
  // The values index both the expected statuses and the callers array below, so all three must
  // keep the same order.
  enum Role { kMasterRole, kViceRole, kMemberRole, kOutsiderRole };
  // The players around one guild. A new world is built for each action and role, because many
  // actions change the guild or its members and would spoil the next call.
  struct World {
    std::unique_ptr<BackendClient> master, vice, member, outsider, applicant, target;
  };
  struct Action {
    const char* name;
    std::function<Reply(BackendClient& caller, World& w, GuildTest&)> run;
    std::array<const char*, 4> expected;  // master, vice, member, outsider
  };
  // A member whose grade is too low gets "403" and a caller without a guild "412". Contributing
  // goods is the exception, refused with "403" for all four roles. In "expel vice" the vice
  // master's call is aimed at himself, as he is the only one.
  const std::vector<Action> actions = {
      {"join mode", [](BackendClient& c, World&, GuildTest&) { return c.SetGuildImmediateRegistration("true"); },
       {"204", "204", "403", "412"}},
      {"notice", [](BackendClient& c, World&, GuildTest&) { return c.ModifyGuildKeys(Param().Add("GuildInfo", "공지")); },
       {"204", "204", "403", "412"}},
      {"join level", [](BackendClient& c, World&, GuildTest&) { return c.ModifyGuildKeys(Param().Add("GuildMinLV", 999)); },
       {"204", "204", "403", "412"}},
      {"level key", [](BackendClient& c, World&, GuildTest&) { return c.ModifyGuildKeys(Param().Add("level", 30)); },
       {"403", "403", "403", "412"}},
      {"points key", [](BackendClient& c, World&, GuildTest&) { return c.ModifyGuildKeys(Param().Add("GuildPoint", 130)); },
       {"403", "403", "403", "412"}},
      {"approve", [](BackendClient& c, World& w, GuildTest&) { return c.ApproveApplicant(AccountOf(*w.applicant)); },
       {"204", "204", "403", "412"}},
      {"refuse", [](BackendClient& c, World& w, GuildTest&) { return c.RejectApplicant(AccountOf(*w.applicant)); },
       {"204", "204", "403", "412"}},
      {"expel member", [](BackendClient& c, World& w, GuildTest&) { return c.ExpelMember(AccountOf(*w.target)); },
       {"204", "204", "403", "412"}},
      {"expel vice", [](BackendClient& c, World& w, GuildTest&) { return c.ExpelMember(AccountOf(*w.vice)); },
       {"204", "403", "403", "412"}},
      {"name vice", [](BackendClient& c, World& w, GuildTest&) { return c.NominateViceMaster(AccountOf(*w.target)); },
       {"204", "403", "403", "412"}},
      {"name master", [](BackendClient& c, World& w, GuildTest&) { return c.NominateMaster(AccountOf(*w.target)); },
       {"204", "403", "403", "412"}},
      {"level-up", [](BackendClient& c, World&, GuildTest&) { return c.GuildLevelUp("2"); },
       {"204", "204", "403", "412"}},
      {"skill-up", [](BackendClient& c, World&, GuildTest&) { return c.GuildSkillUp("0", "1000"); },
       {"204", "403", "403", "412"}},
      {"use goods", [](BackendClient& c, World&, GuildTest&) { return c.UseGoods("1", "5"); },
       {"204", "204", "403", "412"}},
      {"contribute goods", [](BackendClient& c, World&, GuildTest&) { return c.ContributeGoods("1", "5"); },
       {"403", "403", "403", "403"}},
      {"add exp", [](BackendClient& c, World&, GuildTest&) { return c.AddGuildExp("10"); },
       {"204", "204", "204", "412"}},
      {"rent dungeon", [](BackendClient& c, World&, GuildTest&) { return c.RentGuildDungeon(); },
       {"200", "200", "403", "412"}},
  };
  int world_number = 0;
  for (const Action& action : actions) {
    for (Role role : {kMasterRole, kViceRole, kMemberRole, kOutsiderRole}) {
      // All worlds live on one service, so the running number keeps account ids and guild names
      // apart.
      const std::string n = std::to_string(world_number++);
      World w;
      w.master = Hero("ma" + n);
      w.vice = Hero("vi" + n);
      w.member = Hero("me" + n);
      w.outsider = Hero("ou" + n);
      w.applicant = Hero("ap" + n);
      w.target = Hero("ta" + n);
      auto seed_accounts = std::vector<std::string>{"ma" + n, "vi" + n, "me" + n, "ta" + n};
      // The first account listed becomes the master. The 1000 of goods 1 are the guild's funds,
      // enough for the 500 of a dungeon rental and the 5 of "use goods".
      GuildSeed seed{.name = "권한" + n, .generation = GuildGeneration::kCurrent, .level = 1,
                     .members = seed_accounts, .goods = {{1, 1000}}};
      Service().SeedGuild(seed);
      ASSERT_TRUE(w.master->NominateViceMaster(AccountOf(*w.vice)).success);
      // With immediate registration on, the applicant would join at once and leave nothing for
      // "approve" and "refuse" to act on.
      ASSERT_TRUE(w.master->SetGuildImmediateRegistration("false").success);
      ASSERT_EQ(w.applicant->ApplyGuild(GuildId(*w.master)).status_code, "204");
      // Enough experience and points for one level-up and one skill-up.
      ASSERT_TRUE(w.member->AddGuildExp("1000").success);
      // Uses up the 1000 experience and gives the 10 points that the skill-up from 1000 costs. The
      // guild holds only 1000 funds against the 1,000,000 in the rules for level 1, so this
      // level-up does not draw on funds.
      ASSERT_TRUE(w.master->GuildLevelUp("1").success);
      // Level 2 needs 2000 experience, so the "level-up" action, which names level 2, has exactly
      // enough.
      ASSERT_TRUE(w.member->AddGuildExp("2000").success);
      BackendClient* callers[] = {w.master.get(), w.vice.get(), w.member.get(), w.outsider.get()};
      const Reply reply = action.run(*callers[role], w, *this);
      EXPECT_EQ(reply.status_code, action.expected[role]) << action.name << " by role " << role << ": " << reply.message;
    }
  }
}

// The vice master expels a member, whose client must be told by a push, then the guild is emptied.
// The master may leave only as the last member, and his leaving removes the guild by id and by
// name.
TEST_P(GuildTest, AnExpelledMemberIsPushedOutOfTheChannelAndTheLastToLeaveDisbands) {
  auto a = Hero("a");
  auto b = Hero("b");
  auto c = Hero("c");
  ASSERT_TRUE(Create(*a, "달빛", true).success);
  const std::string guild = GuildId(*a);
  ASSERT_TRUE(b->ApplyGuild(guild).success);
  ASSERT_TRUE(c->ApplyGuild(guild).success);
  ASSERT_TRUE(a->NominateViceMaster(AccountOf(*b)).success);
  PushLog pushed;
  pushed.Listen(*c);
  // One channel for each of the three players. The expulsion must wait for this, or its push could
  // go out before the expelled client is able to receive it.
  WaitForPushChannels(3);

  ASSERT_TRUE(b->ExpelMember(AccountOf(*c)).success);
  ASSERT_TRUE(pushed.WaitFor(1));
  EXPECT_EQ(pushed.got[0].value("guildEvent", ""), "leave");
  EXPECT_EQ(pushed.got[0].value("guildInDate", ""), guild);
  EXPECT_EQ(pushed.got[0].value("reason", ""), "expelled");
  EXPECT_FALSE(Service().GuildChannelOf(AccountOf(*c)).has_value());
  EXPECT_EQ(c->GetMyGuildInfo().status_code, "412");

  const Reply refused = a->WithdrawGuild();
  EXPECT_EQ(refused.status_code, "412") << "the master cannot leave while B remains";
  // The order matters: once the vice master is gone the master is alone, and the same call that
  // was refused above succeeds.
  ASSERT_TRUE(b->WithdrawGuild().success);
  ASSERT_TRUE(a->WithdrawGuild().success);
  EXPECT_EQ(a->GetGuildInfo(guild).status_code, "404");
  EXPECT_EQ(a->GetGuildIndateByName("달빛").status_code, "404");
  EXPECT_TRUE(Service().GuildChannelMembers(guild).empty());
  // The name is free again.
  EXPECT_EQ(Create(*c, "달빛", true).status_code, "204");
}

TEST_P(GuildTest, NamesAreJudgedByTheService) {
  auto a = Hero("a");
  auto b = Hero("b");
  ASSERT_TRUE(Create(*b, "있는이름", true).success);
  struct Case {
    std::string name;
    const char* status;
  };
  // The table's order counts. The 20-character name is accepted and puts the player in a guild, so
  // it has to stand last; a later name would meet the "already in a guild" refusal instead. 21
  // characters are one too many.
  const std::vector<Case> cases = {
      {"", "403"},          {" 앞공백", "403"},          {"뒤공백 ", "403"},    {"<b>굵게</b>", "403"},
      {"줄\n바꿈", "403"},  {std::string(21, 'x'), "403"}, {"있는이름", "409"},
      {std::string(20, 'x'), "204"},
  };
  for (const Case& c : cases) EXPECT_EQ(a->CreateGuild(c.name, Param()).status_code, c.status) << c.name;
  EXPECT_EQ(a->CreateGuild("둘째", Param()).status_code, "412") << "already in a guild";
}

// Concurrent experience from two members adds up exactly.
TEST_P(GuildTest, ConcurrentExperienceAddsUpExactly) {
  auto a = Hero("a");
  auto b = Hero("b");
  ASSERT_TRUE(Create(*a, "달빛", true).success);
  ASSERT_TRUE(b->ApplyGuild(GuildId(*a)).success);
  constexpr int kCalls = 100;
  std::vector<std::thread> threads;
  std::atomic<int> failures = 0;
  for (BackendClient* client : {a.get(), b.get()}) {
    // The client pointer is captured by value because the loop variable changes with each round.
    // The failure counter is shared by reference and must be atomic, as both threads may raise it.
    threads.emplace_back([client, &failures] {
      for (int i = 0; i < kCalls; ++i) {
        if (!client->AddGuildExp("7").success) ++failures;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  // Two members times 100 calls times 7 makes 1400; a single lost update would leave the sum short
  // by 7.
  EXPECT_EQ(Key(*a, "GuildEXP"), 2 * kCalls * 7);
  EXPECT_EQ(a->AddGuildExp("0").status_code, "400");
  EXPECT_EQ(a->AddGuildExp("1000001").status_code, "400");
}

TEST_P(GuildTest, LevelAndSkillUpsAreJudgedFromWhatWasRead) {
  auto a = Hero("a");
  auto b = Hero("b");
  ASSERT_TRUE(Create(*a, "달빛", true).success);
  ASSERT_TRUE(b->ApplyGuild(GuildId(*a)).success);
  // As vice master, b has the right to level up, so his refusal below comes from the outdated
  // level he names and not from his grade.
  ASSERT_TRUE(a->NominateViceMaster(AccountOf(*b)).success);
  EXPECT_EQ(a->GuildLevelUp("1").status_code, "412") << "no experience yet";
  // Enough for level 1 and level 2 together, 1000 + 2000, with 500 to spare.
  ASSERT_TRUE(a->AddGuildExp("3500").success);
  // Two level-ups from one read of level 1 make one, though there is experience for two.
  EXPECT_EQ(a->GuildLevelUp("1").status_code, "204");
  // The guild now stands at level 2 with 2500 experience, which would cover the 2000 needed. The
  // call still fails because it names level 1, so two members acting on the same read cannot raise
  // the guild twice.
  EXPECT_EQ(b->GuildLevelUp("1").status_code, "412");
  EXPECT_EQ(Key(*a, "level"), 2);
  EXPECT_EQ(Key(*a, "GuildEXP"), 2500);
  EXPECT_EQ(Key(*a, "GuildPoint"), 10);
  // Exactly the need: experience 0.
  ASSERT_TRUE(a->GuildLevelUp("2").success);
  // 2500 held less the 2000 of level 2 leaves 500.
  EXPECT_EQ(Key(*a, "GuildEXP"), 500);
  EXPECT_EQ(Key(*a, "GuildPoint"), 20);

  // The cases run in order on one guild and build on each other: points go from 20 to 10 with the
  // first raise and to 0 with the second. The balance is checked after refusals too, which must
  // cost nothing.
  struct Case {
    const char* slot;
    const char* id;
    const char* status;
    std::int64_t points_after;
  };
  const std::vector<Case> cases = {
      {"0", "1001", "412", 20},  // not the id the slot holds
      {"0", "1000", "204", 10},  // 10 points for 1000 -> 1001
      {"0", "1000", "412", 10},  // a second raise from the same read
      {"0", "1001", "412", 10},  // 20 needed, 10 held
      {"1", "1010", "204", 0},   // points equal to the need: allowed
      {"8", "1000", "400", 0},   // no such slot
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a->GuildSkillUp(c.slot, c.id).status_code, c.status) << c.slot << " " << c.id;
    EXPECT_EQ(Key(*a, "GuildPoint"), c.points_after) << c.slot << " " << c.id;
  }
  const Json skills = a->GetMyGuildInfo().body["guild"]["GuildSkill"]["L"];
  EXPECT_EQ(ReadInt(&skills[0]), 1001);
  EXPECT_EQ(ReadInt(&skills[1]), 1011);
  // The id is the one slot 2 holds and no points are left, yet the answer is "403" and not "412":
  // the grade decides before the points do.
  EXPECT_EQ(b->GuildSkillUp("2", "1020").status_code, "403") << "the master alone";
}

TEST_P(GuildTest, AnOlderRecordMovesWholeAndARefusedMoveKeepsIt) {
  auto a = Hero("a");
  auto b = Hero("b");
  Service().SeedGuild({.name = "옛길드", .generation = GuildGeneration::kPrevious, .level = 4, .members = {"a"},
                       .goods = {{6, 70}}});
  // An older record: no "GuildMinBattlePoint", goods beside it in the previous generation's read.
  const Reply older = a->GetMyGuildInfoPrevious();
  ASSERT_TRUE(older.success);
  // The absence of this key marks a record that has not moved, and the end of the test relies on
  // the same sign.
  EXPECT_EQ(Field(older.body["guild"], "GuildMinBattlePoint"), nullptr);
  EXPECT_EQ(ReadInt(older.body["goods"], "totalGoods6Amount"), 70);
  EXPECT_EQ(ReadText(a->GetMyGuildInfoFirst().body["row"], "masterInDate"), AccountOf(*a));
  EXPECT_EQ(b->GetMyGuildInfoFirst().status_code, "412");
  EXPECT_EQ(b->MoveGuild().status_code, "412");

  ASSERT_EQ(a->MoveGuild().status_code, "204");
  const Json moved = a->GetMyGuildInfo().body["guild"];
  EXPECT_EQ(ReadText(moved, "guildName"), "옛길드");
  EXPECT_EQ(ReadInt(moved, "level"), 4);
  // The move adds the key with 0, while name and level are carried over unchanged.
  EXPECT_EQ(ReadInt(moved, "GuildMinBattlePoint"), 0);
  EXPECT_EQ(ReadBool(moved, "_immediateRegistration"), true);
  EXPECT_EQ(a->MoveGuild().status_code, "412") << "already current";

  // A name the service no longer gives: the move is refused and the older record stays whole.
  Service().SeedGuild({.name = "<옛>", .generation = GuildGeneration::kPrevious, .level = 2, .members = {"b"}, .goods = {}});
  const std::string before = GuildId(*b);
  // Seeding accepts a name with angle brackets, but the move judges it as a creation would and
  // answers "403".
  EXPECT_EQ(b->MoveGuild().status_code, "403");
  EXPECT_EQ(GuildId(*b), before);
  EXPECT_EQ(Field(b->GetMyGuildInfo().body["guild"], "GuildMinBattlePoint"), nullptr);
}

// Older guilds pay for a level with both funds, goods 1, and experience, goods 3. Each case has a
// guild of its own, and the state is read back after refusals as well to show that nothing was
// spent.
TEST_P(GuildTest, TheOlderLevelUpIsJudgedOnTheService) {
  struct Case {
    std::int64_t level;
    std::int64_t funds;
    std::int64_t exp;
    const char* status;
    const char* outcome;
    std::int64_t level_after;
    std::int64_t funds_after;
  };
  // At level 10 the guild holds far more than the 10,000,000 funds and 10,000 experience listed,
  // so the level alone refuses it. The last case could pay for level 3 too, but its funds lie over
  // the cap: the call succeeds, cuts them to 100,000 and leaves the level at 3.
  const std::vector<Case> cases = {
      {3, 3'000'000, 3000, "200", "levelUp", 4, 0},                     // exactly the cost and need
      {3, 2'999'999, 9000, "412", "", 3, 2'999'999},                    // funds short
      {3, 9'000'000, 2999, "412", "", 3, 9'000'000},                    // experience short
      {10, 90'000'000, 90000, "412", "", 10, 90'000'000},               // the last level
      {3, 100'000'001, 9000, "200", "fundsCut", 3, 100'000},            // past the cap: cut, no level
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string id = "old" + std::to_string(n++);
    auto master = Hero(id);
    Service().SeedGuild({.name = "옛" + id, .generation = GuildGeneration::kPrevious, .level = c.level,
                         .members = {id}, .goods = {{1, c.funds}, {3, c.exp}}});
    const Reply reply = master->OlderGuildLevelUp();
    EXPECT_EQ(reply.status_code, c.status) << id;
    // A refusal carries no outcome, which becomes the empty text its case expects.
    EXPECT_EQ(ReadText(reply.body, "outcome").value_or(""), c.outcome) << id;
    const Json row = master->GetMyGuildInfoFirst().body["row"];
    EXPECT_EQ(ReadInt(row, "level"), c.level_after) << id;
    EXPECT_EQ(ReadInt(row, "totalGoods1Amount"), c.funds_after) << id;
  }
}

// The rental is paid from the funds once and runs three days on from the
// later of now and its end; the date is the service's.
TEST_P(GuildTest, TheGuildDungeonRentalIsPaidOnceAndRunsOnFromItsEnd) {
  auto a = Hero("a");
  Service().SeedGuild({.name = "던전", .generation = GuildGeneration::kPrevious, .level = 2, .members = {"a"},
                       .goods = {{1, 1700}}});
  auto rental = [&] { return ReadText(a->GetMyGuildInfo().body["row"], "GuildDungeonDate").value_or("none"); };
  EXPECT_EQ(rental(), "none");
  // The steps share one guild and one clock. The second rental is made on 2 May while the first
  // runs to 4 May, so it ends on 7 May. Six days later it is 8 May, the rental is over, and three
  // days from then give 11 May. Funds fall by 500 each time, from 1700 to 200.
  struct Case {
    int hours_later;  // the clock starts at 2024-05-01 10:00 UTC
    const char* status;
    const char* until;
    std::int64_t funds_after;
  };
  const std::vector<Case> cases = {
      {0, "200", "2024-05-04T10:00:00.000Z", 1200},
      {24, "200", "2024-05-07T10:00:00.000Z", 700},    // still running: on from its end
      {6 * 24, "200", "2024-05-11T10:00:00.000Z", 200},  // ended yesterday: from now
      {0, "412", "2024-05-11T10:00:00.000Z", 200},       // 500 needed, 200 held
  };
  for (const Case& c : cases) {
    clock_->Advance(std::chrono::hours(c.hours_later));
    const Reply reply = a->RentGuildDungeon();
    EXPECT_EQ(reply.status_code, c.status) << reply.message;
    // Date and funds are compared after the refused call too, so a rental that cannot be paid must
    // change neither.
    EXPECT_EQ(rental(), c.until);
    EXPECT_EQ(ReadInt(a->GetMyGuildInfo().body["row"], "totalGoods1Amount"), c.funds_after);
  }
}

// A member row says when the member last saved the character.
TEST_P(GuildTest, MemberRowsCarryTheLastSave) {
  auto a = Hero("a");
  // Made with Player and not Hero, so this member has logged in but has no character row.
  auto b = Player("b");
  Service().SeedGuild({.name = "달빛", .generation = GuildGeneration::kCurrent, .level = 1, .members = {"a", "b"},
                       .goods = {}});
  // Moves the clock to 3 May, 12:00, so the expected 1 May, 10:00 can only be the time of the save
  // and not that of the query.
  clock_->Advance(std::chrono::hours(50));
  const Reply rows = a->GetGuildMemberList(GuildId(*a));
  ASSERT_EQ(rows.Rows().size(), 2U);
  EXPECT_EQ(ReadText(rows.Rows()[0], "lastSeen"), "2024-05-01T10:00:00.000Z");
  EXPECT_EQ(Field(rows.Rows()[1], "lastSeen"), nullptr) << "no character row, nothing to tell";
}

}  // namespace
}  // namespace backend::testing
