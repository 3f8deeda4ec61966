// The battle skill buttons in a running field fight: a manual cast with its
// damage, cost and cooldown, the cooldown floors and cuts, casts without a
// live target, evasion, automatic casting and its long-press toggle, the
// mana shield and the second cast of the spec.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/battle_item_hooks.h"
#include "combat/buff_manager.h"
#include "player/skill_cast_hooks.h"
#include "tests/player/skill_scenario_fixture.h"

namespace game {
namespace {

using testing::SkillScenarioTest;

constexpr int kSmash = 101;     // 물리, 1.5 x Atk, two hits, 10 MP, 5 s
constexpr int kFireball = 102;  // 마법, 2.0 x S_Atk, one pass, all slots, 20 MP, 8 s, add-on 701
constexpr int kHeal = 103;      // 지능회복, Int x 2.0, 15 MP, 10 s
constexpr int kShield = 104;    // 정신쉴드, cuts 0.3, 30 MP, 20 s
constexpr int kCurse = 105;     // 마저감소, 0.2 for 3 ticks, 15 MP, 12 s

// Adds a weapon that accepts both skill kinds, and a recorder in place of the item add-on attack.
// Add-ons therefore leave a trace in addOns but deal no damage that would disturb the HP checks.
class SkillButtonTest : public SkillScenarioTest {
 protected:
  void SetUp() override {
    SkillScenarioTest::SetUp();
    P().WeaponType = "복합";
    BattleItemHooks& items = T().Game().Service<BattleItemHooks>();
    items.SkillAttacks = [this](int id, bool isPlayer, int target) {
      // An entry is the id, then p or e for the side, then the slot. Add-on 701 with isPlayer
      // false on slot 0 becomes "701e0".
      addOns.push_back(std::to_string(id) + (isPlayer ? "p" : "e") + std::to_string(target));
    };
  }
  // The text must match a whole recorded entry, which the fixture builds as type, colon, text. The
  // count runs from the start of the test and is not reset between casts.
  int Casts(const std::string& text) const {
    return static_cast<int>(std::count(playerTexts.begin(), playerTexts.end(), text));
  }
  // A chance of -1 keeps any draw from being critical, and the forced flag is cleared as well.
  // Call it after equipping, because a stat recomputation writes CritPercent again.
  void NoCrits() {
    P().CritPercent = -1;
    P().Crit_Must = false;
  }

