// Two accounts on one embedded backend, through the real main scene: the
// rating row, the opponent search, the entry and its stake, a win and a loss
// as the server books them, a refused entry, and the weekly reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/locate_manager.h"
#include "modes/arena/arena_manager.h"
#include "modes/arena/arena_ranking_calls.h"
#include "modes/arena/arena_tier.h"
#include "platform/backend/typed_value.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/backend_link.h"
#include "shell/main_scene.h"
#include "shell/time_manager.h"
#include "tests/support/hooked_client.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

// Drives the arena through real panels and clicks, then compares the screen's texts, the
// ArenaManager fields and the rating row read back from the server. The fixture starts two games
// on one shared service, so A's search can find B's account. The singletons answer for the game
// made current last, so a test selects a game before it reads managers, tickets or counters. B has
// to search once before A can find it, because that search enters B in the ranking. The tests
// after the fixture's check the tier scale, the reset date and the retry of a failing insert.
constexpr int kArenaMap = 5001;

class ArenaScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    TestGameOptions challenger;
    // The hook sits on A's client alone and reads the flag at call time, so a test can log in
    // normally and switch the failure on later. Returning nullopt leaves the call to the real
    // client.
    challenger.wrap_client = [this](std::shared_ptr<backend::BackendClient> inner) {
      auto client = std::make_shared<HookedClient>(std::move(inner));
      client->before = [this](std::string_view call) -> std::optional<backend::Reply> {
        if (!fail_public_reads_ || call != "GetPublicRows") return std::nullopt;
        return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "down");
      };
      return client;
    };
    a_ = std::make_unique<TestGame>(challenger);
    TestGameOptions b;
    // B must join A's service instead of starting its own; otherwise neither account would see the
    // other's ranking entry or rows.
    b.shared_service = a_->SharedService();
    b.device_id = "device-B";
    b_ = std::make_unique<TestGame>(b);
    Use(*a_);
    a_->CreateAccount("arenaA", "pw1234", "도전자");
    a_->CreateAccount("arenaB", "pw1234", "수비자");
    // Both accounts get the same start: two tickets and twenty fights. The tests count down from
    // these numbers, so a change here moves their expected values.
    for (auto [t, id] : {std::pair{a_.get(), "arenaA"}, std::pair{b_.get(), "arenaB"}}) {
      Use(*t);
      ReachMainScene(*t, id, "pw1234");
      ASSERT_EQ(t->Scene(), kMainScene);
      // Fit for the arena: its map's level, tickets and today's fights.
      Player::Instance().Lv = 50;
      Inventory::Instance().AddtoInventory_Lobby(ArenaManager::kTicket, 2);
      TimeManager::Instance().DailyTimeCount[ArenaManager::kDailyCounter] = 20;
      LocateManager::Instance().GoAnotherMap(kArenaMap);
      // Travel takes game time, so the clock has to run before the location is checked. A failed
      // ASSERT in SetUp also keeps the test body from running.
      t->AdvanceGame(1.5);
      ASSERT_EQ(Player::Instance().NowLocate, kArenaMap);
    }
  }
  // Selects which game the Instance() calls refer to. Code that touches a singleton after working
  // with the other game has to call this again.
  void Use(TestGame& t) { t.Game().MakeCurrent(); }
  ArenaManager& Arena(TestGame& t) {
    Use(t);
    return ArenaManager::Instance();
  }
  // Fetches the row from the server on each call, so it shows what was really stored and not what
  // the client believes. It also makes t the current game, and front() needs the row to exist.
  backend::Json Row(TestGame& t) {
    Use(t);
    return BackendLink::Client(t.Game()).GetMyPrivateRows("PVPRANK").Rows().front();
  }
  // A column that cannot be read gives an empty optional, which compares unequal to any number and
  // so fails the expectation.
  std::optional<std::int64_t> Column(TestGame& t, const char* name) { return backend::ReadInt(Row(t), name); }
  // This and the next two helpers take no game: they read the current one. After Match(*b_) they
  // count B's items and fights, after Match(*a_) or Column(*a_, ...) A's.
  int Tickets() { return Inventory::Instance().isCheckHaveItem_find(ArenaManager::kTicket); }
  int Tokens() { return Inventory::Instance().isCheckHaveItem_find(ArenaManager::kToken); }
  int FightsLeft() { return TimeManager::Instance().DailyTimeCount[ArenaManager::kDailyCounter]; }
  // The next round decides the duel: the side told falls to its first hit.
  void Decide(TestGame& t, bool playerWins) {
    ArenaManager& a = Arena(t);
    a.Floats(playerWins ? ArenaManager::kEnemy : ArenaManager::kMine)[체력] = 1;
    // The winner's 체력 is raised as well, so that a hit it takes in the same round cannot turn the
    // result around.
    a.Floats(playerWins ? ArenaManager::kMine : ArenaManager::kEnemy)[체력] = 1e9F;
    for (auto side : {ArenaManager::kMine, ArenaManager::kEnemy}) {
      a.Bools(side)[무적사용] = true;
      a.Floats(side)[회피율] = -1;  // no dodge
    }
    t.AdvanceGame(5.3);
  }
  void Match(TestGame& t) {
    Use(t);
    t.Open("ArenaPanel");
    // A fatal assertion leaves just this helper, not the calling test, which is why the tests
    // check ispvpastart themselves before they go on.
    ASSERT_TRUE(t.Click("Bt_StartMatching"));
  }

  // Declared before the games because A's hook reads it through the fixture: members are destroyed
  // in reverse order, so the flag outlives both games.
  bool fail_public_reads_ = false;
  std::unique_ptr<TestGame> a_;
  std::unique_ptr<TestGame> b_;
};

