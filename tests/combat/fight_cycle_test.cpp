// The fight cycle on its timers: spawn, start, the attack rounds, the end,
// the cool-down, automatic waves, death and the last stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/hit_flash.h"
#include "combat/battle_feedback_hooks.h"
#include "combat/battle_item_hooks.h"
#include "combat/fight_links.h"
#include "modes/infinity_field.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

struct Mark {
  double t;
  std::string what;
};

// Records spawns and starts from their hooks (exact times) and the ends and
// releases by sampling the flags every 0.1 s (every delay of the cycle is a
// multiple of it).
class Timeline {
 public:
  // Both hooks are assigned, so whatever stood there before is gone. The lambdas hold this, so the
  // Timeline has to live as long as the harness is stepped, and must exist before the first spawn
  // to see it.
  explicit Timeline(CombatHarness& h) : h_(h) {
    h.G().Service<BattleItemHooks>().CheckItemEffectOnce = [this] { Add("spawn"); };
    h.G().Service<BattleFeedbackHooks>().StartDps = [this] { Add("start"); };
  }
  void Run(double seconds) {
    // Rounding keeps a quotient that falls just under a whole number, as 12.2 / 0.1 may, from
    // losing its last step.
    const int steps = static_cast<int>(std::lround(seconds / 0.1));
    for (int i = 0; i < steps; ++i) {
      // Only a flag that was set before the step and is clear after it gives a mark. A fight that
      // begins and ends inside one 0.1 s step leaves no end mark, which the automatic death test
      // below counts on.
      const bool fighting = h_.Battle().BattleState;
      const bool blocked = h_.Battle().CantBattle;
      h_.Step(0.1);
      if (fighting && !h_.Battle().BattleState) Add("end");
      if (blocked && !h_.Battle().CantBattle) Add("release");
    }
  }
  // The marks as text, times rounded to 0.1 s.
  std::vector<std::string> Text() const {
    std::vector<std::string> out;
    for (const Mark& m : marks_) out.push_back(m.what + "@" + std::to_string(std::lround((m.t - t0_) * 10)));
    return out;
  }
  const std::vector<Mark>& Marks() const { return marks_; }
  void Origin() { t0_ = h_.G().GameTime(); }

 private:
  void Add(const std::string& what) { marks_.push_back({h_.G().GameTime(), what}); }
  CombatHarness& h_;
  std::vector<Mark> marks_;
  double t0_ = 0;
};

std::vector<std::string> Strings(std::initializer_list<const char*> items) {
  return {items.begin(), items.end()};
}

TEST(FightCycle, OneMonsterWaveRunsOnItsDelaysAndRepeatsAfterTheCoolDown) {
  struct Case {
    const char* name;
    bool premium;
    std::vector<std::string> marks;  // tenths of a second from the click
  };
  // The dummy has 35 HP and the player hits for 20 every 2 s: the second
  // round (3.4 s) kills it; 2.4 s of cool-down, 3 s (1 s with premium) to
  // the next wave, 1.4 s to its start.
  const std::vector<Case> cases = {
      {"plain", false, Strings({"spawn@0", "start@14", "end@34", "spawn@88", "start@102", "end@122"})},
      {"premium", true, Strings({"spawn@0", "start@14", "end@34", "spawn@68", "start@82", "end@102"})},
  };
  // In tenths, the first kill at 34 plus 24 of cool-down plus 30 gives the next spawn at 88, or
  // with premium's 10 at 68.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    h.P().isPremium = c.premium;
    Timeline line(h);
    line.Origin();
    h.Battle().AutoToggle->SetIsOn(true);
    ASSERT_TRUE(h.T().Click("Bt_Hunt"));
    // Long enough for the plain case's second end at 12.2 s, and short of the premium case's third
    // wave, due at 10.2 + 2.4 + 1.0 = 13.6 s.
    line.Run(12.2);
    EXPECT_EQ(line.Text(), c.marks);
    EXPECT_TRUE(h.Battle().CantBattle) << "automatic hunting keeps the field busy";
  }
}

TEST(FightCycle, WithoutAutomaticHuntingTheFieldIsFreeAfterTheCoolDown) {
  CombatHarness h;
  Timeline line(h);
  line.Origin();
  h.Battle().SpawnMonster_Field();
  line.Run(8);
  // The release comes 2.4 s after the end: 34 + 24 = 58.
  EXPECT_EQ(line.Text(), Strings({"spawn@0", "start@14", "end@34", "release@58"}));
  EXPECT_FALSE(h.Battle().CantBattle);
  EXPECT_FALSE(h.BM().isSkillon);
}