  std::vector<std::string> addOns;
};

TEST_F(SkillButtonTest, ManualPhysicalCastDealsItsHitsPaysItsCostAndCoolsDown) {
  LearnAndEquip(kSmash, 0);
  StartFight(1);
  NoCrits();
  const float hp = Slot(0).Mon_curhp;
  const float mp = P().CurMp;
  // Damage of one hit: the 1.5 multiplier on Atk, raised by the physical bonus. The skill lands
  // two of these in one cast.
  const float hit = P().Atk * 1.5F * (1 + P().dmgUp_Physic);
  ASSERT_TRUE(T().Click("UsingSkillButton0"));
  EXPECT_FLOAT_EQ(Slot(0).Mon_curhp, hp - 2 * hit);
  // A positive ReduceMana makes the cast dearer: at 0.1 the 10 MP would become 11.
  EXPECT_FLOAT_EQ(P().CurMp, mp - 10 * (1 + P().ReduceMana));
  EXPECT_EQ(Casts("물리스킬:강타"), 1);
  EXPECT_TRUE(Button(0).isDelayed);
  EXPECT_FLOAT_EQ(Button(0).Curtime, 5);
  // The gauge speed is the inverse of the cooldown, 1 / 5 = 0.2 per second.
  EXPECT_FLOAT_EQ(Button(0).CoolTimeSpeed(), 0.2F);

  T().Click("UsingSkillButton0");  // cooling down: refused
  EXPECT_EQ(Casts("물리스킬:강타"), 1);
  // The cooldown is bracketed at 4.9 and 5.05 seconds, after which the same tap must be accepted
  // again.
  T().AdvanceGame(4.9);
  EXPECT_TRUE(Button(0).isDelayed);
  T().AdvanceGame(0.15);
  EXPECT_FALSE(Button(0).isDelayed);
  ASSERT_TRUE(T().Click("UsingSkillButton0"));
  EXPECT_EQ(Casts("물리스킬:강타"), 2);
}

TEST_F(SkillButtonTest, CooldownsAreCutBySpecAndSpeedButNeverBelowTheFloor) {
  LearnAndEquip(kSmash, 0);
  LearnAndEquip(kFireball, 1);
  StartFight(1);
  struct Case {
    int button;
    float time;
    float specCut;
    float speed;
    float expected;
  };
  // Worked through: 5 x (1 - 0.1) = 4.5 for the physical skill. For magic, 0.5 + 0.7 is capped at
  // 0.7, so 10 becomes 3; 0.1 + 0.07 = 0.17 turns 8 into 6.64; and 0.4 x 0.3 = 0.12 is lifted to
  // the 0.35 floor. The floor applies after the cuts.
  const Case cases[] = {
      {0, 0.3F, 0, 0, 0.35F},   // physical floor
      {0, 5, 0.1F, 0, 4.5F},    // physical: spec cut only
      {1, 10, 0.5F, 100, 3},    // magic: cut capped at 0.7
      {1, 8, 0.1F, 10, 6.64F},  // magic: spec + 0.007 x speed
      {1, 0.4F, 0.5F, 100, 0.35F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.time));
    ShowActiveSkillInfo& b = Button(c.button);
    // Without the reset, the second case on a button would be refused as still cooling down, and
    // Curtime would be left over from the case before.
    b.SkillCoolReset();
    b.time = c.time;
    Spec().skillcooldown = c.specCut;
    P().AttackSpeed = c.speed;
    b.UsingSkill();
    EXPECT_NEAR(b.Curtime, c.expected, 1e-5);
  }
}

TEST_F(SkillButtonTest, MagicSkillWithMonCountHitsEverySlotEachPassAndFiresItsAddOn) {
  LearnAndEquip(kFireball, 0);
  StartFight(3);
  NoCrits();
  // Two passes over three monsters make six damage calls. The hook returns the damage unchanged,
  // so it records without altering the result.
  Button(0).Attacktime = 2;
  std::vector<int> hits;
  T().Game().Service<BattleItemHooks>().CheckTotalDamage = [&hits](float dmg, const std::string& type,
                                                                   int target) {
    EXPECT_EQ(type, "마법");
    hits.push_back(target);
    return dmg;
  };
  const float before[3] = {Slot(0).Mon_curhp, Slot(1).Mon_curhp, Slot(2).Mon_curhp};
  const int target = SkillManager::Instance().Target;
  ASSERT_TRUE(T().Click("UsingSkillButton0"));
  EXPECT_EQ(hits, std::vector<int>(6, target));  // damage always asks with the aimed slot
  const float hit = P().S_Atk * 2.0F * (1 + P().dmgUp_Magic);
  // Each slot loses two full hits, one per pass; the damage is not shared out among the targets.
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Slot(i).Mon_curhp, before[i] - 2 * hit) << i;
  // The add-on fires once per cast, not once per pass or per monster hit, and it goes to the aimed
  // slot.
  EXPECT_EQ(addOns, (std::vector<std::string>{"701e" + std::to_string(target)}));
}

TEST_F(SkillButtonTest, ACastWithNoLiveTargetDoesNothing) {
  LearnAndEquip(kSmash, 0);
  StartFight(1);
  // Every slot is marked dead, including those this fight never filled, so the search for another
  // target has nothing to find.
  for (int i = 0; i < NewBattleManager::kSlots; ++i) Slot(i).isDeath = true;
  const float mp = P().CurMp;
  Button(0).UsingSkill();
  // The target is settled before anything is paid. A cast without one costs no MP, starts no
  // cooldown and leaves Target at kNoTarget.
  EXPECT_FLOAT_EQ(P().CurMp, mp);
  EXPECT_FALSE(Button(0).isDelayed);
  EXPECT_EQ(SkillManager::Instance().Target, SkillManager::kNoTarget);
  EXPECT_EQ(Casts("물리스킬:강타"), 0);
}

TEST_F(SkillButtonTest, ADeadTargetIsReplacedByALiveOne) {
  LearnAndEquip(kSmash, 0);
  StartFight(2);
  NoCrits();
  // The aim is forced onto slot 0, which then dies. Slot 1 is the only live monster left, so the
  // replacement is certain however it is picked.
  SkillManager::Instance().Target = 0;
  Slot(0).isDeath = true;
  const float hp = Slot(1).Mon_curhp;
  Button(0).UsingSkill();
  EXPECT_EQ(SkillManager::Instance().Target, 1);
  EXPECT_LT(Slot(1).Mon_curhp, hp);
}

