// The fourteen status effects of a monster slot: stacking to the player's
// limit, the tick's order, damage over time with its resistance and critical
// rule, crowd control held for its ticks, and the detonation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/dps_manager.h"
#include "combat/status_effect_hooks.h"
#include "combat/status_effects.h"
#include "core/number_format.h"
#include "tests/combat/effects_harness.h"

namespace game::testing {
namespace {

using SE = StatusEffects;

// One tick of the slot, as its repeating timer runs it.
void Tick(EffectsHarness& e, int slot = 0) {
  // This calls the hook directly without stepping the clock, so nothing else timed runs between
  // the checks around it.
  e.G().Service<StatusEffectHooks>().Debuff_TimerStart(e.Slot(slot));
}

// One damaging effect per row. The two indexes differ: slot picks the entry in Debuff_Count,
// Debuff_Timer and Mon_Debuffpanels, while label picks the one in DebuffStack. Bleeding, for
// example, is slot 1 but label 0.
struct StackCase {
  const char* name;
  void (*apply)(Monsterslot&, int);
  int slot;
  int label;
  const char* text;  // the hit's label text
  float perStack;    // with poison 10, bleeding 20, infection 30, burn 40
};

// Rows stand in ascending slot order, and the tick order test takes its expected texts from that
// order, so a new row must keep it. The last three effects are worth one and a half times a base
// value: 60 from burn 40, 30 from bleeding 20, 15 from poison 10. Returning a reference to one
// static list also matters, because rbegin() and rend() are fetched by separate calls and must
// belong to the same container.
const std::vector<StackCase>& StackCases() {
  static const std::vector<StackCase> cases = {
      {"poison", SE::Debuff_Poison, 0, 1, "<color=green><size=12>독</size></color>\n", 10},
      {"bleeding", SE::Debuff_Bloody, 1, 0, "<color=red><size=12>출혈</size></color>\n", 20},
      {"infection", SE::Debuff_Infect, 2, 2, "<color=purple><size=12>감염</size></color>\n", 30},
      {"burn", SE::Debuff_fired, 6, 3, "<color=magenta><size=12>화상</size></color>\n", 40},
      {"calamity", SE::Debuff_fired_Ignisia, 10, 4, "<color=magenta><size=12>재앙</size></color>\n", 60},
      {"haemorrhage", SE::Debuff_ReaperScythe, 11, 5, "<color=red><size=12>과다출혈</size></color>\n", 30},
      {"high poison", SE::Debuff_HighPoison, 12, 6, "<color=green><size=12>극독</size></color>\n", 15},
  };
  return cases;
}

// Four different values, so an effect that reads another effect's stat deals a visibly wrong
// amount.
void DotStats(Player& p) {
  p.Debuff_PoisonDmg = 10;
  p.Debuff_BloodyDmg = 20;
  p.Debuff_Infect_Dmg = 30;
  p.Debuff_Fired_Dmg = 40;
}

TEST(StatusEffects, StacksStopAtTheLimitAndEachTickDealsStacksTimesThePlayersValue) {
  for (const StackCase& c : StackCases()) {
    SCOPED_TRACE(c.name);
    EffectsHarness e;
    DotStats(e.P());
    e.Build(kTarget);
    Monsterslot& s = e.Slot(0);
    // Seven single stacks against a limit of 5: the last two add nothing.
    for (int i = 0; i < 7; ++i) c.apply(s, 1);
    EXPECT_FLOAT_EQ(s.Debuff_Count[c.slot], 5);
    // The duration is set, not summed: seven applications still leave 5 ticks.
    EXPECT_FLOAT_EQ(s.Debuff_Timer[c.slot], 5);
    EXPECT_TRUE(s.Mon_Debuffpanels[c.slot]->ActiveSelf());
    EXPECT_EQ(s.DebuffStack[c.label]->GetText(), "5");

    const float hp = s.Mon_curhp;
    Tick(e);
    // For poison this is 5 stacks x 10 = 50, and the slot's own sum, DmgSaved, grows by the same
    // amount.
    EXPECT_FLOAT_EQ(hp - s.Mon_curhp, 5 * c.perStack);
    EXPECT_FLOAT_EQ(s.DmgSaved, 5 * c.perStack);
    EXPECT_EQ(e.MonTexts(0), std::vector<std::string>{std::string(c.text) + core::FormatN0(5 * c.perStack)});
    // Another application refreshes the duration; the stacks never decay.
    Tick(e);
    c.apply(s, 1);
    EXPECT_FLOAT_EQ(s.Debuff_Timer[c.slot], 5);
    // The timer had fallen to 3 after two ticks and the new application put it back to 5, so five
    // more ticks bring it to exactly 0.
    for (int i = 0; i < 5; ++i) Tick(e);
    EXPECT_FLOAT_EQ(s.Debuff_Timer[c.slot], 0);
    EXPECT_FLOAT_EQ(s.Debuff_Count[c.slot], 5);
    // MonTexts keeps the earlier texts: two ticks before the refresh and five after it make seven.
    EXPECT_EQ(e.MonTexts(0).size(), 7U);
    // The panel is checked only after this eighth tick, so the test does not settle whether it
    // goes down when the timer reaches 0 or one tick later.
    Tick(e);
    EXPECT_EQ(e.MonTexts(0).size(), 7U) << "a finished effect deals nothing";
    EXPECT_FALSE(s.Mon_Debuffpanels[c.slot]->ActiveSelf());
  }
}

// All seven effects sit on one slot with a single stack each, so one tick writes seven texts and
// their sequence shows the order of the damage.
TEST(StatusEffects, ATickDealsItsDamageInTheFixedSlotOrder) {
  EffectsHarness e;
  DotStats(e.P());
  e.Build(kTarget);
  Monsterslot& s = e.Slot(0);
  // Applied in reverse; the tick still runs 0, 1, 2, 6, 10, 11, 12.
  for (auto it = StackCases().rbegin(); it != StackCases().rend(); ++it) it->apply(s, 1);
  Tick(e);
  std::vector<std::string> expected;
  for (const StackCase& c : StackCases())
    expected.push_back(std::string(c.text) + core::FormatN0(c.perStack));
  EXPECT_EQ(e.MonTexts(0), expected);
}

// The apply functions here take a duration in ticks, not a stack count, and colour is the tint the
// monster's picture has while it is held.
struct HoldCase {
  const char* name;
  void (*apply)(Monsterslot&, float);
  int slot;
  engine::Color colour;
};

// A hold of 3 ticks gives state 1 after ticks one to three and 0 from the fourth. Had the second
// call, for 10 ticks, refreshed or added to the hold, all five samples would be 1.
TEST(StatusEffects, CrowdControlHoldsForItsTicksAndIsNotExtendedWhileItRuns) {
  const std::vector<HoldCase> cases = {
      {"petrification", SE::Debuff_BecomeStone, 3, {0.5F, 0.5F, 0.5F, 1}},
      {"freeze", SE::Debuff_BecomeIce, 5, engine::Color::Cyan()},
      {"stun", SE::Debuff_BecomeStun, 8, engine::Color::Cyan()},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    EffectsHarness e;
    e.Build(kTarget);
    Monsterslot& s = e.Slot(0);
    c.apply(s, 3);
    std::vector<int> states;
    for (int i = 0; i < 5; ++i) {
      Tick(e);
      states.push_back(s.state);
      if (i == 0) {
        EXPECT_EQ(s.MonImage->GetColor(), c.colour);
        c.apply(s, 10);  // running: neither refreshed nor stacked
      }
    }
    EXPECT_EQ(states, (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(s.MonImage->GetColor(), engine::Color::White());
    EXPECT_FALSE(s.Mon_Debuffpanels[c.slot]->ActiveSelf());
    c.apply(s, 1);  // idle again: taken
    EXPECT_FLOAT_EQ(s.Debuff_Timer[c.slot], 1);
  }
}

TEST(StatusEffects, AHeldMonsterKeepsItsTimerButDoesNotAttack) {
  EffectsHarness e;
  e.H().StandOn(kBiterField);
  e.Battle().SpawnMonster_Field();
  e.H().Step(1.4);  // the first blow lands
  // Taken after a blow has landed, so the unchanged HP below cannot come from a monster that never
  // attacks.
  const float hp = e.P().CurHp;
  SE::Debuff_BecomeStun(e.Slot(0), 30);
  e.H().Step(6.0);
  EXPECT_FLOAT_EQ(e.P().CurHp, hp);
  // The attack timer must stay scheduled during the hold; a held monster skips its blows and is
  // not taken off the timer.
  EXPECT_TRUE(e.Slot(0).IsInvoking(Monsterslot::kAttack));
}

TEST(StatusEffects, ShockSlowsFrostWeakensAndTheMagicCutEndsWithItsTimer) {
  EffectsHarness e;
  e.Build(kMagicTarget);
  Monsterslot& s = e.Slot(0);
  SE::Debuff_BecomeSlow(s, 1);
  SE::Debuff_BecomeReduceAttack(s, 1, 0.25F);
  SE::Debuff_MagicDecrease(s, 1, 0.3F);
  // The base attack time of 2 s is stretched by 1.3 to 2.6 s, and the cut of 0.25 turns an attack
  // of 100 into 75.
  EXPECT_FLOAT_EQ(s.AttackTime(), 2 * 1.3F);
  EXPECT_FLOAT_EQ(s.AttackDmg(100), 75);
  // Magic resistance 0.2 less a cut of 0.3: magic hits deal 110 percent.
  const float hp = s.Mon_curhp;
  s.TakeDamage(1000, "마법공격", false, "0");
  // The resistance goes below zero instead of stopping there: 1000 x (1 - (0.2 - 0.3)) = 1100.
  EXPECT_FLOAT_EQ(hp - s.Mon_curhp, 1100);
  Tick(e);
  // A timer of 1 covers one whole tick; the second tick ends all three effects. Slot 13 holds the
  // size of the cut in Debuff_Count, so unlike a stack count it has to return to 0.
  EXPECT_FLOAT_EQ(s.Debuff_Count[13], 0.3F);
  Tick(e);
  EXPECT_FLOAT_EQ(s.AttackTime(), 2);
  EXPECT_FLOAT_EQ(s.AttackDmg(100), 100);
  EXPECT_FLOAT_EQ(s.Debuff_Count[13], 0) << "the cut ends with its timer";
}

// Five poison stacks of 10 make 50, and a critical hit multiplies that by 2.5 to 125. Full
// resistance still lets 1 through, even on a critical hit, and that text carries no effect label.
// A critical chance of -1 keeps the plain row free of chance.
TEST(StatusEffects, DamageOverTimeMeetsOnlyItsResistanceAndCritsByThePlayersChance) {
  struct Case {
    const char* name;
    int monster;
    float critPercent;
    float lost;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"plain", kTarget, -1, 50, "<color=green><size=12>독</size></color>\n50"},
      {"critical", kTarget, 100, 125, "<color=green><size=12>독</size></color>\n125"},
      {"resisted whole: still 1", kDotProof, 100, 1, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectsHarness e;
    e.P().Debuff_PoisonDmg = 10;
    e.P().CritPercent = c.critPercent;
    e.P().CritDmgUpPercent = 2.5F;
    e.Build(c.monster);
    Monsterslot& s = e.Slot(0);
    s.MonPV = 500;  // armour does not touch damage over time
    s.MonDV = 100;  // nor does evasion
    SE::Debuff_Poison(s, 5);
    const float hp = s.Mon_curhp;
    Tick(e);
    EXPECT_FLOAT_EQ(hp - s.Mon_curhp, c.lost);
    EXPECT_EQ(e.MonTexts(0), std::vector<std::string>{c.text});
  }
}

TEST(StatusEffects, TheDetonationHitsForThePoisonStacksAndClearsTheHighPoison) {
  EffectsHarness e;
  e.P().Debuff_PoisonDmg = 10;
  e.Build(kTarget);
  Monsterslot& s = e.Slot(0);
  SE::Debuff_Poison(s, 4);
  SE::Debuff_HighPoison(s, 5);
  const float hp = s.Mon_curhp;
  SE::Boom_HighPoison(s);
  // The hit is 4 poison stacks x 10 = 40. The five high poison stacks add nothing to it and are
  // just used up.
  EXPECT_FLOAT_EQ(hp - s.Mon_curhp, 40);
  EXPECT_EQ(e.MonTexts(0),
            std::vector<std::string>{"<color=green><size=12>극독(중첩폭파)</size></color>\n40"});
  EXPECT_FLOAT_EQ(s.Debuff_Count[12], 0);
  EXPECT_FLOAT_EQ(s.Debuff_Timer[12], 0);
  EXPECT_FALSE(s.Mon_Debuffpanels[12]->ActiveSelf());
  EXPECT_FLOAT_EQ(s.Debuff_Count[0], 4) << "the poison itself stays";
}

// Here the slot's own repeating timer runs the tick, not the Tick helper, so the kill has to end
// the fight from inside that timer's call.
TEST(StatusEffects, ATickThatKillsEndsTheFight) {
  EffectsHarness e;
  e.P().Debuff_PoisonDmg = 1000000;
  e.Battle().SpawnMonster_Field();
  e.H().Step(1.4);
  ASSERT_TRUE(e.Battle().BattleState);
  SE::Debuff_Poison(e.Slot(0), 1);
  e.H().Step(0.6);  // the slot's first tick, 2 s after its build
  EXPECT_TRUE(e.Slot(0).isDeath);
  EXPECT_FALSE(e.Battle().BattleState);
}

TEST(StatusEffects, TheMeterBooksDamageOverTimeOnlyFromTheRunningFightsSlots) {
  EffectsHarness e;
  e.P().Debuff_PoisonDmg = 10;
  e.Battle().Bt_UpMonsterLevel();
  e.Battle().SpawnMonster_Field();  // two targets
  e.H().Step(1.4);
  Dpsmanager& meter = Dpsmanager::Instance();
  // Slot 1 is used because it takes part in a fight of two monsters but not in the later fight of
  // one.
  SE::Debuff_Poison(e.Slot(1), 1);
  Tick(e, 1);
  EXPECT_FLOAT_EQ(meter.dmg_Dot, 10);

  // The fight ends; the slot ticks on into the next one, where it takes no part.
  e.Battle().BattleDone();
  e.H().Step(2.4);
  e.Battle().Bt_DownMonsterLevel();
  e.Battle().SpawnMonster_Field();
  e.H().Step(1.4);
  ASSERT_TRUE(e.Battle().BattleState);
  ASSERT_EQ(e.Battle().MonHowmany, 1);
  // Both sums are read right before the last tick, so whatever the slot's own timer dealt during
  // the steps above is left out.
  const float before = meter.dmg_Dot;
  const float saved = e.Slot(1).DmgSaved;
  SE::Debuff_Poison(e.Slot(1), 1);
  Tick(e, 1);
  EXPECT_FLOAT_EQ(meter.dmg_Dot, before);
  // The stack from the first fight is still on the slot, so the new one makes two: 2 x 10 = 20.
  EXPECT_FLOAT_EQ(e.Slot(1).DmgSaved - saved, 20) << "the slot's own sum still counts";
}

}  // namespace
}  // namespace game::testing
