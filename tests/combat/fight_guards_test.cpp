// Fights that must not start, must end, or must not reach the player once
// over: missing monster rows, payments for refused waves, blows after the
// end, the automatic switch, the attacking slot, the guild boss's HP text and
// spawns during a travel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/battle_item_hooks.h"
#include "modes/dungeon/dungeon_manager.h"
#include "combat/fight_links.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

constexpr int kMissing = 999999;  // no monster row holds it
constexpr int kEntryItem = 1005;  // map 2001 asks three of it

// After a refused or emptied fight nothing is left set: fighting, travel and
// equipping are free at once and stay free.
void ExpectNoFightLeft(CombatHarness& h) {
  // Checked before any time passes, so the caller's step has to have cleared both flags already,
  // without a cool-down.
  EXPECT_FALSE(h.Battle().CantBattle);
  EXPECT_FALSE(h.Battle().BattleState);
  // Longer than the start delay, cool-down and respawn wait together (1.4 + 2.4 + 3.0 = 6.8 s), so
  // a timer left running would show itself.
  h.Step(15);
  EXPECT_FALSE(h.Battle().CantBattle);
  EXPECT_FALSE(h.Battle().BattleState);
  // Leaves the player in town, so call this last in a test.
  h.Locate().GoAnotherMap(kTown);
  h.Step(1.5);
  EXPECT_EQ(h.P().NowLocate, kTown) << "travel is free";
}

