// The stat formula on hand-made inputs: caps, floors, spills between stats,
// the weapon kinds and the game speed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "player/stat_formula.h"

namespace game {
namespace {

// A human-like row at level 10: race 1/1/1, row Str 2, Dex 3, Int 4.
StatInputs Bare() {
  // Whatever is not assigned here keeps its default. The cases below rely on that: each starts
  // from this character and changes a few inputs, so a new value here shifts many expected
  // numbers.
  StatInputs in;
  in.race = {1.0F, 1.0F, 1.0F};
  in.row.Lv = 10;
  in.row.RequiredExp = 500;
  in.row.Str = 2;
  in.row.Dex = 3;
  in.row.Int = 4;
  in.row.DD = 10;
  in.row.PV = 5;
  in.row.HIT = 7;
  in.row.DV = 2;
  in.row.Hp = 100;
  in.row.Mp = 50;
  in.row.BattlePoint = 40;
  return in;
}

TEST(StatFormula, BareCharacterHasOnlyRaceAndRowAndTheNeutralFloors) {
  const StatResults r = ComputeStats(Bare(), "물리");
  // Race 1 at level 10 gives a basic value of 10, and the row adds 2, 3 and 4. That makes Str 12,
  // Dex 13 and Int 14, the numbers used in the sums below.
  EXPECT_FLOAT_EQ(r.BasicStr, 10);
  EXPECT_FLOAT_EQ(r.Str, 12);
  EXPECT_FLOAT_EQ(r.Dex, 13);
  EXPECT_FLOAT_EQ(r.Int, 14);
  EXPECT_EQ(r.MaxExp, core::Decimal(500));
  EXPECT_TRUE(r.Expp.IsZero());
  // 36 from Str, 65 from Dex and 10 from the row's DD make 111.
  EXPECT_FLOAT_EQ(r.Atk, 3 * 12 + 5 * 13 + 10);
  // A physical weapon has no magic attack at all, even though Int is 14.
  EXPECT_FLOAT_EQ(r.S_Atk, 0);
  EXPECT_FLOAT_EQ(r.Def, 5 + 12);
  EXPECT_FLOAT_EQ(r.Hit, 7);
  EXPECT_FLOAT_EQ(r.Dodge, 2);
  // 252 from Int, 390 from Dex, 2040 from Str and 100 from the row make 2782.
  EXPECT_FLOAT_EQ(r.MaxHealth, 18 * 14 + 30 * 13 + 170 * 12 + 100);
  EXPECT_FLOAT_EQ(r.MaxMana, 50 + 100 * 14);
  EXPECT_FLOAT_EQ(r.CritDmgUpPercent, 1.5F);
  // With no bonus at all, this multiplier falls back to 1 and the two damage bonuses below to
  // 0.01, so these are floors and not sums of inputs.
  EXPECT_FLOAT_EQ(r.AddDotDmg, 1);
  EXPECT_FLOAT_EQ(r.AddDefIgnore, 0);
  EXPECT_FLOAT_EQ(r.dmgUp_Magic, 0.01F);
  EXPECT_FLOAT_EQ(r.dmgUp_Physic, 0.01F);
  EXPECT_FLOAT_EQ(r.Dot_count, 15);
  EXPECT_FLOAT_EQ(r.maxattackspeed, 90);
  EXPECT_FLOAT_EQ(r.maxcritdmg, 3.5F);
  EXPECT_FLOAT_EQ(r.Battle_Term, 1);
  EXPECT_FLOAT_EQ(r.Gather_Term, 0.6F);
  EXPECT_FLOAT_EQ(r.AutoBattleCount, 3);
  EXPECT_FLOAT_EQ(r.BattlePoint, 40);
  EXPECT_FLOAT_EQ(r.Debuff_BloodyDmg, 120);
  EXPECT_FLOAT_EQ(r.Debuff_Infect_Dmg, 12 * 13);
  EXPECT_DOUBLE_EQ(r.TimeScale, 1.3);
}

// One change to the bare character and the check of its result. The name becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
struct Case {
  std::string name;
  std::function<void(StatInputs&)> set;
  std::function<void(const StatResults&)> check;
};

class StatFormulaCases : public ::testing::TestWithParam<Case> {};

TEST_P(StatFormulaCases, Holds) {
  // A fresh copy per case keeps one case's inputs from reaching another. The weapon is always
  // physical here; the magic side is covered by the separate test at the end.
  StatInputs in = Bare();
  GetParam().set(in);
  GetParam().check(ComputeStats(in, "물리"));
}

INSTANTIATE_TEST_SUITE_P(
    CapsFloorsAndSpills, StatFormulaCases,
    ::testing::Values(
        Case{"SpeedPast90IsCutButSpillsUncutIntoCritDamage",
             [](StatInputs& in) { in.gear.AttackSpeed = 120; },
             [](const StatResults& r) {
               EXPECT_FLOAT_EQ(r.AttackSpeed, 90);
               // Speed above 90 turns into critical damage at 0.003 per point, counted before the
               // cut: (120 - 90) x 0.003 = 0.09 on top of 1.5.
               EXPECT_NEAR(r.CritDmgUpPercent, 1.59F, 1e-6);
               // The interval is 1 minus speed / 100, using the capped speed: 1 - 0.9 = 0.1. The
               // raw 120 would make it negative.
               EXPECT_NEAR(r.Battle_Term, 0.1F, 1e-6);
             }},
        Case{"DodgeCappedAt130", [](StatInputs& in) { in.avatar.dodge = 148; },
             [](const StatResults& r) { EXPECT_FLOAT_EQ(r.Dodge, 130); }},
        Case{"CritChanceCappedAt100", [](StatInputs& in) { in.gear.Crit = 120; },
             [](const StatResults& r) { EXPECT_FLOAT_EQ(r.CritPercent, 100); }},
        Case{"NegativeHitBecomesOne", [](StatInputs& in) { in.spec.hit = -20; },
             [](const StatResults& r) { EXPECT_FLOAT_EQ(r.Hit, 1); }},
        Case{"CritDamagePast3Point5SpillsIntoPenetrationThenIsCapped",
             [](StatInputs& in) { in.gear.CritP = 2.5F; },
             [](const StatResults& r) {
               EXPECT_FLOAT_EQ(r.CritDmgUpPercent, 3.5F);
               // 1.5 + 2.5 = 4.0 is 0.5 over the cap, and 0.6 of that excess becomes penetration:
               // 0.3. The spill has to be taken before the cap is applied, or there would be
               // nothing left to convert.
               EXPECT_NEAR(r.AddDefIgnore, 0.3F, 1e-6);
             }},
        Case{"RaisedCapsLetSpeedAndCritDamageThrough",
             [](StatInputs& in) {
               // This input is a fraction worth 100 points of speed, so 0.05 lifts the cap from 90
               // to 95.
               in.gear.MaxAttackSpeed = 0.05F;
               in.gear.AttackSpeed = 93;
               in.spec.maxcritdmg = 1;
               in.gear.CritP = 2.6F;
             },
             [](const StatResults& r) {
               EXPECT_FLOAT_EQ(r.maxattackspeed, 95);
               EXPECT_FLOAT_EQ(r.AttackSpeed, 93);
               // The spill still starts at 90 and not at the raised cap: speed 93 gives 3 x 0.003
               // = 0.009. The total of 4.109 passes because the critical cap was raised as well.
               EXPECT_NEAR(r.CritDmgUpPercent, 1.5F + 2.6F + 0.009F, 1e-5);
             }},
        Case{"SkillDefenceIsAPercentage", [](StatInputs& in) { in.skill.PV = 10; },
             [](const StatResults& r) { EXPECT_NEAR(r.Def, 17 * 1.1F, 1e-4); }},
        Case{"PremiumHalvesTheAttackInterval",
             [](StatInputs& in) {
               in.isPremium = true;
               in.gear.AttackSpeed = 50;
             },
             [](const StatResults& r) {
               // Speed 50 gives an interval of 0.5, which premium halves to 0.25.
               EXPECT_FLOAT_EQ(r.Battle_Term, 0.25F);
               EXPECT_FLOAT_EQ(r.AutoBattleCount, 1);
             }},
        Case{"AttackIntervalNeverReachesZero",
             [](StatInputs& in) {
               in.gear.MaxAttackSpeed = 1;  // cap 190
               in.gear.AttackSpeed = 250;
             },
             [](const StatResults& r) {
               EXPECT_FLOAT_EQ(r.AttackSpeed, 190);
               // At the raised cap of 190 the interval would be 1 - 1.9 = -0.9, so the result is
               // the floor itself.
               EXPECT_FLOAT_EQ(r.Battle_Term, kMinBattleTerm);
             }},
        Case{"AttackIntervalExactlyZeroIsFloored",
             [](StatInputs& in) {
               // The cap becomes 100 and the speed reaches it, so the interval lands on 0. A floor
               // that tested only for negative values would miss this.
               in.gear.MaxAttackSpeed = 0.1F;
               in.gear.AttackSpeed = 100;
             },
             [](const StatResults& r) { EXPECT_GT(r.Battle_Term, 0); }},
        Case{"GatherIntervalNeverReachesZero", [](StatInputs& in) { in.gear.GatherAtk = 900; },
             [](const StatResults& r) { EXPECT_FLOAT_EQ(r.Gather_Term, kMinGatherTerm); }},
        Case{"GatherSpeedShortensGathering", [](StatInputs& in) { in.gear.GatherAtk = 120; },
             [](const StatResults& r) { EXPECT_NEAR(r.Gather_Term, 0.48F, 1e-6); }},
        Case{"SpeedSkillsSetTheGameSpeed", [](StatInputs& in) { in.skill.GMPower = 0.5F; },
             [](const StatResults& r) { EXPECT_DOUBLE_EQ(r.TimeScale, 1.5); }},
        Case{"NegativeSpeedSkillsKeepTheBaseSpeed", [](StatInputs& in) { in.skill.GMPower = -0.2F; },
             [](const StatResults& r) { EXPECT_DOUBLE_EQ(r.TimeScale, kBaseTimeScale); }},
        Case{"StatPercentsMultiplyTheSumThenFlatBonusesAdd",
             [](StatInputs& in) {
               // The percentage covers race, row and gear: (10 + 2 + 8) x 1.5 = 30. The other two
               // bonuses are added afterwards, 3 + 1, which gives 34 and not 36.
               in.effect.StrPercent = 0.5F;
               in.gear.Str = 8;
               in.DS[4] = 3;
               in.passive.STR = 1;
             },
             [](const StatResults& r) { EXPECT_FLOAT_EQ(r.Str, 20 * 1.5F + 3 + 1); }},
        Case{"StatusDamageAboveZeroSkipsTheFloor",
             [](StatInputs& in) {
               // 0.06 + 0.5 = 0.56 is above zero and is used as it stands. The value of 1 applies
               // to a sum that is not positive; it is not a base that bonuses add to.
               in.effect.DotSum = 3 * 0.02F;
               in.gear.Add_Bloody = 0.5F;
             },
             [](const StatResults& r) { EXPECT_NEAR(r.AddDotDmg, 0.56F, 1e-6); }},
        Case{"ExperienceBonusAddsFourSourcesAsDecimals",
             [](StatInputs& in) {
               // 0.1 + 0.05 + 1 + 0.25 must equal 1.4 exactly. The comparison is between decimals
               // with no tolerance, so rounding digits carried over from the floats would fail it.
               in.effect.EXPP = 0.1F;
               in.Guild[2] = 0.05F;
               in.gear.ExtraExp = 1;
               in.PVP_Exp = 0.25F;
             },
             [](const StatResults& r) { EXPECT_EQ(r.Expp, *core::Decimal::Parse("1.4")); }},
        Case{"InFightDebuffLowersAttackAndItemBonusesAdd",
             [](StatInputs& in) {
               in.fight.Atk_reduce = 11;
               in.fight.ItemHealthUp = 40;
               in.fight.ItemdmgUp_Physic = 0.2F;
             },
             [](const StatResults& r) {
               EXPECT_FLOAT_EQ(r.Atk, 3 * 12 + 5 * 13 + 10 - 11);
               EXPECT_FLOAT_EQ(r.MaxGearHealth, 40);
               // The item bonus replaces the 0.01 floor and does not add to it, so the result is
               // 0.2 and not 0.21.
               EXPECT_FLOAT_EQ(r.dmgUp_Physic, 0.2F);
             }},
        Case{"CollectionLevelBonusIsTruncated", [](StatInputs& in) { in.DS[11] = 2.9F; },
             [](const StatResults& r) { EXPECT_EQ(r.LevelBonus, 2); }}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(StatFormula, WeaponKindSelectsTheMagicAttack) {
  StatInputs in = Bare();
  in.gear.PhysicDD = 6;
  in.gear.MagicDD = 4;
  in.gear.Atkpercent = 0.5F;
  in.gear.Matkpercent = 0.25F;
  // 140 + 10 + 4 = 154. The physical line below comes to (36 + 65 + 10 + 6) x 1.5 = 175.5.
  const float magicBase = 10 * 14 + 10 + 4;  // 10 x Int + row DD + gear magic DD
  const float physical = (3 * 12 + 5 * 13 + 10 + 6) * 1.5F;

  const StatResults phys = ComputeStats(in, "물리");
  // The magic gear is worn in this case too, yet it adds nothing while the weapon is physical.
  EXPECT_FLOAT_EQ(phys.Atk, physical);
  EXPECT_FLOAT_EQ(phys.S_Atk, 0);
  EXPECT_FLOAT_EQ(phys.GearMAtks, 0);

  const StatResults magic = ComputeStats(in, "마법");
  EXPECT_FLOAT_EQ(magic.S_Atk, magicBase * 1.25F);
  // The gear share is 4 + 140 = 144; it leaves out the row's 10 and the percentage, so it is not
  // S_Atk before its multiplier.
  EXPECT_FLOAT_EQ(magic.GearMAtks, 4 + 10 * 14);
  // The weapon kind switches the magic attack on but never switches the physical one off, so Atk
  // matches the physical case.
  EXPECT_FLOAT_EQ(magic.Atk, physical);

  // Mixed weapons also take the physical percent into the magic multiplier.
  const StatResults mixed = ComputeStats(in, "복합");
  // The two percentages are added before multiplying: 1 + 0.25 + 0.5 = 1.75, giving 269.5.
  // Multiplying them one after the other would give 1.875.
  EXPECT_FLOAT_EQ(mixed.S_Atk, magicBase * 1.75F);

  // Weapon texts outside the magic and mixed kinds must end in a magic attack of 0, the same as
  // the physical weapon.
  for (const char* other : {"0", "없음", ""}) {
    EXPECT_FLOAT_EQ(ComputeStats(in, other).S_Atk, 0) << other;
  }
}

}  // namespace
}  // namespace game