TEST_F(ArenaScenario, AWinAndALossAsTheServerBooksThem) {
  for (TestGame* t : {a_.get(), b_.get()}) {
    Use(*t);
    EXPECT_EQ(t->TextOf("ArenaTierText"), "Stone 3 (300)");
    EXPECT_EQ(t->TextOf("WinloseText"), "승리: 0  패배: 0");
    EXPECT_EQ(Column(*t, "PVPRATING2"), 300);
  }
  // B alone in the ranking: a red toast, nothing spent.
  Match(*b_);
  EXPECT_EQ(b_->Toast(), Player::Localization("SystemMassage/아레나상대없음"));
  EXPECT_EQ(Tickets(), 2);
  EXPECT_FALSE(Arena(*b_).ispvpastart);

  // A finds B, the only candidate; the entry stakes 10, a ticket and a fight.
  Match(*a_);
  // The reference names A's manager directly and stays usable when the other game becomes current;
  // just the Instance() calls depend on that.
  ArenaManager& a = Arena(*a_);
  ASSERT_TRUE(a.ispvpastart);
  EXPECT_EQ(a.enemyname, "수비자");
  EXPECT_EQ(a.enemyrating, 300);
  EXPECT_TRUE(a_->IsActive("PVPPanel"));
  // The stake is written at entry, before the fight is decided: 300 - 10 = 290.
  EXPECT_EQ(Column(*a_, "PVPRATING2"), 290);
  EXPECT_EQ(Tickets(), 1);
  EXPECT_EQ(FightsLeft(), 19);

  Decide(*a_, true);
  EXPECT_FALSE(a.ispvpastart);
  // The win adds 25 to the staked rating, 290 + 25 = 315, so a won match is worth 15 in all. That
  // also passes 300, the top of Stone 3.
  EXPECT_EQ(Column(*a_, "PVPRATING2"), 315);
  EXPECT_EQ(Column(*a_, "Win"), 1);
  EXPECT_EQ(a.MyRating, 315) << "the screen adds what the server adds";
  EXPECT_EQ(Tokens(), 18);
  EXPECT_EQ(a_->TextOf("ArenaTierText"), "Stone 2 (315)");
  EXPECT_EQ(a_->TextOf("WinloseText"), "승리: 1  패배: 0");

  a_->AdvanceGame(3);
  Match(*a_);
  ASSERT_TRUE(a.ispvpastart);
  EXPECT_EQ(Column(*a_, "PVPRATING2"), 305) << "the entry writes the rating less the stake";
  Decide(*a_, false);
  EXPECT_EQ(a_->TextOf("WinloseText"), "승리: 1  패배: 1");
  EXPECT_EQ(Tokens(), 18) << "the loss pays when its reply comes";
  // The screen already counts the loss while the server's row does not. Settle() lets the
  // outstanding reply arrive, and the row, the toast and the three tokens (18 + 3 = 21) follow
  // from it. The win above needed no such wait.
  EXPECT_EQ(Column(*a_, "Lose"), 0);
  a_->Settle();
  EXPECT_EQ(Column(*a_, "Lose"), 1);
  EXPECT_EQ(a_->Toast(), Player::Localization("SystemMassage/아레나전투에서패배"));
  EXPECT_EQ(Tokens(), 21);
  // A loss takes nothing beyond the stake: 315 - 10 = 305 was written at entry and remains.
  EXPECT_EQ(Column(*a_, "PVPRATING2"), 305) << "the stake stays lost";
}