TEST(FightGuards, ASpawnWithAMissingMonsterRowIsRefusedBeforeAnythingIsPaid) {
  struct Case {
    const char* content;
    int map;
    std::function<bool(NewBattleManager&)> spawn;
  };
  // The guild raid gets a valid HP text, so only the missing row can be the cause. The two raid
  // rows put the missing id first in the main place and then among the parts: one bad id of the
  // four refuses the whole wave.
  const Case cases[] = {
      {"summoned boss", 6001, [](NewBattleManager& b) { return b.SpawnMonster_SpawnBoss(kMissing); }},
      {"tower", 4001, [](NewBattleManager& b) { return b.SpawnMonster_DojunMon(kMissing); }},
      {"god boss", 7002, [](NewBattleManager& b) { return b.SpawnMonster_God(kMissing); }},
      {"guild raid", 9004, [](NewBattleManager& b) { return b.SpawnMonster_GuildRaidMon(kMissing, "5000"); }},
      {"raid", 7001, [](NewBattleManager& b) { return b.SpawnMonster_Raid(kMissing, kRaidHead, kRaidBody, kRaidWing); }},
      {"raid part", 7001, [](NewBattleManager& b) { return b.SpawnMonster_Raid(kRaidMain, kMissing, kRaidBody, kRaidWing); }},
      {"field", kField,
       [](NewBattleManager& b) {
         // Set inside the call, which comes after StandOn, so that showing the map does not put
         // its own monsters back.
         b.NowMapMonster = {kMissing};
         return b.SpawnMonster_Field();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    CombatHarness h;
    std::vector<int> spent;
    h.G().Service<FightLinks>().ConSumeCount = [&spent](int counter) { spent.push_back(counter); };
    h.StandOn(c.map);
    EXPECT_FALSE(c.spawn(h.Battle()));
    EXPECT_TRUE(spent.empty()) << "no daily count spent";
    EXPECT_EQ(h.T().Toast(), NewBattleManager::kNoMonsterToast);
    ExpectNoFightLeft(h);
  }
}

TEST(FightGuards, AFightWithNoLiveUsedSlotEndsAtOnce) {
  CombatHarness h;
  ASSERT_TRUE(h.Battle().SpawnMonster_Field());
  // Only the flag is set; no kill is played out, so the start itself has to notice that no one is
  // left.
  h.Slot(0).isDeath = true;  // gone before the start
  h.Step(NewBattleManager::kStartDelay + 0.05);
  ExpectNoFightLeft(h);
}

TEST(FightGuards, TheDungeonPaysOnlyForAWaveThatStarts) {
  struct Case {
    const char* wave;
    std::vector<int> mobs;
  };
  for (const Case& c : {Case{"missing rows", {kMissing, kMissing}}, Case{"no monsters", {}}}) {
    SCOPED_TRACE(c.wave);
    CombatHarness h;
    h.StandOn(2001);
    h.Bag().AddtoInventory_Lobby(kEntryItem, 3);
    h.Bag().AddtoInventory_Lobby(BattleManager::kPassTicket, 5);
    DungeonManager::Instance().Dungeon_Mob_Normal = c.mobs;

    h.Battle().DungeonStartButton();
    EXPECT_EQ(h.Bag().isCheckHaveItem_find(kEntryItem), 3) << "the entry is not taken";
    EXPECT_EQ(h.BM().dungeonclearCount, 0) << "the run is not counted";
    // A dungeon start that goes through turns automatic hunting on, so a refusal has to leave both
    // the flag and the switch off.
    EXPECT_FALSE(h.Battle().isAuto);
    EXPECT_FALSE(h.Battle().AutoToggle->IsOn());

    // The pass ticket is a second way into a dungeon round, with its own payment to hold back.
    h.BM().UsingPassTicket();
    EXPECT_EQ(h.Bag().isCheckHaveItem_find(BattleManager::kPassTicket), 5) << "no ticket for a refused round";
    ExpectNoFightLeft(h);
  }
}

TEST(FightGuards, AStartedDungeonWaveStillPaysItsEntry) {
  CombatHarness h;
  h.StandOn(2001);
  h.Bag().AddtoInventory_Lobby(kEntryItem, 3);
  h.Battle().DungeonStartButton();
  EXPECT_TRUE(h.Battle().CantBattle);
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(kEntryItem), 0);
  EXPECT_EQ(h.BM().dungeonclearCount, 1);
}

TEST(FightGuards, TheAutomaticSwitchAndTheFlagAlwaysAgree) {
  CombatHarness h;
  NewBattleManager& b = h.Battle();
  // One flag stands behind two switches, the field's and the infinity field's, so a change through
  // a switch or from code has to reach all three.
  const auto agree = [&b](const char* when) {
    EXPECT_EQ(b.AutoToggle->IsOn(), b.isAuto) << when;
    EXPECT_EQ(b.AutoToggle_Infi->IsOn(), b.isAuto) << when;
  };
  h.StandOn(2002);
  b.DungeonStartButton();
  EXPECT_TRUE(b.isAuto);
  agree("dungeon start");
  h.Step(20);
  agree("after the run");
  ASSERT_TRUE(h.T().Click("AutoToggle"));
  EXPECT_FALSE(b.isAuto);
  agree("switched off");
  ASSERT_TRUE(h.T().Click("AutoToggle"));
  agree("switched on");
  b.False_Auto();
  agree("cleared");
}

TEST(FightGuards, NoBlowLandsOnThePlayerOnceTheFightIsOver) {
  CombatHarness h;
  std::vector<int> skillsFired;
  h.G().Service<BattleItemHooks>().SkillAttacks = [&skillsFired](int id, bool, int) { skillsFired.push_back(id); };
  h.Battle().NowMapMonster = {kGiant};  // its first blow kills the player
  ASSERT_TRUE(h.Battle().SpawnMonster_Field());
  // Set after the spawn, on the built slot, and before the start delay runs out, so the first
  // attack has a skill to fire.
  h.Slot(0).Mon_Skills = {713};
  h.Step(NewBattleManager::kStartDelay + 0.05);
  ASSERT_FALSE(h.Battle().BattleState) << "the player died";
  EXPECT_TRUE(skillsFired.empty()) << "the monster's skills fired after the killing blow";
  EXPECT_FLOAT_EQ(h.P().CurHp, h.P().MaxHealth);

  // A late blow of any kind changes nothing.
  h.Battle().TakeDamage(4000, "공격", false, "0");
  h.Battle().PlayerDebuffCheck();
  EXPECT_FLOAT_EQ(h.P().CurHp, h.P().MaxHealth);
}

TEST(FightGuards, AMonstersSkillsActThroughTheSlotThatAttacked) {
  CombatHarness h;
  std::vector<int> targets;
  h.G().Service<BattleItemHooks>().SkillAttacks = [&targets](int, bool isPlayer, int target) {
    if (isPlayer) targets.push_back(target);
  };
  h.Battle().Bt_UpMonsterLevel();
  h.Battle().Bt_UpMonsterLevel();
  ASSERT_TRUE(h.Battle().SpawnMonster_Field());
  for (int i = 0; i < 3; ++i) {
    h.Slot(i).Mon_Skills = {713};
    // Raised so that a miss does not keep a skill from firing.
    h.Slot(i).MonHit = 1000;
  }
  h.Step(NewBattleManager::kStartDelay + 0.05);
  ASSERT_TRUE(h.Battle().BattleState);
  targets.clear();
  // Slot 2 goes before slot 1 and slot 0 is left out, so neither a fixed 0 nor a rising count
  // would give {2, 1}.
  for (int i : {2, 1}) h.Slot(i).Attack();
  EXPECT_EQ(targets, (std::vector<int>{2, 1}));
}

TEST(FightGuards, AGuildBossHpTextThatIsNoFiniteNumberOfAtLeastZeroIsRefused) {
  // Texts such as nan and inf are read as numbers by the standard conversions, so a successful
  // parse alone is not enough.
  for (const char* hp : {"-100", "nan", "inf", "-inf", "abc", ""}) {
    SCOPED_TRACE(hp);
    CombatHarness h;
    h.StandOn(9004);
    EXPECT_FALSE(h.Battle().SpawnMonster_GuildRaidMon(kGuildBoss, hp));
    ExpectNoFightLeft(h);
  }
  for (const char* hp : {"1", "5000"}) {
    CombatHarness h;
    h.StandOn(9004);
    EXPECT_TRUE(h.Battle().SpawnMonster_GuildRaidMon(kGuildBoss, hp)) << hp;
  }
}

TEST(FightGuards, AFieldSpawnDuringTheTravelTransitionIsRefused) {
  for (const char* hunt : {"Bt_Hunt", "Bt_InfiHunt"}) {
    SCOPED_TRACE(hunt);
    CombatHarness h;
    h.StandOn(std::string(hunt) == "Bt_Hunt" ? kField : 9002);
    // Loads the map's monsters, so that the refusal comes from the travel and not from an empty
    // list.
    h.Battle().GetMonster();
    h.Locate().GoAnotherMap(kTown);
    // Lands inside the transition, which is over by 0.7 + 0.8 = 1.5 s.
    h.Step(0.7);
    ASSERT_TRUE(h.T().Click(hunt));
    EXPECT_EQ(h.T().Toast(), "이동을 할 수 없습니다.");
    EXPECT_FALSE(h.Battle().CantBattle);
    h.Step(0.8);
    EXPECT_EQ(h.P().NowLocate, kTown);
    EXPECT_FALSE(h.Battle().CantBattle);
  }
}

}  // namespace
}  // namespace game::testing