TEST(FightCycle, TwoAndThreeMonsterWavesEndOnAnAttackRoundAndKeepTheirDelays) {
  for (int count : {2, 3}) {
    SCOPED_TRACE(count);
    CombatHarness h;
    Timeline line(h);
    // The level starts at 1 and is also the number of monsters in a wave, so count - 1 raises give
    // count.
    for (int i = 1; i < count; ++i) h.Battle().Bt_UpMonsterLevel();
    EXPECT_EQ(h.T().TextOf("MonLevelText"), std::to_string(count));
    h.Battle().AutoToggle->SetIsOn(true);
    line.Origin();
    h.Battle().SpawnMonster_Field();
    line.Run(30);
    const std::vector<Mark>& m = line.Marks();
    ASSERT_GE(m.size(), 5U);
    const double t0 = m[0].t;
    EXPECT_EQ(m[0].what, "spawn");
    EXPECT_EQ(m[1].what, "start");
    EXPECT_NEAR(m[1].t - t0, 1.4, 1e-6);
    ASSERT_EQ(m[2].what, "end");
    // Each monster takes two hits and at most two strikes land per round.
    const double rounds = (m[2].t - m[1].t) / 2.0;
    EXPECT_NEAR(rounds, std::round(rounds), 1e-6) << "the wave ends on an attack round";
    // The first strike falls at the start itself. With one strike a round, two monsters need four
    // strikes and fall three intervals later; three need six and fall five intervals later, or
    // sooner when second strikes land.
    EXPECT_GE(std::lround(rounds), count == 2 ? 3 : 3);
    EXPECT_LE(std::lround(rounds), count == 2 ? 3 : 5);
    EXPECT_EQ(m[3].what, "spawn");
    EXPECT_NEAR(m[3].t - m[2].t, 2.4 + 3.0, 1e-6);
    EXPECT_EQ(m[4].what, "start");
    EXPECT_NEAR(m[4].t - m[3].t, 1.4, 1e-6);
    for (int i = 0; i < count; ++i) EXPECT_TRUE(h.Slot(i).Shown());
  }
}

TEST(FightCycle, ThreeMonstersNeverTakeAThirdStrikeInARound) {
  CombatHarness h;
  h.Stats().Atk = 1;  // nothing dies, so every strike is a first choice
  // The changed copy reaches the player's record only through this call or the next stat
  // computation.
  h.ApplyStats();
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().SpawnMonster_Field();
  // Stops 0.1 s short of the start, so each 0.1 s step in the loop covers one round and the 1.9 s
  // after it completes the 2 s between rounds.
  h.Step(1.3);
  int seconds = 0;
  for (int r = 0; r < 30; ++r) {  // slot 0 lives 35 rounds
    h.texts.clear();
    h.Step(0.1);  // one attack round
    int perSlot[3] = {0, 0, 0};
    for (const FloatingText& t : h.texts) {
      if (t.slot >= 0) ++perSlot[t.slot];
    }
    EXPECT_EQ(perSlot[0], 1);
    EXPECT_EQ(perSlot[2], 0);
    seconds += perSlot[1];
    h.Step(1.9);
  }
  // Thirty rounds at an even chance average 15, and the fixed seed makes the count repeat, so 8 to
  // 22 leaves wide room.
  EXPECT_GT(seconds, 7) << "the second slot is struck about half the time";
  EXPECT_LT(seconds, 23);
}

TEST(FightCycle, SpecModeOneStrikesEveryUsedSlotEachRound) {
  CombatHarness h;
  // In this mode the strikes do not depend on a draw: the first round at 1.4 s takes each slot
  // from 35 to 15, and the second at 3.4 s finishes it.
  h.G().Service<FightLinks>().SpecMode = [] { return 1; };
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  int struck[3] = {0, 0, 0};
  for (const FloatingText& t : h.texts) {
    if (t.slot >= 0) ++struck[t.slot];
  }
  EXPECT_EQ(struck[0], 1);
  EXPECT_EQ(struck[1], 1);
  EXPECT_EQ(struck[2], 1);
  h.Step(2.0);
  EXPECT_FALSE(h.Battle().BattleState) << "two rounds of 20 kill all three 35-HP monsters";
}

TEST(FightCycle, ASecondSpawnWhileBusyStartsNothing) {
  CombatHarness h;
  Timeline line(h);
  h.Battle().SpawnMonster_Field();
  h.Battle().SpawnMonster_Field();
  h.Step(0.7);
  // At 0.7 s the first wave is built but not started, and that already counts as busy. A boss
  // spawn that got through would have set Type to 소환.
  h.Battle().SpawnMonster_SpawnBoss(kGiant);
  h.Step(5);
  EXPECT_EQ(line.Marks().size(), 2U);  // one spawn, one start
  EXPECT_EQ(h.Battle().Type, "사냥");
}

