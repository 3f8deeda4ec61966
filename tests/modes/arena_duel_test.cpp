// The duel on scripted rolls, through the real main scene's arena object:
// damage and critical hits, the reaper, double attacks, who strikes first,
// what a hit sets off in its order, berserk and stun timers, and the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modes/arena/arena_manager.h"
#include "player/player.h"
#include "shell/main_scene.h"
#include "tests/modes/scripted_rolls.h"
#include "tests/support/player_session.h"
#include "tests/support/test_game.h"

namespace game::testing {
namespace {

// High enough that ordinary hits do not end a duel. Floats just below a million move in steps of
// 1/16, so a loss that is not a multiple of that comes back slightly rounded.
constexpr float kHp = 1'000'000;

// Runs duels on the scene's own arena object with rolls the test chooses. The members are public
// because the setup functions in the case tables reach them through an ArenaDuel reference, which
// protected access would not allow.
class ArenaDuel : public TestGameTest {
 public:
  void SetUp() override {
    T().CreateAccount("duel01", "pw1234", "결투자");
    ReachMainScene(T(), "duel01", "pw1234");
    ASSERT_EQ(T().Scene(), kMainScene);
    a = &ArenaManager::Instance();
    Fresh();
  }
  // Two fighters of battle point 100 and a million HP, no traits, the duel running.
  void Fresh() {
    // The arena owns the rolls; the raw pointer is taken before the move and is good only until
    // the next Fresh() replaces them.
    auto scripted = std::make_unique<ScriptedRolls>();
    rolls = scripted.get();
    a->SetRolls(std::move(scripted));
    // The game's own battle point (a stat refresh would write it back); the opponent's the same.
    bp = Player::Instance().BattlePoint;
    ASSERT_GT(bp, 0);
    a->enemybp = bp;
    a->enemyname = "상대";
    a->savetemp = FreshLoadout();
    a->stringdata = FreshLoadout();
    // Runs once the loadouts and the opponent's battle point are in place. The HP and flags are
    // written after it, so the test's values stand whatever this call sets.
    a->SetPVPStat();
    a->mymaxhp = a->enemymaxhp = kHp;
    Hp(ArenaManager::kMine) = Hp(ArenaManager::kEnemy) = kHp;
    // The 0-s berserk of a fighter without the trait is spent, so a fall ends the duel.
    B(ArenaManager::kMine, 무적사용) = B(ArenaManager::kEnemy, 무적사용) = true;
    // Floated() looks at active texts only, so those left from an earlier case are hidden here.
    for (auto* pool : {&a->Textdmg_player, &a->Textdmg_enemy}) {
      for (engine::Text* t : *pool) t->SetActive(false);
    }
    // Set by hand and not through StartBattle, so a round happens when a test calls DmgStart.
    a->ispvpastart = true;
  }
  float& Hp(ArenaManager::Side side) { return a->Floats(side)[체력]; }
  float& F(ArenaManager::Side side, floatenum m) { return a->Floats(side)[m]; }
  bool& B(ArenaManager::Side side, boolenum m) { return a->Bools(side)[m]; }
  // Only the player attacks: a stunned fighter skips its round.
  void OneSided() { B(ArenaManager::kEnemy, 스턴) = true; }
  // Negative when healing has taken the opponent above its starting HP.
  float EnemyLoss() { return kHp - Hp(ArenaManager::kEnemy); }
  // The text must match exactly, including colour tags and any leading space.
  bool Floated(ArenaManager::Side side, const std::string& text) {
    for (const engine::Text* t : side == ArenaManager::kMine ? a->Textdmg_player : a->Textdmg_enemy) {
      if (t->ActiveSelf() && t->GetText() == text) return true;
    }
    return false;
  }

