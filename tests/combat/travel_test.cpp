// Travel between maps: its refusals, the transition, the save, and the
// screen each map type sets up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "modes/dungeon/dungeon_manager.h"
#include "modes/tower/infinity_tower_system.h"
#include "combat/fight_links.h"
#include "combat/map_system.h"
#include "combat/mode_hooks.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

// Each refusal is followed by 1.4 s, the time a granted journey takes to arrive, so a move that
// started despite the toast would show in NowLocate.
TEST(Travel, IsRefusedWhileAFightIsSetUpRunningOrCoolingDown) {
  CombatHarness h;
  h.Battle().SpawnMonster_Field();
  struct Moment {
    const char* name;
    double after;  // seconds since the spawn
  };
  double at = 0;
  for (const Moment& m : std::vector<Moment>{{"set up", 0.5}, {"running", 2.0}, {"cooling down", 5.0}}) {
    SCOPED_TRACE(m.name);
    // Steps the difference, since the clock has already moved on: the moments fall at 0.5, 2.0 and
    // 5.0 s after the spawn. They must lie at least 1.4 s apart or this step would be negative.
    h.Step(m.after - at);
    at = m.after;
    h.Locate().GoAnotherMap(kTown);
    EXPECT_EQ(h.T().Toast(), "이동을 할 수 없습니다.");
    h.Step(1.4);
    // The wait above counts towards the same clock; without this line the later moments would come
    // 1.4 s late each time.
    at += 1.4;
    EXPECT_EQ(h.P().NowLocate, kField);
  }
  h.Step(0.5);  // 6.9 s: released at 5.8 s
  h.Locate().GoAnotherMap(kTown);
  EXPECT_EQ(h.T().Toast(), "로컬 자동 저장중...");
  EXPECT_EQ(h.P().NowLocate, kField) << "the save holds the map being left";
  h.Step(1.4);
  EXPECT_EQ(h.P().NowLocate, kTown);
  EXPECT_EQ(h.T().TextOf("LocateText"), "마을");
}

// Each case sets a single flag on a fresh harness, so every one of the four must block travel by
// itself. The dungeon fight answers with its own toast.
TEST(Travel, GatheringFlagsAndTheOlderDungeonLoopRefuseTravelWithTheirToasts) {
  struct Case {
    const char* name;
    void (*set)(BattleManager&);
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"gathering", [](BattleManager& b) { b.isFight = true; }, "이동을 할 수 없습니다."},
      {"automatic gathering", [](BattleManager& b) { b.Autobattle = true; }, "이동을 할 수 없습니다."},
      {"gathering after-time", [](BattleManager& b) { b.isPressFight = true; }, "이동을 할 수 없습니다."},
      {"dungeon fight", [](BattleManager& b) { b.isdungeonFight = true; },
       "던전 진행중에는 이동을 할 수 없습니다."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    c.set(h.BM());
    h.Locate().GoAnotherMap(kTown);
    EXPECT_EQ(h.T().Toast(), c.toast);
    // Longer than the 1.4 s of a transition, so a journey that had started would have ended by
    // now.
    h.Step(2);
    EXPECT_EQ(h.P().NowLocate, kField);
  }
}

// The limit is inclusive: level 119 is turned away from a map that asks for 120, and level 120
// gets in.
TEST(Travel, TheLevelLimitLetsTheExactLevelThrough) {
  CombatHarness h;
  h.P().Lv = 119;
  h.Locate().GoAnotherMap(kHighField);
  EXPECT_EQ(h.T().Toast(), "레벨 제한 : 120이상");
  h.Step(2);
  EXPECT_EQ(h.P().NowLocate, kField);
  h.P().Lv = 120;
  h.Locate().GoAnotherMap(kHighField);
  h.Step(1.4);
  EXPECT_EQ(h.P().NowLocate, kHighField);
}