TEST(FightCycle, ThePlayersDeathEndsTheFightWithItsToastAndRestoresHp) {
  CombatHarness h;
  h.StandOn(kGiantField);
  h.P().CurMp = 100;
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  EXPECT_TRUE(h.Battle().isPlayerDie);
  EXPECT_FALSE(h.Battle().BattleState);
  EXPECT_EQ(h.T().Toast(), "사망하였습니다.");
  EXPECT_FLOAT_EQ(h.P().CurHp, h.P().MaxHealth);
  EXPECT_FALSE(h.BM().isSkillon);
  // Death goes through the same cool-down as a won fight: the field stays busy until 1.4 + 2.4 =
  // 3.8 s.
  EXPECT_TRUE(h.Battle().CantBattle);
  h.Step(2.4);
  EXPECT_FALSE(h.Battle().CantBattle);
}

TEST(FightCycle, ADeathWithAutomaticHuntingRespawnsOneWave) {
  CombatHarness h;
  h.StandOn(kGiantField);
  Timeline line(h);
  line.Origin();
  h.Battle().AutoToggle->SetIsOn(true);
  h.Battle().SpawnMonster_Field();
  line.Run(10.2);
  // The giant's first blow lands as the fight starts, so the fight never
  // reaches its attack rounds: one death, one automatic wave, one death.
  EXPECT_EQ(line.Text(), Strings({"spawn@0", "spawn@68"}));
  EXPECT_TRUE(h.Battle().isPlayerDie);
  EXPECT_FALSE(h.BM().isSkillon);
}

TEST(FightCycle, TheLastStandHoldsThreeSecondsThenTheNextLethalCheckKills) {
  CombatHarness h;
  // Mode 2 switches the last stand on: the blow that would kill leaves HP at 0 and the fight
  // running.
  h.G().Service<FightLinks>().SpecMode = [] { return 2; };
  h.StandOn(kGiantField);
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  EXPECT_TRUE(h.Battle().BattleState);
  EXPECT_FALSE(h.Battle().isPlayerDie);
  EXPECT_FLOAT_EQ(h.P().CurHp, 0);
  bool shown = false;
  for (const FloatingText& t : h.texts)
    shown = shown || (t.slot == -1 && t.text == "무적 발동" && t.type == "체력업");
  EXPECT_TRUE(shown);
  h.Step(2.0);  // the giant's second blow at 3.4 s comes before the 3 s are over
  EXPECT_TRUE(h.Battle().BattleState);
  // The hold that began at 1.4 s runs out at 4.4 s, so the blow at 5.4 s is the first to find the
  // player unprotected.
  h.Step(2.0);  // 5.4 s: the last stand is over
  EXPECT_TRUE(h.Battle().isPlayerDie);
  EXPECT_EQ(h.T().Toast(), "사망하였습니다.");
}

TEST(FightCycle, ContentsThatNeverRepeatReleaseTheFieldEvenWithAutomaticHunting) {
  CombatHarness h;
  h.Battle().AutoToggle->SetIsOn(true);
  h.Battle().SpawnMonster_SpawnBoss(kTreasure);
  EXPECT_EQ(h.Battle().Type, "소환");
  EXPECT_EQ(h.Slot(0).Montype, "사냥");
  h.Step(1.4);
  EXPECT_FALSE(h.Battle().BattleState);
  h.Step(2.4);
  EXPECT_FALSE(h.Battle().CantBattle);
  // Outlasts the 3 s after which a repeating content would have spawned again.
  h.Step(5);
  EXPECT_FALSE(h.Battle().CantBattle);
}

TEST(FightCycle, TheInfinityFieldFightsThreeScaledMonstersAndPaysEachWave) {
  CombatHarness h;
  InfinityField& field = InfinityField::Instance();
  field.InfinityLevel = 0;
  field.Infi_HP = 5;
  field.Infi_DotResist = 0.9F;
  h.StandOn(NewBattleManager::kInfinityMap);
  h.Battle().AutoToggle_Infi->SetIsOn(true);
  EXPECT_TRUE(h.Battle().isAuto);
  h.Battle().SpawnMonster_Infi_Field();
  EXPECT_EQ(h.Battle().MonHowmany, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(h.Slot(i).Mon_maxhp, 40) << "35 + the level's bonus";
    EXPECT_FLOAT_EQ(h.Slot(i).MonDotResist, 0.5F) << "capped";
  }
  h.Step(NewBattleManager::kStartDelay);
  // Waits for the end whenever it comes, giving up after 20 s; the delays below are counted from
  // that moment.
  for (int i = 0; i < 200 && h.Battle().BattleState; ++i) h.Step(0.1);
  EXPECT_FALSE(h.Battle().BattleState);
  h.Step(2.4 + 3.0);
  EXPECT_TRUE(h.Battle().CantBattle);
  EXPECT_EQ(h.Battle().MonHowmany, 3) << "the automatic wave of the infinity field";
  EXPECT_FALSE(h.Slot(2).isDeath);
  EXPECT_FLOAT_EQ(h.Slot(2).Mon_maxhp, 40);
}