  ArenaManager* a = nullptr;
  ScriptedRolls* rolls = nullptr;
  float bp = 0;
};

TEST_F(ArenaDuel, AHitIsTheBattlePointRaisedByTraitsArmourAndCriticals) {
  struct Case {
    const char* name;
    float atk;            // 주는피해증가
    const char* weapon;   // the player's slot 0
    const char* armour;   // the opponent's slot 1
    int critRoll;
    float critDamage;     // 치명타피해
    float expected;  // in battle points
  };
  // Factors of the battle point. A critical hit is 1.5 times, and the critical damage trait is
  // added to that: 1.5 + 0.5 = 2. Rolls up to and including 15 are critical even without a trait,
  // so 15 and 16 test both sides of the limit. The same sword gains a tenth against one armour and
  // loses a tenth against the other.
  const Case cases[] = {
      {"plain", 0, "0", "0", 99, 0, 1},
      {"attack trait", 0.2F, "0", "0", 99, 0, 1.2F},
      {"sword on cloth", 0, "1000", "1005", 99, 0, 1.1F},
      {"sword on leather", 0, "1000", "1004", 99, 0, 0.9F},
      {"critical at roll 15 with no crit trait", 0, "0", "0", 15, 0, 1.5F},
      {"no critical at roll 16", 0, "0", "0", 16, 0, 1},
      {"critical damage trait", 0, "0", "0", 0, 0.5F, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    OneSided();
    F(ArenaManager::kMine, 주는피해증가) = c.atk;
    F(ArenaManager::kMine, 치명타피해) = c.critDamage;
    a->savetemp[0] = c.weapon;
    a->stringdata[1] = c.armour;
    rolls->percents = {c.critRoll};
    a->DmgStart();
    EXPECT_FLOAT_EQ(EnemyLoss(), 0) << "the hit waits 0.2 s";
    T().AdvanceGame(0.25);
    EXPECT_NEAR(EnemyLoss(), c.expected * bp, 0.01);
  }
}

TEST_F(ArenaDuel, TheReaperStrikesOnTheFourthHitThenEveryThird) {
  OneSided();
  // With a count of 3 the first three hits only charge it and the fourth strikes for 1.5. The
  // strike starts the next count, so the following one is hit 7, not hit 8.
  F(ArenaManager::kMine, 사신최고카운트) = 3;
  std::vector<float> hits;
  for (int round = 0; round < 7; ++round) {
    const float before = EnemyLoss();
    a->DmgStart();
    T().AdvanceGame(0.25);
    hits.push_back((EnemyLoss() - before) / bp);
  }
  const std::vector<float> expected = {1, 1, 1, 1.5F, 1, 1, 1.5F};
  ASSERT_EQ(hits.size(), expected.size());
  for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i], expected[i], 0.001) << "hit " << i + 1;
}

TEST_F(ArenaDuel, ADoubleAttackLandsTwoReducedHitsAtPointTwoAndPointFour) {
  OneSided();
  // Each of the two hits loses 0.4 and deals 0.6 of the battle point, 1.2 in all. The checks at
  // 0.25, 0.35 and 0.45 s see one hit, still one, then both.
  F(ArenaManager::kMine, 이단공격감소수치) = 0.4F;
  a->DmgStart();
  T().AdvanceGame(0.25);
  EXPECT_NEAR(EnemyLoss(), 0.6F * bp, 0.01);
  T().AdvanceGame(0.1);
  EXPECT_NEAR(EnemyLoss(), 0.6F * bp, 0.01);
  T().AdvanceGame(0.1);
  EXPECT_NEAR(EnemyLoss(), 1.2F * bp, 0.01);
}

TEST_F(ArenaDuel, ThePlayerStrikesFirstWhenBothWouldFallAtOneInstant) {
  // Half a battle point each, so a single plain hit would bring down either side and only the
  // order decides.
  Hp(ArenaManager::kMine) = bp / 2;
  Hp(ArenaManager::kEnemy) = bp / 2;
  const int wins = a->WinCount;
  a->DmgStart();
  T().AdvanceGame(0.25);
  EXPECT_FALSE(a->ispvpastart);
  EXPECT_EQ(a->WinCount, wins + 1);
  // The hit is worth twice the HP left, and HP stops at 0 instead of going below.
  EXPECT_FLOAT_EQ(Hp(ArenaManager::kEnemy), 0);
  EXPECT_FLOAT_EQ(Hp(ArenaManager::kMine), bp / 2) << "the opponent's hit lands after the end and deals nothing";
}

TEST_F(ArenaDuel, TakingAHitFollowsItsStepsInOrder) {
  using S = ArenaManager::Side;
  // One hit of 100 on the opponent, with the rolls it will ask for and the HP each side should
  // lose. The order within chances matters: a value meant for the counter needs one in front of it
  // for the block.
  struct Case {
    const char* name;
    std::function<void(ArenaDuel&)> setup;
    std::deque<int> percents;   // the target's dodge
    std::deque<float> chances;  // block, counter, stun in the order the hit asks
    float targetLoss;
    float attackerLoss;
    const char* floated;  // over the target; "" none asked
  };
  // In the counter case 1.0 fails the block and 0.1 is under the 0.2 chance, so half of 100 goes
  // back. With both sides certain to counter, each loses 100 just once; without that rule the hit
  // would bounce back and forth. For vision, the threshold is 0.00005 of a million, or 50 HP, so a
  // hit of 100 heals 0.001 of it, or 1000.
  const Case cases[] = {
      {"invincible: nothing lands", [](ArenaDuel& t) { t.B(S::kEnemy, 무적중) = true; }, {}, {}, 0, 0,
       "<color=yellow>무적</color>"},
      {"dodged at a roll of 0 with no dodge", [](ArenaDuel&) {}, {0}, {}, 0, 0, "<color=yellow>회피</color>"},
      {"damage taken reduced", [](ArenaDuel& t) { t.F(S::kEnemy, 받는피해감소) = 0.25F; }, {}, {}, 75, 0, ""},
      {"weapon block", [](ArenaDuel& t) {
         t.F(S::kEnemy, 검블록확률) = 0.1F;
         t.F(S::kEnemy, 검블록수치) = 0.5F;
       }, {}, {0.05F}, 50, 0, " <color=yellow>무기 막기</color>"},
      {"counter", [](ArenaDuel& t) {
         t.F(S::kEnemy, 철벽블록확률) = 0.2F;
         t.F(S::kEnemy, 철벽반사수치) = 0.5F;
       }, {}, {1.0F, 0.1F}, 100, 50, "<color=lime>반격 특성 발동</color>"},
      {"a counter hit is not countered back", [](ArenaDuel& t) {
         for (S s : {S::kMine, S::kEnemy}) {
           t.F(s, 철벽블록확률) = 1;
           t.F(s, 철벽반사수치) = 1;
         }
       }, {}, {}, 100, 100, "<color=lime>반격 특성 발동</color>"},
      {"vision heals a big hit", [](ArenaDuel& t) {
         t.F(S::kEnemy, 비전체력퍼센트) = 0.00005F;
         t.F(S::kEnemy, 비전체력회복퍼센트) = 0.001F;
       }, {}, {}, 100 - 1000, 0, "<color=lime>비전 특성 발동</color>"},
      {"stun", [](ArenaDuel&) {}, {}, {1.0F, 0.1F}, 100, 0, "<color=yellow>스턴</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Comes after Fresh(), which would otherwise wipe the traits and flags set here.
    c.setup(*this);
    rolls->percents = c.percents;
    rolls->chances = c.chances;
    // Hands the damage over directly, without the attack's own calculation or its 0.2 s wait, so
    // the losses are plain HP and can be read at once.
    a->takedmg_enemy(100);
    EXPECT_NEAR(EnemyLoss(), c.targetLoss, 0.01);
    EXPECT_NEAR(kHp - Hp(S::kMine), c.attackerLoss, 0.01);
    if (*c.floated != 0) {
      EXPECT_TRUE(Floated(S::kEnemy, c.floated));
    }
  }
}

TEST_F(ArenaDuel, BerserkGuardsForItsTimeAndAStunLastsItsTimePlusOne) {
  using S = ArenaManager::Side;
  // Fresh() marks the berserk as spent on both sides; it has to be available again for this test.
  B(S::kEnemy, 무적사용) = B(S::kMine, 무적사용) = false;
  F(S::kEnemy, 버서커체력확률) = 0.5F;
  F(S::kEnemy, 버서커무적시간) = 3;
  // 500,050 less 100 is 499,950, just under the half at which the berserk sets in.
  Hp(S::kEnemy) = kHp * 0.5F + 50;
  a->takedmg_enemy(100);
  EXPECT_TRUE(B(S::kEnemy, 무적중));
  EXPECT_EQ(a->Playertext[ArenaManager::씨씨종류]->GetText(), "무적");
  // The gauge runs out in exactly the 3 s that the invincibility lasts.
  EXPECT_FLOAT_EQ(a->gaugeSpeed[S::kEnemy], 1.0F / 3);
  T().AdvanceGame(2.9);
  EXPECT_TRUE(B(S::kEnemy, 무적중));
  T().AdvanceGame(0.2);
  EXPECT_FALSE(B(S::kEnemy, 무적중));
  EXPECT_TRUE(B(S::kEnemy, 무적사용)) << "once per duel";

  // A stun of 1 s holds for 2 s: still there at 1.9, gone at 2.1.
  a->StunMode(S::kMine, 1);
  EXPECT_TRUE(B(S::kMine, 스턴));
  T().AdvanceGame(1.9);
  EXPECT_TRUE(B(S::kMine, 스턴));
  T().AdvanceGame(0.2);
  EXPECT_FALSE(B(S::kMine, 스턴));

  // Without the trait a fall to 0 is a berserk of 0 s: no speed of 1 / 0.
  Hp(S::kMine) = 50;
  // The player's berserk has not been used yet, so this otherwise fatal hit sets it off with a
  // length of 0. The duel goes on, and the gauge speed must be 0 and not the result of a division
  // by zero.
  a->takedmg_player(100);
  EXPECT_TRUE(a->ispvpastart) << "invincible when the death check runs";
  EXPECT_FLOAT_EQ(a->gaugeSpeed[S::kMine], 0);
}

TEST_F(ArenaDuel, TheEndStopsTheRoundsAndHidesTheScreenThreeSecondsLater) {
  a->PVPPanel->SetActive(true);
  a->StartBattle();
  // Any hit now ends the duel in the first round.
  Hp(ArenaManager::kEnemy) = 1;
  // Long enough for the wait before the first round and for that round's hit, which lands 0.2 s
  // later. The panel must still be showing, so that the result can be seen.
  T().AdvanceGame(5.25);
  EXPECT_FALSE(a->ispvpastart);
  EXPECT_FALSE(a->IsInvoking("DmgStart"));
  EXPECT_TRUE(a->PVPPanel->ActiveSelf());
  T().AdvanceGame(3);
  EXPECT_FALSE(a->PVPPanel->ActiveSelf());
}

}  // namespace
}  // namespace game::testing