TEST(Travel, ASecondRequestDuringTheTransitionIsRefused) {
  CombatHarness h;
  h.Locate().GoAnotherMap(kTown);
  // Half of the 1.4 s transition, so the second request meets a journey that is under way but has
  // not arrived.
  h.Step(0.7);
  h.Locate().GoAnotherMap(kGiantField);
  EXPECT_EQ(h.T().Toast(), "이동을 할 수 없습니다.");
  h.Step(0.7);
  EXPECT_EQ(h.P().NowLocate, kTown);
  // Enough time for another whole transition: the refused request was dropped, not queued behind
  // the first.
  h.Step(3);
  EXPECT_EQ(h.P().NowLocate, kTown);
  h.Locate().GoAnotherMap(kGiantField);
  h.Step(1.4);
  EXPECT_EQ(h.P().NowLocate, kGiantField) << "travel is free again after the arrival";
}

// Map type and button bar are separate numbers: map 1020 has background 2 but shares bar 1 with
// map 1001. The rows check both, and that each side effect of an arrival belongs to its own bar.
TEST(Travel, EachMapTypeShowsItsButtonBar) {
  struct Case {
    int map;
    int type;  // the map type: its background picture
    int bar;   // -1: none
    bool questPanel;
    const char* button;  // a content start on the bar, "" none
  };
  const std::vector<Case> cases = {
      {1000, 0, 0, false, ""},
      {1001, 1, 1, true, "Bt_Hunt"},
      {1020, 2, 1, true, "Bt_Hunt"},
      {1030, 3, 3, true, ""},
      {2002, 4, 4, true, "Bt_DungeonStart"},
      {3001, 5, 5, true, ""},
      {6001, 6, 6, true, ""},
      {7001, 7, 7, true, "Bt_StartRaid"},
      {4001, 8, 8, true, ""},
      {9002, 9, 9, true, "Bt_InfiHunt"},
      {5001, 11, 11, true, ""},
      {9004, 12, 12, true, ""},
      {7002, 13, 13, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    CombatHarness h;
    // Every hook writes its name here, so the list shows which hooks ran and in what order.
    std::vector<std::string> calls;
    FightLinks& links = h.G().Service<FightLinks>();
    links.CloseContinueQuestPanel = [&calls] { calls.push_back("CloseContinueQuestPanel"); };
    links.TotemRefreshImage = [&calls] { calls.push_back("TotemRefreshImage"); };
    links.ButtonTab_Close = [&calls] { calls.push_back("ButtonTab_Close"); };
    links.ChangeBackground = [&calls] { calls.push_back("ChangeBackground"); };
    ModeHooks& modes = h.G().Service<ModeHooks>();
    modes.RefreshGuildinfov2 = [&calls] {
      calls.push_back("RefreshGuildinfov2");
      return true;
    };
    modes.RefreshRaidMonSter = [&calls] { calls.push_back("RefreshRaidMonSter"); };
    h.StandOn(kTreasureField);
    // The tower reads its floor (none without a server) on its own map only.
    InfinityTowerSystem::Instance().INFITOWERLEVEL = -1;
    // Emptied first, so that any text found after the journey was written by the arrival.
    h.G().FindWidget<engine::Text>("GodCountText")->SetText("");
    h.Locate().GoAnotherMap(c.map);
    h.Step(1.4);
    ASSERT_EQ(h.P().NowLocate, c.map);
    // Goes through every bar, not just the expected one, so a bar left over from another map fails
    // too.
    for (int t = 0; t < LocateManager::kMapTypes; ++t) {
      EXPECT_EQ(h.T().IsActive("MapButtons" + std::to_string(t)), t == c.bar) << "bar " << t;
    }
    EXPECT_EQ(h.T().IsActive("Con_QuestPanel"), c.questPanel);
    const auto* background = h.G().FindWidget<engine::Image>("MapBackground");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->Sprite(), "Map/" + std::to_string(c.type));
    if (*c.button != 0) {
      EXPECT_TRUE(h.T().IsActive(c.button));
    }
    // The order matters at both ends: the open tab closes before any other recorded hook, and the
    // background changes after all of them.
    EXPECT_EQ(calls.front(), "ButtonTab_Close");
    EXPECT_EQ(calls.back(), "ChangeBackground");
    // Tells whether a hook ran at least once, not how often.
    auto called = [&calls](const char* what) {
      return std::find(calls.begin(), calls.end(), what) != calls.end();
    };
    // Comparing with the bar number checks both directions: the call must happen on its own map
    // type and must be absent on all the others.
    EXPECT_EQ(called("CloseContinueQuestPanel"), c.bar == 0);
    EXPECT_EQ(called("TotemRefreshImage"), c.bar == 5);
    EXPECT_EQ(InfinityTowerSystem::Instance().INFITOWERLEVEL != -1, c.bar == 8);
    EXPECT_EQ(called("RefreshRaidMonSter"), c.bar == 12);
    EXPECT_EQ(!h.T().TextOf("GodCountText").value_or("").empty(), c.bar == 13);
  }
}

