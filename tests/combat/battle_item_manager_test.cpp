// The equipment and monster skill effects: the chance rolls, the sub-types,
// the weapon effects in their order, the spawn-time bonuses and the mana
// shield.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_item_hooks.h"
#include "combat/buff_manager.h"
#include "combat/status_effects.h"
#include "player/skill_holder.h"
#include "tests/combat/effects_harness.h"

namespace game::testing {
namespace {

using Cells = std::vector<std::pair<std::string, std::string>>;

// Cells are column and value pairs kept as table text, so numbers are passed as strings and a
// column left out is simply absent. The weapon rows below use the weapon's name as both type and
// sub-type.
SkillRowSpec Row(int id, const std::string& sub, Cells cells, const std::string& type = "Attack") {
  return SkillRowSpec{id, type, sub, std::move(cells)};
}

TEST(BattleItems, WithNoEffectsEveryHookLeavesTheFightAsItWas) {
  EffectsHarness e;
  e.Build(kTarget);
  BattleItemHooks& hooks = e.G().Service<BattleItemHooks>();
  Player& p = e.P();
  // Both values lie below their maximum, so an unwanted heal would show just as a loss would.
  p.CurHp = 500;
  p.CurMp = 70;
  const float hp = e.Slot(0).Mon_curhp;
  EXPECT_FLOAT_EQ(hooks.CheckTotalDamage(123.5F, "물리", 0), 123.5F);
  // A slot of -1 means no target; the damage must still come back unchanged.
  EXPECT_FLOAT_EQ(hooks.CheckTotalDamage(123.5F, "마법", -1), 123.5F);
  hooks.CheckPercentAttackItemSkills(0);
  hooks.CheckPercentAttackCritItemSkills(0);
  hooks.CheckHitItem(0);
  EXPECT_FLOAT_EQ(hooks.MonTotalAttack(40), 40);
  EXPECT_FLOAT_EQ(e.Slot(0).Mon_curhp, hp);
  EXPECT_FLOAT_EQ(p.CurHp, 500);
  EXPECT_FLOAT_EQ(p.CurMp, 70);
  EXPECT_FALSE(p.Crit_Must);
  for (int s = 0; s < Monsterslot::kStatusSlots; ++s) EXPECT_FLOAT_EQ(e.Slot(0).Debuff_Timer[s], 0);
}

// The chance rolls, against the very draw each call makes.
TEST(BattleItems, ChanceRollsPassWhenTheDrawIsAtMostTheChanceAndControlHalvesWithoutSuperArmour) {
  struct Case {
    const char* name;
    const char* sub;
    int hit;
    bool superArmor;
    int status;      // slot that shows a success
    float passUpTo;  // the highest draw that passes
  };
  // A roll passes when the draw is at most the chance. Hit 0 therefore still succeeds on a draw of
  // 0, and Hit 60 halved to 30 passes on the draws 0 to 30.
  const std::vector<Case> cases = {
      {"100 always", "독", 100, false, 0, 99},     {"0 only on 0", "독", 0, false, 0, 0},
      {"freeze halved", "동결", 60, false, 5, 30}, {"freeze with armour", "동결", 60, true, 5, 60},
      {"stone halved", "석화", 60, false, 3, 30},  {"stone with armour", "석화", 60, true, 3, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectsHarness e({Row(7001, c.sub, {{"Hit", std::to_string(c.hit)}, {"AttackCount", "2"}})});
    e.Build(kTarget);
    int passed = 0;
    for (int i = 0; i < 400; ++i) {
      Monsterslot& s = e.Slot(0);
      // Timers and counts are cleared on every round, or a status left by an earlier success would
      // be read as a new one.
      s.Debuff_Timer.fill(0);
      s.Debuff_Count.fill(0);
      s.isSuperArmor = c.superArmor;
      // The peek has to come directly before the call: another draw in between would make r a
      // different number from the one the skill rolls.
      const int r = e.PeekRoll();
      e.Items().SkillAttacks(7001, false, 0);
      const bool applied = s.Debuff_Timer[static_cast<std::size_t>(c.status)] > 0;
      ASSERT_EQ(applied, r <= c.passUpTo) << "draw " << r;
      passed += applied ? 1 : 0;
    }
    // Without at least one success the comparison in the loop would only have shown failures. For
    // the row with Hit 0 this needs a draw of 0 among the 400.
    EXPECT_GT(passed, 0);
  }
}

TEST(BattleItems, TheDefenceStunHalvesItsChanceWithoutSuperArmourAndShowsItsWord) {
  EffectsHarness e({Row(7002, "스턴", {{"Hit", "60"}, {"AttackCount", "3"}}, "Def")});
  e.Build(kTarget);
  // CheckHitItem takes no row id; it works through the defence skills listed here.
  e.Visual().DefenseID = {7002};
  int stuns = 0;
  for (int i = 0; i < 300; ++i) {
    e.Slot(0).Debuff_Timer.fill(0);
    const int r = e.PeekRoll();
    e.Items().CheckHitItem(0);
    // Status slot 8 holds the stun, and its timer takes the row's AttackCount of 3. The timers
    // were zeroed just before, so a 3 can only come from this call.
    const bool stunned = e.Slot(0).Debuff_Timer[8] == 3;
    ASSERT_EQ(stunned, r <= 30) << "draw " << r;
    stuns += stunned ? 1 : 0;
  }
  // One text for each stun, and none for a failed roll.
  EXPECT_EQ(static_cast<int>(e.MonTexts(0).size()), stuns);
  EXPECT_EQ(e.MonTexts(0).front(), "석화");
  e.Items().CheckHitItem(-1);  // no target: nothing, not even a crash
}

TEST(BattleItems, TheThreeHitCounterLandsAtTheCountAndAfterAFailedRollOnTheNextPass) {
  // One counter for every row of the sub-type; row 7004 never passes its roll.
  EffectsHarness e({Row(7003, "3타공격력", {{"Hit", "100"}, {"AttackCount", "3"}, {"DamagePercent", "1"}}),
                    Row(7004, "3타공격력", {{"Hit", "-1"}, {"AttackCount", "3"}, {"DamagePercent", "1"}})});
  e.P().CritDmgUpPercent = 0;
  e.Build(kTarget);
  // Each landing puts one text over the slot, so the number of texts is the number of landings so
  // far.
  const auto hits = [&] { return e.MonTexts(0).size(); };
  std::vector<std::size_t> landed;
  for (int call = 1; call <= 9; ++call) {
    e.Items().SkillAttacks(7003, false, 0);
    landed.push_back(hits());
  }
  // Running totals after each call: the hit lands on calls 3, 6 and 9, and the count starts again
  // after each landing.
  EXPECT_EQ(landed, (std::vector<std::size_t>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(e.PlayerTexts(), (std::vector<std::string>{"스킬7003", "스킬7003", "스킬7003"}));

  e.Items().SkillAttacks(7003, false, 0);
  e.Items().SkillAttacks(7003, false, 0);
  e.Items().SkillAttacks(7004, false, 0);  // the third call fails its roll
  EXPECT_EQ(hits(), 3U);
  // The failed roll was still counted, taking the counter from 2 to 3, but only a landing sets it
  // back to 0. The next call goes past 3 and lands, so the test on the count must be "at least",
  // not "equal".
  EXPECT_EQ(e.Items().AttackCounter[0], 3);
  e.Items().SkillAttacks(7003, false, 0);  // past the count: lands
  EXPECT_EQ(hits(), 4U);
  EXPECT_EQ(e.Items().AttackCounter[0], 0);
}

TEST(BattleItems, TheDetonationFiresOnlyAtFiveHighPoisonStacks) {
  for (int stacks : {4, 5, 6}) {
    SCOPED_TRACE(stacks);
    EffectsHarness e({Row(7005, "극독폭파", {{"Hit", "100"}})});
    e.P().Dot_count = 10;
    e.P().Debuff_PoisonDmg = 10;
    e.Build(kTarget);
    // Ordinary poison is put on as well, so the slot carries both kinds when the detonation looks
    // at its stacks.
    StatusEffects::Debuff_Poison(e.Slot(0), 2);
    StatusEffects::Debuff_HighPoison(e.Slot(0), stacks);
    e.Items().SkillAttacks(7005, false, 0);
    // The condition is equality, not a minimum. Exactly 5 stacks are used up and give one hit; 4
    // and 6 stay as they are and deal nothing, although the roll always passes.
    EXPECT_EQ(e.Slot(0).Debuff_Count[12], stacks == 5 ? 0 : stacks);
    EXPECT_EQ(e.MonTexts(0).size(), stacks == 5 ? 1U : 0U);
  }
}

TEST(BattleItems, DamageSubTypesHitTheSlotWithTheirShares) {
  struct Case {
    const char* name;
    SkillRowSpec row;
    // True makes the player the target, as for a monster's skill; false lets the equipment hit the
    // slot.
    bool isPlayer;
    float lost;  // HP the target loses
  };
  // Atk 20, S_Atk 20, max mana 100, max health 1000; no crits.
  const std::vector<Case> cases = {
      {"flat hits", Row(7010, "공격", {{"Hit", "100"}, {"SkillDamage", "7"}, {"AttackCount", "3"}}), false,
       21},
      {"attack share",
       Row(7011, "공격력피해", {{"Hit", "100"}, {"DamagePercent", "0.5"}, {"AttackCount", "2"}}), false, 20},
      {"magic share", Row(7012, "마법력피해", {{"Hit", "100"}, {"DamagePercent", "2"}}), false, 40},
      {"mana share", Row(7013, "정신력피해", {{"Hit", "100"}, {"DamagePercent", "0.5"}}), false, 50},
      {"mana share is equipment only", Row(7013, "정신력피해", {{"Hit", "100"}, {"DamagePercent", "0.5"}}),
       true, 0},
      {"frost is equipment only", Row(7014, "서리", {{"Hit", "100"}, {"AttackCount", "2"}}), true, 0},
      {"unknown sub-type", Row(7015, "없음", {{"Hit", "100"}, {"SkillDamage", "9"}}), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EffectsHarness e({c.row});
    e.Build(kTarget);
    const float hp = e.Slot(0).Mon_curhp;
    e.Items().SkillAttacks(c.row.id, c.isPlayer, 0);
    // Worked out: 7 x 3 = 21 for the flat hits, 20 x 0.5 x 2 = 20 for the attack share, 20 x 2 =
    // 40 for the magic share and 100 x 0.5 = 50 for the mana share. The unknown sub-type deals
    // nothing even though its roll passes and it carries a SkillDamage.
    EXPECT_FLOAT_EQ(hp - e.Slot(0).Mon_curhp, c.lost);
  }
}

TEST(BattleItems, TheHealthCostHitNeedsMoreThanItsShareOfHp) {
  EffectsHarness e(
      {Row(7020, "체력감소피해",
           {{"Hit", "100"}, {"RequiredHP", "0.5"}, {"DamagePercent", "0.1"}, {"SkillDamage", "3"}})});
  e.Build(kTarget);
  Player& p = e.P();
  p.CurHp = 500;  // exactly half
  const float hp = e.Slot(0).Mon_curhp;
  e.Items().SkillAttacks(7020, false, 0);
  // RequiredHP 0.5 of the 1,000 maximum is 500, and holding exactly that is not enough: nothing is
  // paid and nothing is dealt.
  EXPECT_FLOAT_EQ(p.CurHp, 500);
  EXPECT_FLOAT_EQ(e.Slot(0).Mon_curhp, hp);
  p.CurHp = 501;
  e.Items().SkillAttacks(7020, false, 0);
  // The cost is a tenth of the maximum, 100, not of the 501 HP held. The hit is that cost times
  // SkillDamage: 100 x 3 = 300.
  EXPECT_FLOAT_EQ(p.CurHp, 401);
  EXPECT_FLOAT_EQ(hp - e.Slot(0).Mon_curhp, 300);
}

TEST(BattleItems, AMonstersAttackSkillHitsThePlayerThroughItsFrost) {
  EffectsHarness e({Row(7030, "공격", {{"Hit", "100"}, {"SkillDamage", "40"}})});
  e.Build(kTarget);
  StatusEffects::Debuff_BecomeReduceAttack(e.Slot(0), 3, 0.25F);
  e.P().CurHp = 1000;
  e.Battle().BattleState = true;  // a running fight takes the blow
  e.Items().SkillAttacks(7030, true, 0);
  // The frost of 0.25 on the attacking slot takes a quarter off: 40 x 0.75 = 30, and 1,000 - 30 =
  // 970.
  EXPECT_FLOAT_EQ(e.P().CurHp, 970);
  // The skill's name goes over the monster that used it, not over the player.
  EXPECT_EQ(e.MonTexts(0), std::vector<std::string>{"스킬7030"});
}

TEST(BattleItems, WeaponEffectsActInTheirOrderOnEveryCall) {
  EffectsHarness e({
      Row(7101, "염화검", {{"RequiredHP", "15"}}, "염화검"),
      Row(7102, "멸화-도", {{"DamagePercent", "0.5"}}, "멸화-도"),
      Row(7103, "대자연의 지팡이", {{"DamagePercent", "2"}, {"RequiredMP", "0.2"}}, "대자연의 지팡이"),
      Row(7107, "슬레이어", {{"RequiredHP", "0.3"}, {"AttackSpeed", "40"}}, "슬레이어"),
      Row(7108, "블리자드", {}, "블리자드"),
  });
  PlayerVisualManager& v = e.Visual();
  v.Weapon1 = {7101};
  v.Weapon2 = {7102};
  v.Weapon3 = {7103};
  v.Weapon7 = {7107};
  v.Weapon8 = {7108};
  // Two slots are needed: slot 0 gets the statuses, while slot 1 stays without them for the calls
  // at the end.
  e.Build(kTarget, 2);
  Player& p = e.P();
  p.CurHp = 500;

  // Not bleeding, not frosted, HP above 30 percent, a physical hit: unchanged.
  EXPECT_FLOAT_EQ(e.Items().CheckTotalDamage(100, "물리", 0), 100);
  EXPECT_FLOAT_EQ(p.ItemAttackSpeed, 0);
  EXPECT_FALSE(p.Crit_Must);

  // Bleeding and frosted, a magic hit at low HP: heal, +50 %, x2, speed, crits.
  StatusEffects::Debuff_Bloody(e.Slot(0), 1);
  StatusEffects::Debuff_BecomeReduceAttack(e.Slot(0), 2, 0.1F);
  p.CurHp = 280;
  // 100 x 1.5 x 2 = 300. The heal of 15 brings HP from 280 to 295, still under the 300 that
  // RequiredHP 0.3 stands for, so the speed bonus holds whether HP is read before or after the
  // heal.
  EXPECT_FLOAT_EQ(e.Items().CheckTotalDamage(100, "마법", 0), 300);
  EXPECT_FLOAT_EQ(p.CurHp, 295);
  EXPECT_EQ(e.PlayerTexts(), std::vector<std::string>{"15"});
  EXPECT_FLOAT_EQ(p.ItemAttackSpeed, 40);
  EXPECT_TRUE(p.Crit_Must);

  // The forced critical stays until the next call looks at its own target.
  EXPECT_TRUE(p.Crit_Must);
  // Slot 1 has no frost, so this call takes the forced critical back. A caller has to use the flag
  // before it asks about another target.
  e.Items().CheckTotalDamage(100, "물리", 1);
  EXPECT_FALSE(p.Crit_Must);
  p.CurHp = 900;
  e.Items().CheckTotalDamage(100, "물리", 1);
  EXPECT_FLOAT_EQ(p.ItemAttackSpeed, 0) << "the speed follows the HP hit by hit";
}

TEST(BattleItems, MagicFollowUpsAndTheCalamityWeapon) {
  EffectsHarness e({Row(7201, "마법추가", {{"Hit", "100"}, {"DamagePercent", "0.1"}}, "MAttack"),
                    Row(7210, "이그니시아", {{"Hit", "100"}, {"DamagePercent", "0.5"}}, "이그니시아")});
  e.Visual().MagicAttackPlusID = {7201};
  e.Visual().Weapon10 = {7210};
  // S_Atk is set apart from Atk, which the fixture makes equal to it, so the result shows which of
  // the two the weapon scales with.
  e.P().S_Atk = 40;
  e.Build(kTarget);
  const float hp = e.Slot(0).Mon_curhp;
  e.Items().CheckPercentMagicItemSkill(300, 0);
  // The follow-up is a share of the damage passed in, 300 x 0.1 = 30. The weapon adds nothing yet,
  // because the target does not carry its fire.
  EXPECT_FLOAT_EQ(hp - e.Slot(0).Mon_curhp, 30);
  StatusEffects::Debuff_fired_Ignisia(e.Slot(0), 1);
  e.Items().CheckPercentMagicItemSkill(300, 0);
  // The second call repeats the 30 and adds the weapon's share of S_Atk, 40 x 0.5 = 20, for 80 in
  // all.
  EXPECT_FLOAT_EQ(hp - e.Slot(0).Mon_curhp, 30 + 30 + 20);
}

TEST(BattleItems, HitsAndBuffsOfTheEquipmentAfterEveryPlayerHit) {
  EffectsHarness e({Row(7301, "독", {{"Hit", "100"}, {"AttackCount", "2"}}),
                    Row(7302, "회복", {{"Hit", "100"}, {"HPperTurn", "1500"}, {"MPperTurn", "5"}}, "A_Buff"),
                    Row(7303, "치명추가", {{"Hit", "100"}, {"SkillDamage", "12"}}, "AttackCrit")});
  e.Visual().AttackSkillsID = {7301};
  e.Visual().AttackBuffSkillsID = {7302};
  e.Visual().AttackCritSkillsID = {7303};
  e.Build(kTarget);
  e.P().CurHp = 100;
  e.P().CurMp = 10;
  // This one call runs both the attack skills and the attack buffs; the critical list waits for
  // its own call below.
  e.Items().CheckPercentAttackItemSkills(0);
  EXPECT_FLOAT_EQ(e.Slot(0).Debuff_Count[0], 2);
  EXPECT_FLOAT_EQ(e.P().CurHp, 1000) << "healing stops at the maximum";
  EXPECT_FLOAT_EQ(e.P().CurMp, 15);
  // The text shows the full heal of 1,500, although only 900 was missing up to the maximum.
  EXPECT_EQ(e.PlayerTexts(), (std::vector<std::string>{"1,500", "5"}));
  const float hp = e.Slot(0).Mon_curhp;
  e.Items().CheckPercentAttackCritItemSkills(0);
  EXPECT_FLOAT_EQ(hp - e.Slot(0).Mon_curhp, 12);
}

TEST(BattleItems, AHealthShareThatIsNoWholeNumberStillEndsItsHitWithTheDeathCheck) {
  struct Case {
    const char* share;
    float lost;
  };
  for (const Case& c : {Case{"0.5", 1}, Case{"1", 1000}}) {
    SCOPED_TRACE(c.share);
    EffectsHarness e(
        {Row(7401, "공격받을때체력비례피해", {{"Hit", "100"}, {"DamagePercent", c.share}}, "Def")});
    e.Visual().DefenseID = {7401};
    // A real spawn instead of Build, because the end of the fight is checked below and needs one
    // that is running.
    e.Battle().SpawnMonster_Field();
    e.H().Step(1.4);
    Monsterslot& s = e.Slot(0);
    const float hp = s.Mon_curhp;
    e.Items().CheckHitItem(0);
    EXPECT_FLOAT_EQ(hp - s.Mon_curhp, c.lost);
    // The same hit on a nearly dead monster ends the fight.
    s.Mon_curhp = 1;
    // With 1 HP left either share is enough to kill, so the death and the end of the fight must
    // come out of this very call.
    e.Items().CheckHitItem(0);
    EXPECT_TRUE(s.isDeath);
    EXPECT_FALSE(e.Battle().BattleState);
  }
}

TEST(BattleItems, EverySpawnRebuildsTheBattleBonusesFromTheWeapons) {
  EffectsHarness e({Row(7105, "궁그닐", {{"PhysicDmg", "0.05"}}, "궁그닐"),
                    Row(7109, "H.O.P.E", {{"RequiredMP", "0.5"}}, "H.O.P.E"),
                    Row(7103, "대자연의 지팡이", {{"RequiredMP", "0.2"}}, "대자연의 지팡이"),
                    Row(7501, "적방어력감소퍼센트", {{"DamagePercent", "0.5"}}, "StatUp"),
                    Row(7502, "적방어력감소퍼센트", {{"DamagePercent", "0.2"}}, "StatUp"),
                    Row(7503, "스탯", {{"DamagePercent", "0.9"}}, "StatUp")});
  PlayerVisualManager& v = e.Visual();
  v.Weapon5 = {7105};
  v.Weapon9 = {7109};
  v.Weapon3 = {7103};
  v.StatsSkillID = {7501, 7502, 7503};
  SkillHolder& skills = e.G().Service<SkillHolder>();
  skills.Equip_Skills = {11, 0, 12, 0, 0, 13, 0, 0, 0};  // three empty cells of the six in use
  Player& p = e.P();
  // Leftovers that must read 0 after the spawn: the bonuses are rebuilt from nothing, not added to
  // the old values.
  p.ItemAttackSpeed = 30;  // left by the last fight
  p.ItemdmgUp_Physic = 1;
  e.Battle().SpawnMonster_Field();
  EXPECT_FLOAT_EQ(p.ItemAttackSpeed, 0);
  EXPECT_FLOAT_EQ(p.ItemdmgUp_Physic, 0);
  // 0.05 for each of the three empty cells in use gives 0.15. Counting the three zeros at the end
  // too would give 0.30.
  EXPECT_NEAR(p.ItemDotdmg, 0.15F, 1e-6);
  EXPECT_FLOAT_EQ(p.ItemHealthUp, 50);
  EXPECT_FLOAT_EQ(p.ItemReduceMana, 0.2F);
  // Armour 100 cut by half and by a fifth: the cuts multiply.
  Monsterslot& s = e.Slot(0);
  // The armour is set by hand and the effects are run again, so the cut is measured from a known
  // value.
  s.MonPV = 100;
  e.Items().CheckItemEffectOnce();
  // 100 x 0.5 x 0.8 = 40, where adding the cuts would leave 30. Row 7503 has another sub-type, so
  // its 0.9 must not count.
  EXPECT_FLOAT_EQ(s.MonPV, 40);
}

TEST(BattleItems, TheManaShieldTakesAHundredMpAboveFifty) {
  struct Case {
    float mp;
    float damage;
    float mpAfter;
    bool icon;
  };
  // The shield needs more than 50 MP but costs a flat 100, so 60 MP ends at -40. At exactly 50 it
  // does not act: the damage stays at 100 and no MP is taken. Otherwise the 0.4 cut leaves 60.
  for (const Case& c : {Case{60, 60, -40, true}, Case{50, 100, 50, false}, Case{200, 60, 100, true}}) {
    SCOPED_TRACE(c.mp);
    EffectsHarness e;
    BuffManager& buffs = BuffManager::Instance();
    buffs.Buff_Timer[0] = 5;
    buffs.Buff_Count[0] = 0.4F;
    e.P().CurMp = c.mp;
    EXPECT_FLOAT_EQ(e.Items().MonTotalAttack(100), c.damage);
    EXPECT_FLOAT_EQ(e.P().CurMp, c.mpAfter);
    EXPECT_EQ(buffs.Buffpanels[0]->ActiveSelf(), c.icon);
  }
  // Plenty of MP but no buff timer set: MP alone must neither cut the damage nor be spent.
  EffectsHarness down;
  down.P().CurMp = 500;
  EXPECT_FLOAT_EQ(down.Items().MonTotalAttack(100), 100) << "no shield up";
  EXPECT_FLOAT_EQ(down.P().CurMp, 500);
}

TEST(BattleItems, TheShieldCutsTheMonstersBlowInTheFight) {
  EffectsHarness e;
  e.H().StandOn(kBiterField);
  e.Battle().SpawnMonster_Field();
  e.H().Step(1.3);
  BuffManager& buffs = BuffManager::Instance();
  e.H().Step(0.1);  // the fight start clears the buffs; the first blow lands at once
  const float afterFirst = e.P().CurHp;
  EXPECT_FLOAT_EQ(1000 - afterFirst, 6);
  // The shield can only be set now, after the fight's start; set any earlier it would be cleared
  // again.
  buffs.Buff_Timer[0] = 1;
  buffs.Buff_Count[0] = 0.5F;
  e.P().CurMp = 100;
  e.H().Step(2.0);
  // Half of the usual 6. The two seconds cover one more blow, which also takes the whole 100 MP.
  EXPECT_FLOAT_EQ(afterFirst - e.P().CurHp, 3);
  EXPECT_FLOAT_EQ(e.P().CurMp, 0);
}

}  // namespace
}  // namespace game::testing
