// The monster slot: each content's scaling, the hit rules on both sides, the
// attack timer and the guild raid's time limit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/tower/infinity_tower_system.h"
#include "shell/ui_manager.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

// Three levels above the player turn 350 HP into 350 x 1.3 = 455. Three levels below leave the HP
// alone and lower the defences: evasion 30 - 24 - 1 = 5, armour 40 - 32 = 8. The blow stays at 6
// throughout, so the level gap does not touch it.
TEST(MonsterSlot, FieldLevelScalingFollowsThePlayersLevel) {
  struct Case {
    const char* name;
    int jobRow;  // the player's level row
    int monster;
    float maxHp, dv, pv;
  };
  // kHighLevel: Lv 4, HP 100 (350), DV 30, PV 40; the player's Hit of 1
  // comes off the evasion after the floor.
  const std::vector<Case> cases = {
      {"three levels above: 1.3 times the HP", Player::kFirstJobRow, kHighLevel, 455, 29, 40},
      {"same level: unchanged", Player::kFirstJobRow + 3, kHighLevel, 350, 29, 40},
      {"three levels below: 24 evasion and 32 armour less", Player::kFirstJobRow + 3, kLowLevel, 350,
       30 - 24 - 1, 40 - 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    // Row and level are set together because the level belongs to the job row; the first row is
    // level 1.
    h.P().JobID = c.jobRow;
    h.P().Lv = c.jobRow - Player::kFirstJobRow + 1;
    h.Slot(0).InitMon_FieldMon(c.monster, "사냥");
    EXPECT_FLOAT_EQ(h.Slot(0).Mon_maxhp, c.maxHp);
    EXPECT_FLOAT_EQ(h.Slot(0).Mon_curhp, c.maxHp);
    EXPECT_FLOAT_EQ(h.Slot(0).MonDV, c.dv);
    EXPECT_FLOAT_EQ(h.Slot(0).MonPV, c.pv);
    EXPECT_FLOAT_EQ(h.Slot(0).MonDD, 6);
    EXPECT_EQ(h.Slot(0).MonsterName, c.monster == kHighLevel ? "<color=orange>높은 늑대</color>"
                                                             : "<color=orange>낮은 늑대</color>");
    EXPECT_TRUE(h.Slot(0).Shown());
    EXPECT_EQ(h.T().TextOf("Mon0_HpText"), c.maxHp == 455 ? "455 / 455" : "350 / 350");
  }
}

// The order matters: evasion is floored at 0 and then loses the player's Hit of 1, giving -1. With
// the floor applied last it would end at 0.
TEST(MonsterSlot, FarBelowThePlayerEvasionAndArmourStopAtZeroBeforeTheHit) {
  CombatHarness h;
  h.P().JobID = Player::kFirstJobRow + 19;
  h.P().Lv = 20;
  h.Slot(0).InitMon_FieldMon(kLowLevel, "사냥");
  EXPECT_FLOAT_EQ(h.Slot(0).MonDV, -1);  // floored at 0, then the player's Hit
  EXPECT_FLOAT_EQ(h.Slot(0).MonPV, 0);
}

TEST(MonsterSlot, TowerFloorTenMultipliesHpSixfoldAndDoublesAttackAndArmour) {
  CombatHarness h;
  // The floor has to be set before the slot is filled, since the scaling is worked out at that
  // point.
  InfinityTowerSystem::Instance().INFITOWERLEVEL = 10;
  h.Slot(0).InitMon_DojunTower(kTowerBoss, "도전의탑");
  const Monsterslot& s = h.Slot(0);
  // The row's 10 HP becomes 35 and then 210. Attack goes from 10 to 20, where a field monster with
  // the same cell hits for 6, and the row's DotResist of 0.9 comes out as 0.8.
  EXPECT_FLOAT_EQ(s.Mon_maxhp, 10 * 3.5F * 6);
  EXPECT_FLOAT_EQ(s.MonDD, 20);
  EXPECT_FLOAT_EQ(s.MonPV, 20);
  EXPECT_FLOAT_EQ(s.MonHit, 90 * 1.2F);
  EXPECT_FLOAT_EQ(s.MonDotResist, 0.8F);
  EXPECT_EQ(s.MonsterName, "층의 주인\n<color=orange>탑 수호자</color>");
}

// HP comes from body and main, attack from wing and body, evasion and armour from the body, hit
// and critical from the wing, the skill from the head, and speed and resistances from the main
// part. The fixture rows differ in these cells, so a swapped part shows.
TEST(MonsterSlot, TheRaidBossIsAssembledFromItsFourParts) {
  CombatHarness h;
  // The body is passed before the head here, while SpawnMonster_Raid is called with the head
  // first. All are plain ints, so the compiler does not notice a swap.
  h.Slot(0).InitMon_Raid(kRaidMain, "레이드", kRaidBody, kRaidHead, kRaidWing);
  const Monsterslot& s = h.Slot(0);
  EXPECT_FLOAT_EQ(s.Mon_maxhp, (200 + 100) * 1.5F);
  EXPECT_EQ(s.MonLv, 10 + 11 + 12 + 13);
  EXPECT_FLOAT_EQ(s.MonDD, 3 + 7);
  EXPECT_FLOAT_EQ(s.MonDV, 5) << "no floor and no hit subtraction";
  EXPECT_FLOAT_EQ(s.MonPV, 6 - 6 * (0 - 0.1F));
  EXPECT_FLOAT_EQ(s.MonHit, 95);
  EXPECT_FLOAT_EQ(s.MonCrit, 7);
  EXPECT_FLOAT_EQ(s.MonAttackSpeed, 3);
  EXPECT_FLOAT_EQ(s.MonAtkresist, 0.4F);
  EXPECT_EQ(s.Mon_Skills, std::vector<int>{777});
  EXPECT_EQ(s.MonsterName, "고대의\n용왕");
  EXPECT_EQ(s.MonsterAni->GetInteger("IsSpawnRaid"), 1);
}

TEST(MonsterSlot, AGuildRaidBossDiesTwentySecondsAfterItsSpawnAtTheNextRefresh) {
  CombatHarness h;
  h.StandOn(9004);
  // The text argument is the HP the boss has left; the maximum comes unscaled from its row.
  h.Battle().SpawnMonster_GuildRaidMon(kGuildBoss, "5000");
  Monsterslot& s = h.Slot(0);
  EXPECT_FLOAT_EQ(s.Mon_curhp, 5000);
  EXPECT_FLOAT_EQ(s.Mon_maxhp, 1000000);
  EXPECT_EQ(s.HpbarScale, Monsterslot::HpBarSize);
  h.Step(19.9);
  EXPECT_FALSE(s.isDeath);
  h.Step(0.1);
  EXPECT_FLOAT_EQ(s.Mon_curhp, 0);
  EXPECT_FALSE(s.isDeath) << "the limit only empties the HP";
  h.Step(2.0);  // the next player hit refreshes the bar
  EXPECT_TRUE(s.isDeath);
  ASSERT_FALSE(h.events.empty());
  const std::string booked = h.events.back();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // rest of the entry may vary.
  EXPECT_EQ(booked.rfind("TotalDmgToRaid ", 0), 0U) << booked;
  EXPECT_EQ(h.Battle().Type, "길드 레이드");
  h.Step(2.4);
  EXPECT_FALSE(h.Battle().CantBattle);
}

// HP runs 35, 34, 24, 4. The first hit of 50 is swallowed by armour and still takes 1, the
// physical 20 is halved to 10, and the plain 20 lands in full because MonAtkresist applies to the
// physical type alone.
TEST(MonsterSlot, EveryLandedHitDealsAtLeastOne) {
  CombatHarness h;
  h.Slot(0).InitMon_FieldMon(kDummy, "사냥");
  Monsterslot& s = h.Slot(0);
  s.MonPV = 2000;  // armour takes more than the whole hit
  h.texts.clear();
  s.TakeDamage(50, "공격", true, "0");
  EXPECT_FLOAT_EQ(s.Mon_curhp, 34);
  ASSERT_EQ(h.texts.size(), 1U);
  EXPECT_EQ(h.texts[0].text, "1");
  s.MonPV = 0;
  s.MonAtkresist = 0.5F;
  s.TakeDamage(20, "물리공격", true, "Skills/1");
  EXPECT_FLOAT_EQ(s.Mon_curhp, 24) << "physical resistance halves a physical hit";
  s.TakeDamage(20, "공격", true, "Skills/1");
  EXPECT_FLOAT_EQ(s.Mon_curhp, 4) << "a plain attack meets no resistance";
  EXPECT_EQ(s.Mon_DamageEffect->Sprite(), "Skills/1");
  EXPECT_EQ(h.T().TextOf("Mon0_HpText"), "4 / 35");
}

// The bar keeps its maximum's text between hits: a slot filled again with a
// bigger monster, or whose maximum changes in place, shows the new one.
TEST(MonsterSlot, TheHealthBarFollowsANewMaximum) {
  CombatHarness h;
  Monsterslot& s = h.Slot(0);
  s.InitMon_FieldMon(kDummy, "사냥");
  s.TakeDamage(10, "공격", false, "0");
  EXPECT_EQ(h.T().TextOf("Mon0_HpText"), "25 / 35");
  s.InitMon_FieldMon(kHighLevel, "사냥");
  EXPECT_EQ(h.T().TextOf("Mon0_HpText"), "455 / 455");
  // Writes the maximum directly, without filling the slot again, so the refresh itself has to
  // notice the change.
  s.Mon_maxhp = 1234;
  s.Mon_curhp = 450;
  s.HealthBarRefresh();
  EXPECT_EQ(h.T().TextOf("Mon0_HpText"), "450 / 1,234");
}

TEST(MonsterSlot, TheHideOptionsSilenceTextsAndEffectsButNotTheDamage) {
  CombatHarness h;
  UIManager::Instance().Optical_Bool = {true, true, true, true};
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  EXPECT_TRUE(h.texts.empty());
  EXPECT_FALSE(h.Slot(0).Mon_DamageEffect->ActiveSelf());
  EXPECT_TRUE(h.Battle().Player_DamageEffect_Ani->Triggers().empty());
  // One blow has landed on each side: 35 - 20 = 15 for the dummy and 1000 - 6 = 994 for the
  // player.
  EXPECT_FLOAT_EQ(h.Slot(0).Mon_curhp, 15);
  EXPECT_FLOAT_EQ(h.P().CurHp, 994);
}

// With a DD of 0 the attack timer is cancelled after its first landed roll, while the fight itself
// goes on.
TEST(MonsterSlot, AMonsterWithoutAttackStopsAfterItsFirstLandedRoll) {
  CombatHarness h;
  h.StandOn(kTreasureField);
  h.Stats().Atk = 1;  // the treasure slime survives a while
  h.ApplyStats();
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  EXPECT_TRUE(h.Battle().BattleState);
  EXPECT_FALSE(h.Slot(0).IsInvoking(Monsterslot::kAttack));
  EXPECT_FLOAT_EQ(h.P().CurHp, h.P().MaxHealth);
}

// Unlike a monster without attack, a stunned one must keep its timer running, or it could not
// strike again once the stun ends.
TEST(MonsterSlot, AStunnedMonsterKeepsItsTimerButDoesNotAttack) {
  CombatHarness h;
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  const float hp = h.P().CurHp;
  h.Slot(0).state = 1;
  h.Slot(0).Debuff_Timer[8] = 100;  // the status tick keeps the stun on
  h.Stats().Atk = 0;                // the fight goes on
  h.ApplyStats();
  // Two seconds is the dummy's attack interval, so a blow would have fallen in this step without
  // the stun.
  h.Step(2.0);
  EXPECT_FLOAT_EQ(h.P().CurHp, hp);
  EXPECT_TRUE(h.Slot(0).IsInvoking(Monsterslot::kAttack));
}

// A normal blow is 6 x 0.996 - 2 = 3.976, leaving 996.024. The critical doubles the result after
// defence, so the total is three times 3.976, or 11.928, leaving 988.072.
TEST(MonsterSlot, MonsterBlowsFollowDefenceAndDoubleOnCriticals) {
  CombatHarness h;
  h.Stats().Def = 8;  // 6 x (1 - 0.004) - 2
  h.Stats().Atk = 0;  // the dummy outlives the test
  h.ApplyStats();
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  EXPECT_NEAR(h.P().CurHp, 1000 - (6 * (1 - 0.004F) - 2), 1e-3);
  h.Slot(0).MonCrit = 100;
  h.Step(2.0);
  EXPECT_NEAR(h.P().CurHp, 1000 - 3 * (6 * (1 - 0.004F) - 2), 1e-3);
}

}  // namespace
}  // namespace game::testing