TEST_F(SkillButtonTest, AnEvadedCastPaysButStillWaitsARealCooldown) {
  LearnAndEquip(kSmash, 0);
  StartFight(1);
  Slot(0).MonDV = 100;  // every cast is evaded
  const float hp = Slot(0).Mon_curhp;
  const float mp = P().CurMp;
  Button(0).UsingSkill();
  EXPECT_FLOAT_EQ(Slot(0).Mon_curhp, hp);
  // Evasion is decided after payment: the MP is gone and the full 5 seconds start, although the
  // monster loses nothing.
  EXPECT_LT(P().CurMp, mp);
  EXPECT_TRUE(Button(0).isDelayed);
  EXPECT_FLOAT_EQ(Button(0).Curtime, 5);
  EXPECT_TRUE(addOns.empty());
}

TEST_F(SkillButtonTest, CastsNeedARunningFightWithSkillsAllowed) {
  LearnAndEquip(kSmash, 0);
  // This refused call must not start a cooldown. Otherwise the second check, which covers a
  // running fight with skills switched off, would fail for the wrong reason.
  Button(0).UsingSkill();  // no fight
  EXPECT_FALSE(Button(0).isDelayed);
  StartFight(1);
  BattleManager::Instance().isSkillon = false;
  Button(0).UsingSkill();
  EXPECT_FALSE(Button(0).isDelayed);
}

TEST_F(SkillButtonTest, AutomaticCastingOfTwoSkillsOverAFight) {
  LearnAndEquip(kSmash, 0);
  LearnAndEquip(kHeal, 1);
  Button(0).AutoStart(false);  // outside a fight: on
  Button(1).AutoStart(false);
  EXPECT_TRUE(Button(0).isAuto);
  EXPECT_TRUE(T().IsActive("AutoText0"));
  StartFight(1);
  T().AdvanceGame(20);
  // Smash every 5 s and heal every 10 s from the fight's start.
  EXPECT_GE(Casts("물리스킬:강타"), 4);
  // Casts fall near 0, 5, 10 and 15 seconds, with a fifth possible right at 20; the heal falls
  // near 0 and 10, perhaps 20. The ranges absorb that last cast on the edge.
  EXPECT_LE(Casts("물리스킬:강타"), 5);
  EXPECT_GE(Casts("체력업:치유"), 2);
  EXPECT_LE(Casts("체력업:치유"), 3);
}

TEST_F(SkillButtonTest, TurningAutomaticCastingOffStopsEveryPendingCast) {
  LearnAndEquip(kSmash, 0);
  Button(0).AutoStart(false);
  StartFight(1);
  T().AdvanceGame(0.2);
  ASSERT_EQ(Casts("물리스킬:강타"), 1);
  // The long press flips it off in the middle of the fight.
  Button(0).PressAuto();
  // The press needs two seconds, and the next smash is due about five seconds after the first. The
  // switch is therefore off while a cast is still pending, and that pending cast has to be
  // cancelled too.
  T().AdvanceGame(2.05);
  EXPECT_FALSE(Button(0).isAuto);
  EXPECT_FALSE(Button(0).IsInvoking(ShowActiveSkillInfo::kUsingSkill));
  // Fifteen more seconds would hold about three automatic casts, so a count still at 1 shows that
  // none was left scheduled.
  T().AdvanceGame(15);
  EXPECT_EQ(Casts("물리스킬:강타"), 1);
}

TEST_F(SkillButtonTest, LongPressFlipsOnlyAfterTwoSeconds) {
  LearnAndEquip(kSmash, 0);
  Button(0).PressAuto();
  T().AdvanceGame(1.9);
  Button(0).PullAuto();
  EXPECT_FALSE(Button(0).isAuto);
  // Time passing after the release must not count towards the press, or the 1.9 seconds already
  // held would reach two here.
  T().AdvanceGame(1);
  EXPECT_FALSE(Button(0).isAuto);
  Button(0).PressAuto();
  T().AdvanceGame(2.0);
  EXPECT_TRUE(Button(0).isAuto);
  // PullAuto was not called, yet the press has ended by itself. This keeps a finger that stays
  // down from flipping the mode back two seconds later.
  EXPECT_FALSE(Button(0).ispress);
  EXPECT_FLOAT_EQ(Button(0).Autogauge, 0);
}