TEST(FightCycle, TheFourthDungeonRunAsksForThePictureCheckFirst) {
  CombatHarness h;
  h.StandOn(2002);
  // Two runs stand as done, so this start is the third and still goes through; the next one finds
  // 3 and opens the panel instead.
  h.BM().dungeonclearCount = 2;
  ASSERT_TRUE(h.T().Click("Bt_DungeonStart"));
  EXPECT_TRUE(h.Battle().CantBattle);
  EXPECT_EQ(h.Battle().MonHowmany, 3);
  EXPECT_EQ(h.BM().dungeonclearCount, 3);
  EXPECT_FALSE(h.T().IsActive("AutoDungeonCheckPanel"));
  // Frees the field by hand in place of playing the run out, so that a busy field cannot be what
  // stops the second press.
  h.Battle().CantBattle = false;
  h.Battle().DungeonStartButton();
  EXPECT_TRUE(h.T().IsActive("AutoDungeonCheckPanel"));
  EXPECT_FALSE(h.Battle().CantBattle);
}

TEST(FightCycle, FieldDifficultyStaysBetweenOneAndThree) {
  CombatHarness h;
  for (int i = 0; i < 5; ++i) h.T().Click("Bt_UpMonsterLevel");
  EXPECT_EQ(h.Battle().MonLevel, 3);
  for (int i = 0; i < 5; ++i) h.T().Click("Bt_DownMonsterLevel");
  EXPECT_EQ(h.Battle().MonLevel, 1);
  EXPECT_EQ(h.T().TextOf("MonLevelText"), "1");
  h.T().Click("ShowMonLevelInfo");
  EXPECT_EQ(h.T().Toast(), "난이도는 1~3까지 있으며\n난이도에 따른 몬스터가 소환 됩니다.");
}

TEST(FightCycle, HpAndMpOperationsNeverRaiseAboveTheMaxima) {
  struct Case {
    const char* name;
    float hp, mp, addHp, addMp, wantHp, wantMp;
  };
  const std::vector<Case> cases = {
      {"potion caps HP", 900, 50, 500, 0, 1000, 50},
      {"both capped", 10, 90, 5000, 5000, 1000, 100},
      {"below the maxima", 100, 10, 50, 20, 150, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    for (int op = 0; op < 3; ++op) {
      // Set afresh for each operation, as all three work on the same player.
      h.P().CurHp = c.hp;
      h.P().CurMp = c.mp;
      if (op == 0) h.Battle().IncreaseHpMp(c.addHp, c.addMp);
      if (op == 1) h.Battle().IncreaseHpMpPotion(c.addHp, c.addMp);
      if (op == 2) h.BM().IncreaseHpMpPotion(c.addHp, c.addMp);
      EXPECT_FLOAT_EQ(h.P().CurHp, c.wantHp) << op;
      EXPECT_FLOAT_EQ(h.P().CurMp, c.wantMp) << op;
    }
  }
  CombatHarness h;
  h.P().CurHp = 5;
  h.BM().ReduceHpMp(10, 0);
  EXPECT_FLOAT_EQ(h.P().CurHp, -5) << "a skill cost has no floor";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST(FightCycle, APlainHitOnThePlayerFlashesAShippedHitPicture) {
  CombatHarness h;
  const engine::Image& effect = *h.Battle().Player_DamageEffect;
  EXPECT_FALSE(effect.ActiveSelf());  // nothing lies over the figure before a hit
  for (int i = 0; i < 8; ++i) {
    h.Battle().DamageEffect_Player("0");
    const auto& sprite = effect.Sprite();
    ASSERT_TRUE(sprite.has_value());
    EXPECT_TRUE(sprite == "Skills/1" || sprite == "Skills/2") << *sprite;
    EXPECT_TRUE(effect.ActiveSelf());
  }
  // A hit during the flash starts it again; then it goes.
  h.Step(kHitFlashSeconds * 0.8);
  h.Battle().DamageEffect_Player("0");
  h.Step(kHitFlashSeconds * 0.8);
  // Counted from the second hit this is 0.8 of a flash, but 1.6 from the first, so the picture
  // still shows only if that hit restarted the timer. The next step brings it to 1.2.
  EXPECT_TRUE(effect.ActiveSelf());
  h.Step(kHitFlashSeconds * 0.4);
  EXPECT_FALSE(effect.ActiveSelf());
}

}  // namespace
}  // namespace game::testing
