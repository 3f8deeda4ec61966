// Dungeon runs on the fight bench's dungeon (map 2001: the dummy as normal,
// elite and boss; 10 rounds, an elite every 3rd, 3 per wave, checkpoint 5,
// 10 guild experience a clear), on the stepped game clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/fight_links.h"
#include "modes/dungeon/dungeon_manager.h"
#include "social/guild_exp.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

// Follows a dungeon run from the start button to its clear, death or refusal.
// SpawnInvokeDungeonMob() builds a wave from three monster lists according to the round; killing
// it advances the round, and the next wave follows on the game clock. The bench makes a wave die
// the moment its fight starts, so stepping the clock by fixed amounts lands on a known round. The
// first round takes 1.4 seconds and each further one 3.2: 2 until the wave appears and 1.2 until
// it fights.
constexpr int kDungeon = 2001;
constexpr int kEntryItem = 1005;  // the dungeon asks three of it
constexpr int kNormal = 1;
constexpr int kElite = 2;
constexpr int kBoss = 3;

// A bench on the dungeon whose every blow kills the whole wave at once, so a
// wave dies exactly when its fight starts.
struct DungeonBench {
  DungeonBench() {
    h.Stats().Atk = 1e6F;
    h.ApplyStats();
    h.G().Service<FightLinks>().SpecMode = [] { return 1; };  // every basic attack hits all
    h.StandOn(kDungeon);
    // Ten starts' worth of the entry item, at three a start.
    h.Bag().AddtoInventory_Lobby(kEntryItem, 30);
  }
  DungeonManager& D() { return DungeonManager::Instance(); }
  CombatHarness h;
};

TEST(DungeonRun, WavesByRound) {
  struct Case {
    const char* name;
    int maxRound, term, spawn, round;
    std::vector<int> wave;
  };
  // The first place goes to the boss on the last round, or to an elite when the round is a
  // multiple of the term; normals fill the rest. With a term of 3 that is rounds 3, 6 and 9. A
  // term of 0 turns elites off and must not be used as a divisor.
  const std::vector<Case> cases = {
      {"plain round", 10, 3, 3, 1, {kNormal, kNormal, kNormal}},
      {"elite round 3", 10, 3, 3, 3, {kElite, kNormal, kNormal}},
      {"elite round 6", 10, 3, 3, 6, {kElite, kNormal, kNormal}},
      {"elite round 9", 10, 3, 3, 9, {kElite, kNormal, kNormal}},
      {"round 8", 10, 3, 3, 8, {kNormal, kNormal, kNormal}},
      {"boss on the last round", 10, 3, 3, 10, {kBoss, kNormal, kNormal}},
      {"one per wave: the boss alone", 10, 3, 1, 10, {kBoss}},
      {"one per wave: the elite alone", 10, 3, 1, 3, {kElite}},
      {"term 0: never an elite", 10, 0, 3, 3, {kNormal, kNormal, kNormal}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    DungeonManager& d = DungeonManager::Instance();
    d.Dungeon_Mob_Normal = {kNormal};
    d.Dungeon_Mob_Elite = {kElite};
    // Two bosses are listed but a wave takes the first one, so 4 must not appear in any expected
    // wave.
    d.Dungeon_Mob_Boss = {kBoss, 4};
    d.DungeonMaxRound = c.maxRound;
    d.DungeonMiddleBossTerm = c.term;
    d.MaxMonSpawn = c.spawn;
    d.DungeonCurRound = c.round;
    ASSERT_TRUE(d.SpawnInvokeDungeonMob());
    EXPECT_EQ(d.NowSpawnDungeonMob, c.wave);
  }
}

TEST(DungeonRun, TheDrawsComeFromTheListAndRepeat) {
  CombatHarness h(77);
  DungeonManager& d = DungeonManager::Instance();
  d.Dungeon_Mob_Normal = {11, 12, 13};
  d.DungeonMaxRound = 10;
  d.MaxMonSpawn = 3;
  std::vector<int> seen;
  // Twenty waves of three give 60 draws from three ids, enough for each to turn up with this seed.
  for (int i = 0; i < 20; ++i) {
    ASSERT_TRUE(d.SpawnInvokeDungeonMob());
    seen.insert(seen.end(), d.NowSpawnDungeonMob.begin(), d.NowSpawnDungeonMob.end());
  }
  for (int id : {11, 12, 13}) EXPECT_NE(std::count(seen.begin(), seen.end(), id), 0) << id;
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](int id) { return id < 11 || id > 13; }), 0);
}