TEST_F(SkillButtonTest, ManaShieldSetsTheBuffThatCutsTheNextHits) {
  LearnAndEquip(kShield, 0);
  StartFight(1);
  // The shield rule of the hit on the player: above 50 MP it takes 100 MP and cuts by Buff_Count[0].
  T().Game().Service<BattleItemHooks>().MonTotalAttack = [](float damage) {
    // The shield works in two steps: the cast only fills Buff_Timer[0] and Buff_Count[0], and this
    // rule reads them when a hit arrives.
    BuffManager& buffs = BuffManager::Instance();
    Player& p = Player::Instance();
    if (buffs.Buff_Timer[0] > 0 && p.CurMp > 50) {
      p.CurMp -= 100;
      return damage - damage * buffs.Buff_Count[0];
    }
    return damage;
  };
  // Enough MP to pay for the shield and still be well above the 50 the rule asks for when the hit
  // lands.
  P().CurMp = 1000;
  ASSERT_TRUE(T().Click("UsingSkillButton0"));
  EXPECT_FLOAT_EQ(BuffManager::Instance().Buff_Count[0], 0.3F);
  EXPECT_FLOAT_EQ(BuffManager::Instance().Buff_Timer[0], 1);
  EXPECT_FLOAT_EQ(Button(0).Curtime, 20);
  const float hp = P().CurHp;
  Battle().TakeDamage(100, "공격", false, "0");
  // The buff strength of 0.3 takes 30 off the 100 damage, so the player loses 70.
  EXPECT_NEAR(P().CurHp, hp - 70, 1e-3);
}

TEST_F(SkillButtonTest, HealAndMagicResistCut) {
  LearnAndEquip(kHeal, 0);
  LearnAndEquip(kCurse, 1);
  StartFight(1);
  P().CurHp = 1;
  ASSERT_TRUE(T().Click("UsingSkillButton0"));
  EXPECT_FLOAT_EQ(Button(0).HPup, P().Int * 2.0F);
  // Healing stops at MaxHealth, so the expected value is the smaller of 1 plus the heal and the
  // maximum.
  EXPECT_FLOAT_EQ(P().CurHp, std::min(1 + P().Int * 2.0F, P().MaxHealth));
  EXPECT_EQ(Casts("체력업:치유"), 1);
  EXPECT_FLOAT_EQ(Button(0).Curtime, 10);

  ASSERT_TRUE(T().Click("UsingSkillButton1"));
  // Index 13 must match in both arrays: the timer holds the 3 ticks and the count holds the
  // strength of 0.2.
  EXPECT_FLOAT_EQ(Slot(0).Debuff_Timer[13], 3);
  EXPECT_FLOAT_EQ(Slot(0).Debuff_Count[13], 0.2F);
  EXPECT_TRUE(addOns.empty());
}

TEST_F(SkillButtonTest, SpecModeFourCastsASecondTimeOnALowDraw) {
  LearnAndEquip(kSmash, 0);
  StartFight(1);
  Spec().skills = 4;
  int doubles = 0;
  const float perCast = 10 * (1 + P().ReduceMana);
  for (int i = 0; i < 20; ++i) {
    Button(0).SkillCoolReset();
    const float mp = P().CurMp;
    Button(0).UsingSkill();
    const float paid = mp - P().CurMp;
    // A second cast shows up as a second payment, so the MP spent must be one cost or exactly two.
    // A refused cast would pay 0 and fail here, which means the MP has to last for up to 40
    // payments.
    ASSERT_TRUE(std::abs(paid - perCast) < 1e-3 || std::abs(paid - 2 * perCast) < 1e-3) << paid;
    if (paid > perCast * 1.5F) ++doubles;
  }
  // The draw is random, so the bounds are wide: 5 to 19 doubles in 20 casts. They rule out a
  // second cast that hardly ever happens or that always does.
  EXPECT_GT(doubles, 4);
  EXPECT_LT(doubles, 20);
}

}  // namespace
}  // namespace game