TEST(Travel, DungeonMapsPrepareTheDungeonAndEmptyTheTallyOthersHideTheRoundLabel) {
  CombatHarness h;
  DungeonManager& dungeon = DungeonManager::Instance();
  // A tally entry and a visible round label are set up first, so that the journeys have something
  // to clear and to hide.
  h.BM().SaveEarnDungeonItem(1004, 1);
  h.BM().RefreshAndShowFloor();
  h.Locate().GoAnotherMap(2002);
  h.Step(1.4);
  EXPECT_EQ(dungeon.DungeonMaxRound, 10) << "the dungeon's rows read";
  EXPECT_EQ(dungeon.Dungeon_Mob_Normal, std::vector<int>{kDummy});
  EXPECT_TRUE(h.BM().DungeonTotalRewardID.empty());
  EXPECT_TRUE(h.Locate().isDungeon());
  EXPECT_TRUE(h.T().IsActive("NowFloorPanel"));
  // Filled again inside the dungeon. The size of 1 at the end shows that leaving for a field keeps
  // the tally; entering a dungeon is what empties it.
  h.BM().SaveEarnDungeonItem(1004, 1);
  h.Locate().GoAnotherMap(kField);
  // Set to 0 after the request but before the arrival; reading dungeon rows on arrival would
  // overwrite it.
  dungeon.DungeonMaxRound = 0;
  h.Step(1.4);
  EXPECT_EQ(dungeon.DungeonMaxRound, 0) << "a field is no dungeon to read";
  EXPECT_FALSE(h.Locate().isDungeon());
  EXPECT_FALSE(h.T().IsActive("NowFloorPanel"));
  EXPECT_EQ(h.BM().DungeonTotalRewardID.size(), 1U);
}

TEST(Travel, TheNewMapsMonstersAreTheOnesThatSpawn) {
  CombatHarness h;
  EXPECT_EQ(h.Battle().NowMapMonster, std::vector<int>{kDummy});
  h.Locate().GoAnotherMap(kTown);
  h.Step(1.4);
  EXPECT_TRUE(h.Battle().NowMapMonster.empty());
  h.Battle().SpawnMonster_Field();
  // The journey below depends on this too: a battle left locked here would refuse travel.
  EXPECT_FALSE(h.Battle().CantBattle) << "a map without monsters starts no field fight";
  h.Locate().GoAnotherMap(kGiantField);
  h.Step(1.4);
  EXPECT_EQ(h.Battle().NowMapMonster, std::vector<int>{kGiant});
}

// Follows the clicks of a player: open the map, pick a region, pick a map. The region click swaps
// the first page for that region's list of maps.
TEST(Travel, TheWorldMapOpensOnItsRegionsAndItsButtonsTravel) {
  CombatHarness h;
  ASSERT_TRUE(h.T().Click("Bt_OpenMap"));
  EXPECT_TRUE(h.T().IsActive("FirstMap"));
  EXPECT_FALSE(h.T().IsActive("SecondMap"));
  EXPECT_FALSE(h.T().IsActive("Goback_Button"));
  ASSERT_TRUE(h.T().Click("Region_0"));
  EXPECT_FALSE(h.T().IsActive("FirstMap"));
  EXPECT_TRUE(h.T().IsActive("MapType0"));
  EXPECT_FALSE(h.T().IsActive("MapType1"));
  ASSERT_TRUE(h.T().Click("Map_1010"));
  EXPECT_FALSE(h.T().IsActive("MapPanel")) << "the panel closes as travel starts";
  h.Step(1.4);
  EXPECT_EQ(h.P().NowLocate, kGiantField);
  // Just one trigger in the whole sequence: neither the region click nor the start of travel fires
  // another.
  EXPECT_EQ(h.Locate().MapAni->Triggers(), std::vector<std::string>{"Open"});
}

}  // namespace
}  // namespace game::testing