TEST_F(ArenaScenario, ARefusedEntrySpendsNothing) {
  Match(*b_);  // B joins the ranking
  Use(*a_);
  ArenaManager& a = Arena(*a_);
  // The ranking's rate is used up by this account's puts.
  for (int i = 0; i < 4; ++i) PutArenaScore(BackendLink::Client(a_->Game()), Player::Instance().GamePVPIndate);
  Match(*a_);
  EXPECT_EQ(a_->Toast(), Player::Localization("SystemMassage/아레나시간불가"));
  EXPECT_FALSE(a.ispvpastart);
  EXPECT_FALSE(a_->IsActive("PVPPanel"));
  // Ticket, fight and stake all have to survive the refusal, so the entry may charge them just
  // after the ranking has accepted the put.
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(FightsLeft(), 20);
  EXPECT_EQ(Column(*a_, "PVPRATING2"), 300);
}

TEST_F(ArenaScenario, TheWeeklyResetCutsTheRatingOnceEvenAfterMissedWeeks) {
  struct Case {
    int rating;
    int after;
  };
  // The test clock starts on Wednesday 2024-05-01: the stored reset is Monday 05-06.
  ASSERT_EQ(backend::ReadText(Row(*a_), "PVPRewardDate"), "05/06/2024 00:00:00");
  int week = 0;
  // The cut keeps 30 percent and drops the fraction: 1000 becomes 300, and 7 * 0.3 = 2.1 becomes
  // 2.
  for (const Case& c : {Case{1000, 300}, Case{7, 2}}) {
    SCOPED_TRACE(c.rating);
    Use(*a_);
    ArenaManager& a = ArenaManager::Instance();
    // Written straight to the server, bypassing the manager, so the next GetRating() has to pick
    // up the new rating and clear the seven wins. The stored reset date is left alone.
    BackendLink::Client(a_->Game()).Update("PVPRANK", Player::Instance().GamePVPIndate,
                                           backend::Param().Add("PVPRATING2", c.rating).Add("Win", 7));
    // Three weeks on, a Tuesday (KST): one reset, the next date from today.
    a_->ServerClock().Set(backend::UtcTime(2024, 5, 6 + 21 * week, 15, 0, 0) + std::chrono::hours(24));
    a.GetRating();
    EXPECT_EQ(a.MyRating, c.after);
    EXPECT_EQ(a.WinCount, 0);
    EXPECT_EQ(Column(*a_, "PVPRATING2"), c.after);
    EXPECT_EQ(Column(*a_, "Win"), 0);
    // The first call moved the stored date forward, so loading again must leave the rating alone.
    // A second cut would turn 300 into 90.
    a.GetRating();
    EXPECT_EQ(a.MyRating, c.after) << "not again before the next Monday";
    ++week;
  }
  // An unreadable reset date counts as missing: the next Monday, no reset today.
  Use(*a_);
  BackendLink::Client(a_->Game()).Update("PVPRANK", Player::Instance().GamePVPIndate,
                                         backend::Param().Add("PVPRATING2", 1000).Add("PVPRewardDate", "soon"));
  ArenaManager::Instance().GetRating();
  // A reset would have left 300 here.
  EXPECT_EQ(ArenaManager::Instance().MyRating, 1000);
}

TEST_F(ArenaScenario, TheOpponentsRowIsReadAsUntrusted) {
  Match(*b_);  // B joins the ranking
  Use(*b_);
  // Each value breaks a different expectation: PVPSpec0 has two ids where eight are needed,
  // PVPSpec1 has eight fields but the first is no number, 종족 is no number, and 5000000000 does not
  // fit in 32 bits.
  const backend::Param odd = backend::Param()
                                 .Add("PVPSpec0", "1000,1003")
                                 .Add("PVPSpec1", "../../etc,0,0,0,0,0,0,0")
                                 .Add("종족", "../x")
                                 .Add("장착아이템", std::vector<std::int64_t>{0, 999999999, 5000000000LL});
  ASSERT_TRUE(BackendLink::Client(b_->Game()).Update("character", Player::Instance().GameIndate, odd).success);
  Match(*a_);
  ArenaManager& a = Arena(*a_);
  ASSERT_TRUE(a.ispvpastart);
  // Neither loadout text is eight ids: a random loadout of the right kinds.
  ASSERT_EQ(a.stringdata.size(), 8U);
  // The first id is drawn at random, so either value is right; the last four are the same for both
  // draws.
  EXPECT_TRUE(a.stringdata[0] == "1000" || a.stringdata[0] == "1001") << a.stringdata[0];
  EXPECT_EQ((std::vector<std::string>(a.stringdata.begin() + 4, a.stringdata.end())),
            (std::vector<std::string>{"1016", "1018", "1020", "1022"}));
  EXPECT_EQ(a.player[ArenaManager::몸]->Sprite(), "Race/0/0") << "a race that is no number reads as 0";
  EXPECT_FALSE(a.player[ArenaManager::무기]->ActiveSelf()) << "an unknown item shows nothing";
  EXPECT_GT(a.enemybp, 0) << "the job row's battle point, no item's";
}