TEST(DungeonRun, AWaveWithoutTheMonstersItNeedsIsRefusedAndLeavesNoFight) {
  struct Case {
    const char* name;
    int round;
    bool normals, elites, bosses;
  };
  // A missing kind is not replaced by another: round 3 without elites is refused even though
  // normals are there.
  const std::vector<Case> cases = {
      {"no rows for the map", 1, false, false, false},
      {"no elite where one is due", 3, true, false, true},
      {"no boss on the last round", 10, true, true, false},
      {"no normals to fill the wave", 1, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DungeonBench b;
    DungeonManager& d = b.D();
    // The lists are emptied after the bench has entered the dungeon, because entering fills them.
    if (!c.normals) d.Dungeon_Mob_Normal.clear();
    if (!c.elites) d.Dungeon_Mob_Elite.clear();
    if (!c.bosses) d.Dungeon_Mob_Boss.clear();
    d.DungeonCurRound = c.round;
    b.h.Battle().DungeonStartButton();
    EXPECT_FALSE(b.h.Battle().CantBattle);
    EXPECT_TRUE(d.NowSpawnDungeonMob.empty());
    // The wave has to be built before the entry is charged and the run counted, or a refusal would
    // cost items.
    EXPECT_EQ(b.h.Bag().isCheckHaveItem_find(kEntryItem), 30) << "no entry paid";
    EXPECT_EQ(b.h.BM().dungeonclearCount, 0);
  }
}

TEST(DungeonRun, ARefusedNextRoundReleasesTheFight) {
  DungeonBench b;
  b.D().Dungeon_Mob_Elite.clear();  // round 3 cannot be built
  b.h.Battle().DungeonStartButton();
  b.h.Step(20);
  // The kill in round 2 already moved the round to 3, so it stays there although its wave never
  // came. Twenty seconds are far more than the 6.6 this takes.
  EXPECT_EQ(b.D().DungeonCurRound, 3);
  EXPECT_FALSE(b.h.Battle().CantBattle) << "the run stops; the player may fight again";
  EXPECT_FALSE(b.h.Battle().BattleState);
}

TEST(DungeonRun, RoundsFollowTwoSecondsAfterTheKillAndStartOnePointTwoLater) {
  DungeonBench b;
  NewBattleManager& battle = b.h.Battle();
  battle.DungeonStartButton();
  EXPECT_EQ(b.h.T().TextOf("NowFloorText"), "1/10 Stage");
  b.h.Step(1.4);  // the first wave starts and dies at once
  EXPECT_FALSE(battle.BattleState);
  EXPECT_EQ(b.D().DungeonCurRound, 2);
  b.h.Step(1.9);
  EXPECT_TRUE(b.h.Slot(0).isDeath) << "no wave before 2 s";
  b.h.Step(0.1);
  EXPECT_FALSE(b.h.Slot(0).isDeath) << "the next wave 2 s after the kill";
  EXPECT_EQ(b.h.T().TextOf("NowFloorText"), "2/10 Stage");
  // The player stays locked between rounds, so no second run can be started during the pause.
  EXPECT_TRUE(battle.CantBattle);
  b.h.Step(1.1);
  // BattleState is false both before a fight and after one that ended in a single blow. The round
  // number below is what shows that the second fight took place.
  EXPECT_FALSE(battle.BattleState);
  b.h.Step(0.1);
  EXPECT_EQ(b.D().DungeonCurRound, 3) << "started 3.2 s after the kill and cleared";
  EXPECT_EQ(b.h.Bag().isCheckHaveItem_find(kEntryItem), 27) << "the next rounds cost nothing";
}

TEST(DungeonRun, TheLastRoundClearsPaysAndReleasesAfterTheCoolDown) {
  DungeonBench b;
  NewBattleManager& battle = b.h.Battle();
  battle.DungeonStartButton();
  // 1.4 + 8 * 3.2 = 27 seconds for nine waves, which leaves the boss round next.
  b.h.Step(1.4 + 8 * 3.2);  // rounds 1 to 9
  EXPECT_EQ(b.D().DungeonCurRound, 10);
  b.h.Step(3.2);
  // The clear sets the round back to 1, ready for a new run, while the player is still locked for
  // the cool-down.
  EXPECT_EQ(b.D().DungeonCurRound, 1);
  EXPECT_EQ(b.h.T().ToastSub(), "던전을 클리어 하셨습니다.");
  EXPECT_EQ(b.h.T().TextOf("NowFloorText"), "1/10 Stage");
  EXPECT_TRUE(b.h.T().IsActive("DungeonTotalRewardPanel")) << "the clear item's reward panel";
  EXPECT_EQ(b.h.Bag().isCheckHaveItem_find(1001), 3);
  b.h.Step(2.3);
  EXPECT_TRUE(battle.CantBattle);
  b.h.Step(0.1);
  EXPECT_FALSE(battle.CantBattle) << "released 2.4 s after the clear";
  // Longer than the gap between rounds, so a wave still scheduled by mistake would show.
  b.h.Step(10);
  EXPECT_FALSE(battle.CantBattle) << "no round follows a clear";
}

TEST(DungeonRun, DeathFallsBackToTheCheckpoint) {
  struct Case {
    int round;
    int after;
  };
  // With the checkpoint at 5, a death in rounds 1 to 4 goes back to 1 and one from 5 on goes back
  // to 5. Reaching round 5 is enough; it need not be cleared.
  for (const Case c : {Case{4, 1}, Case{5, 5}, Case{8, 5}, Case{1, 1}}) {
    SCOPED_TRACE(c.round);
    DungeonBench b;
    b.h.Battle().DungeonStartButton();
    EXPECT_TRUE(b.h.Battle().isAuto);
    b.D().DungeonCurRound = c.round;
    b.D().DeathRound();
    EXPECT_EQ(b.D().DungeonCurRound, c.after);
    EXPECT_FALSE(b.h.Battle().isAuto);
    EXPECT_EQ(b.h.T().TextOf("NowFloorText"), std::to_string(c.after) + "/10 Stage");
  }
}

TEST(DungeonRun, APlayerKilledInARunStartsAgainAtTheCheckpointRound) {
  DungeonBench b;
  b.h.Battle().DungeonStartButton();
  // 1.4 + 4 * 3.2 = 14.2 seconds: five waves are dead and the sixth has not appeared yet, so the
  // stats can still be changed before its fight.
  b.h.Step(1.4 + 4 * 3.2);  // in round 6
  ASSERT_EQ(b.D().DungeonCurRound, 6);
  b.h.Stats().Atk = 1;
  b.h.Stats().MaxHealth = 5;  // one dummy's blow is the end
  b.h.Step(3.2);
  EXPECT_TRUE(b.h.T().Toast() == "사망하였습니다.");
  EXPECT_EQ(b.D().DungeonCurRound, 5);
  b.h.Step(2.4);
  EXPECT_FALSE(b.h.Battle().CantBattle);
  b.h.Battle().DungeonStartButton();
  EXPECT_EQ(b.D().NowSpawnDungeonMob.size(), 3U);
  // Two starts have been paid, 30 - 2 * 3 = 24, even though the second one continues from round 5.
  EXPECT_EQ(b.h.Bag().isCheckHaveItem_find(kEntryItem), 24) << "a new start pays its entry again";
}

TEST(DungeonRun, EveryFifthClearPaysTheFiveClearsGuildExperienceAtOnce) {
  DungeonBench b;
  std::vector<int> paid;
  // Records each payment instead of sending it, so both the number of payments and their amounts
  // can be checked.
  b.h.G().Service<GuildExp>().EarnGuildExp = [&paid](int amount) { paid.push_back(amount); };
  for (int clear = 1; clear <= 6; ++clear) {
    // Jumps to the last round, so that one wave makes a whole clear.
    b.D().DungeonCurRound = 10;
    b.h.BM().dungeonclearCount = 0;  // no picture check between the clears
    b.h.Battle().DungeonStartButton();
    // 1.4 seconds for the boss wave and 2.4 for the cool-down; without the second part the next
    // start would be blocked.
    b.h.Step(1.4 + 2.4);
    ASSERT_FALSE(b.h.Battle().CantBattle) << "clear " << clear;
    EXPECT_EQ(paid.size(), clear >= 5 ? 1U : 0U) << "clear " << clear;
  }
  // One payment for five clears at 10 each.
  EXPECT_EQ(paid, std::vector<int>{50});
  EXPECT_EQ(std::count(b.h.events.begin(), b.h.events.end(), "CountGuildQuest 던전"), 1);
  // The fifth clear emptied both counters, so what is left belongs to the sixth: one clear and its
  // 10 points.
  EXPECT_EQ(b.D().cleardungeon, 1);
  EXPECT_EQ(b.D().points, 10);
}

}  // namespace
}  // namespace game::testing