TEST_F(ArenaScenario, AFailedReadOfTheOpponentShowsAToastAndStartsNoEntry) {
  Match(*b_);  // B joins the ranking
  Use(*a_);
  ASSERT_TRUE(BackendInGame::Instance().CheckIsRealID()) << "passed once, it is not asked again";
  // Set after the identity check has passed, so that the read that fails is the opponent's.
  fail_public_reads_ = true;
  Match(*a_);
  EXPECT_EQ(a_->Toast(), Player::Localization("SystemMassage/아레나상대정보없음"));
  EXPECT_FALSE(Arena(*a_).ispvpastart);
  EXPECT_EQ(Tickets(), 2);
  EXPECT_EQ(FightsLeft(), 20);
  // This read goes through GetMyPrivateRows, which the hook lets pass, so it proves that no stake
  // was written.
  EXPECT_EQ(Column(*a_, "PVPRATING2"), 300);
}

TEST(ArenaTier, TheScaleGivesLabelAndPicture) {
  struct Case {
    int rating;
    const char* label;
    int picture;
  };
  // Upper bounds belong to the lower tier: 300 is still Stone 3 and 301 is Stone 2, 7000 is Gold 1
  // and 7001 is Ruby 3. The picture follows the tier's name, not its number, so Gold 2 and Gold 1
  // share picture 3.
  const Case cases[] = {{300, "Stone 3 (300)", 0},      {301, "Stone 2 (301)", 0},  {5200, "Gold 2 (5200)", 3},
                        {7000, "Gold 1 (7000)", 3},     {7001, "Ruby 3 (7001)", 4}, {55001, "Diamond (55001)", 5},
                        {-100000, "Stone 3 (-100000)", 0}};
  for (const Case& c : cases) {
    const auto tier = TierOf(c.rating);
    ASSERT_TRUE(tier) << c.rating;
    EXPECT_EQ(tier->label, c.label);
    EXPECT_EQ(tier->picture, c.picture);
  }
  EXPECT_FALSE(TierOf(-100001)) << "below the scale nothing changes";
}

TEST(ArenaDates, TheResetIsTheNextMonday) {
  struct Case {
    int day;  // of 2024-05: the 5th is a Sunday
    int reset;
  };
  // The result is the Monday of the next week, with weeks running from Sunday to Saturday. Sunday
  // the 5th therefore gives the 13th and not the 6th, while Wednesday the 1st gives the 6th. The
  // time of day is dropped.
  for (const Case& c : {Case{5, 13}, Case{6, 13}, Case{11, 13}, Case{1, 6}}) {
    const auto today = core::DateTime::FromParts(2024, 5, c.day, 15, 30);
    ASSERT_TRUE(today);
    EXPECT_EQ(ArenaManager::NextResetDate(*today), core::DateTime::FromParts(2024, 5, c.reset)) << c.day;
  }
}

// The rating row's insert is tried twice at most; then the load stops.
TEST(ArenaRow, AnInsertThatKeepsFailingIsRetriedOnce) {
  // Starts false so that the first account can create its rows. The hook captures both locals by
  // reference, so they are declared before the game that uses them.
  bool failing = false;
  int inserts = 0;
  TestGameOptions options;
  options.wrap_client = [&](std::shared_ptr<backend::BackendClient> inner) {
    auto client = std::make_shared<HookedClient>(std::move(inner));
    client->before = [&](std::string_view call) -> std::optional<backend::Reply> {
      // Inserts made before the failure is switched on return here and are not counted.
      if (!failing || call != "Insert") return std::nullopt;
      ++inserts;
      return backend::Reply::Fail("503", backend::errors::kServiceUnavailable, "down");
    };
    return client;
  };
  TestGame t(options);
  t.CreateAccount("arenaC", "pw1234", "삼번");
  ReachMainScene(t, "arenaC", "pw1234");
  ASSERT_EQ(t.Scene(), kMainScene);
  // A fresh account of the same game whose rating row cannot be made.
  BackendLink::Client(t.Game()).CustomSignUp("arenaD", "pw1234", "");
  // Signing in on the client directly skips the main scene, so this account has no rating row yet
  // and GetRating() must try to insert one.
  BackendLink::Client(t.Game()).CustomLogin("arenaD", "pw1234", "");
  failing = true;
  ArenaManager::Instance().GetRating();
  EXPECT_EQ(inserts, 2);
}

}  // namespace
}  // namespace game::testing
