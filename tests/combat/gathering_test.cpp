// Gathering on its timers: the button, the reachable targets, strokes at the
// gathering term, drops into the bag and saved, the automatic repeat and its
// pauses, the out-of-strokes end, the drop toasts, and travel refused while
// a gathering runs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/gathering.h"
#include "combat/locate_manager.h"
#include "player/player_gears.h"
#include "shell/encrypted_player_prefs.h"
#include "tests/combat/effects_harness.h"

namespace game::testing {
namespace {

// Sets up a player who is ready to gather. Tests move the clock with Step and read the results
// from the BattleGathering singleton and the harness.
class Gathering {
 public:
  // With the defaults a 100 HP target takes four strokes of 30, half a second apart. Gather_Term
  // and the power are written straight into the player, so a test that wants other values must set
  // them before it presses the button.
  explicit Gathering(float power = 30, int map = kWoods) {
    e.H().StandOn(map);
    PlayerGears::Instance().AddGear(PlayerGears::kGatheringTool, kPickaxe);
    Player& p = e.P();
    p.GatherAtk = power;
    p.Gather_Term = 0.5F;
    p.AutoBattleCount = 3;
    p.eventDateTime = *core::DateTime::FromParts(2026, 6, 1);  // the event reference time
  }
  BattleGathering& G() { return BattleGathering::Instance(); }
  BattleManager& BM() { return e.H().BM(); }
  void Step(double s) { e.H().Step(s); }
  // The same button switches automatic gathering on and off, so a second press is the off switch.
  bool Press() { return e.H().T().Click("Bt_AutoGather"); }

  EffectsHarness e;
};

// Strokes fall at 1.5, 2.0, 2.5 and 3.0 s and leave 70, 40, 10 and 0 HP. The checks sit just
// before and just after a due time, so a timer that is slightly early or late fails.
TEST(Gathering, StrokesFinishTheTargetPayItsDropsAndTheNextFollowsWhileAutomatic) {
  Gathering g;
  ASSERT_TRUE(g.Press());
  EXPECT_TRUE(g.BM().Autobattle);
  EXPECT_EQ(g.G().GatherButtonText->GetText(), "취소");
  EXPECT_TRUE(g.BM().isFight);
  EXPECT_EQ(g.G().NowMon, kTree) << "below 50 power only the map's first target";
  EXPECT_EQ(g.G().MonsterName, "<color=orange>나무</color>");
  EXPECT_EQ(g.G().Mon_HealthBarText->GetText(), "100 / 100");

  // 100 HP at 30 a stroke: the fourth stroke, at 1.5 s + 3 terms, finishes it.
  g.Step(1.5);
  EXPECT_FLOAT_EQ(g.G().Mon_curhp, 70);
  EXPECT_EQ(g.G().MonsterAni->GetInteger("IsSpawn"), 1);
  g.Step(1.49);
  EXPECT_FLOAT_EQ(g.G().Mon_curhp, 10);
  EXPECT_TRUE(g.BM().isFight);
  // Moves the clock from 2.99 to 3.01 s, across the fourth stroke.
  g.Step(0.02);
  EXPECT_FALSE(g.BM().isFight);
  EXPECT_FLOAT_EQ(g.G().Mon_curhp, 0);
  EXPECT_EQ(g.G().Mon_HealthBarText->GetText(), "0 / 100");
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 1);
  EXPECT_NE(EncryptedPlayerPrefs::GetString("testerInven").find("1004,"), std::string::npos)
      << "the bag is saved";
  EXPECT_EQ(g.BM().DungeonTotalRewardID, std::vector<int>{kLeather})
      << "gathering drops always go into the tally";
  EXPECT_EQ(g.e.H().events, std::vector<std::string>{"Quest_GatherCheck 1004 1"})
      << "the tree's level is outside the live event row";
  EXPECT_EQ(g.G().ItemEarnPanel.At(0).text->GetText(), Inventory::ChangeItemNameColor("가죽", 0));
  EXPECT_EQ(g.G().Mon_DamageEffect->Sprite(), "Effect/Chop");
  EXPECT_FALSE(g.G().IsInvoking(BattleGathering::kStroke));

  // Travel waits for the gathering and its pauses.
  g.e.H().Locate().GoAnotherMap(kTargetField);
  EXPECT_EQ(g.e.H().T().Toast(), "이동을 할 수 없습니다.");
  // The refused move is dropped and not queued: two seconds later the player still stands in the
  // woods.
  g.Step(2.0);
  EXPECT_EQ(g.e.P().NowLocate, kWoods);

  // 1 s to hide the target, the automatic pause of 3 s, then the next one.
  g.Step(1.98);
  // The clock is at 6.99 s; the next target is due at 3.0 + 1 + 3 = 7.0 s.
  EXPECT_FALSE(g.G().MonsterObject->ActiveSelf());
  EXPECT_TRUE(g.BM().isPressFight);
  EXPECT_FALSE(g.BM().isFight);
  g.Step(0.02);
  EXPECT_TRUE(g.BM().isFight);
  EXPECT_TRUE(g.G().MonsterObject->ActiveSelf());
  EXPECT_FLOAT_EQ(g.G().Mon_curhp, 100);
}

TEST(Gathering, SwitchingOffLetsTheRunningGatheringPayAndNoNewOneCome) {
  Gathering g;
  g.Press();
  g.Step(2.0);
  g.Press();  // off while the target is being struck
  EXPECT_FALSE(g.BM().Autobattle);
  EXPECT_EQ(g.G().GatherButtonText->GetText(), "자동 채집");
  g.Step(1.0);
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 1);
  g.Step(3.9);  // 1 s to hide, 3 s of after-time
  EXPECT_TRUE(g.BM().isPressFight);
  g.Step(0.2);
  EXPECT_FALSE(g.BM().isPressFight);
  // Ten seconds would hold another whole gathering, so the unchanged leather count below shows
  // that none ran unseen.
  g.Step(10);
  EXPECT_FALSE(g.BM().isFight) << "no new gathering";
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 1);
  g.e.H().Locate().GoAnotherMap(kTargetField);
  g.Step(2.0);
  EXPECT_EQ(g.e.P().NowLocate, kTargetField) << "travel goes once the flags are down";
}

// The target falls at 3.0 s and the press comes at 5.0 s, inside the pause that ends at 7.0 s. The
// second gathering then runs its four strokes from 8.5 to 10.0 s, which gives the second leather,
// and the switch takes effect only after that.
TEST(Gathering, SwitchingOffDuringThePauseStillStartsThatNextGatheringButNotTheOneAfter) {
  Gathering g;
  g.Press();
  g.Step(3.0);  // finished at 3.0 s
  g.Step(2.0);  // inside the automatic pause
  ASSERT_FALSE(g.BM().isFight);
  g.Press();
  g.Step(2.1);
  EXPECT_TRUE(g.BM().isFight) << "the pause had already decided";
  g.Step(3.0);
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 2);
  g.Step(20);
  EXPECT_FALSE(g.BM().isFight);
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 2);
}

// The tiers include their lower bound: 49.9 still reaches the tree alone, 50 adds the stone.
TEST(Gathering, ThePowerTierDecidesWhichTargetsCanBeChosen) {
  struct Case {
    float power;
    int map;
    std::set<int> reachable;
  };
  const std::vector<Case> cases = {
      {5, kWoods, {kTree}},
      {49.9F, kWoods, {kTree}},
      {50, kWoods, {kTree, kStone}},
      {300, kWoods, {kTree, kStone, kOre}},
      {250, kQuarry, {920001, 920002, 920003, 920004, 920005}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    Gathering g(c.power, c.map);
    std::set<int> seen;
    // The choice is random, so it is sampled. If five targets are equally likely, 80 draws miss
    // one of them with a chance of about 5 x 0.8^80, below one in a million.
    for (int i = 0; i < 80; ++i) {
      g.G().StartingGather_button();
      seen.insert(g.G().NowMon);
      // No clock time passes in this loop, so the pending timers and both flags are cleared by
      // hand to make the next round start from idle.
      g.G().CancelInvoke();
      g.BM().isFight = false;
      g.BM().isPressFight = false;
    }
    EXPECT_EQ(seen, c.reachable);
  }
}

// A missing tool and a map without targets end differently: the first shows a toast and leaves
// automatic gathering off, the second is silent and leaves it on.
TEST(Gathering, WithoutAToolOrTargetsNothingStarts) {
  {
    Gathering g;
    PlayerGears::Instance().ResetGearIndex(PlayerGears::kGatheringTool);
    g.Press();
    EXPECT_EQ(g.e.H().T().Toast(), "장착된 채집 장비가 없습니다.");
    EXPECT_FALSE(g.BM().Autobattle);
    EXPECT_FALSE(g.BM().isFight);
    g.BM().isPressFight = true;  // left by a gathering that just ended
    g.Step(3.1);
    EXPECT_FALSE(g.BM().isPressFight);
  }
  {
    Gathering g(30, kBareWoods);
    g.Press();
    EXPECT_FALSE(g.BM().isFight);
    EXPECT_TRUE(g.BM().Autobattle) << "stays on until pressed again";
    EXPECT_FALSE(g.e.H().T().Toast().has_value());
  }
}

// Stroke n falls at 1.5 + (n - 1) x 0.5 s, so the 200th is at 101.0 s and the 201st at 101.5 s.
// The target never loses HP here; the stroke count alone ends the gathering and switches the
// repeat off.
TEST(Gathering, WithoutPowerTheStrokesRunOutWithNoDropsAndAutomaticGatheringEnds) {
  Gathering g(0);
  g.Press();
  g.Step(1.5 + 199 * 0.5 + 0.01);  // 200 strokes
  EXPECT_TRUE(g.BM().isFight);
  EXPECT_FLOAT_EQ(g.G().Mon_curhp, 100);
  g.Step(0.5);  // the 201st
  EXPECT_FALSE(g.BM().isFight);
  EXPECT_FALSE(g.BM().Autobattle);
  EXPECT_EQ(g.G().GatherButtonText->GetText(), "자동 채집");
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 0);
  g.Step(10);
  EXPECT_FALSE(g.BM().isFight);
}

// Finishing the target and running out of strokes fall on the same stroke, at 101.5 s. The finish
// has to be handled as a win first, or the leather would be lost.
TEST(Gathering, TheLastStrokeThatFinishesTheTargetPaysAndThenEndsTheRepeat) {
  Gathering g(1);
  g.Press();
  g.G().Mon_curhp = 201;  // the 201st stroke finishes it
  g.Step(1.5 + 200 * 0.5 + 0.01);
  EXPECT_FALSE(g.BM().isFight);
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kLeather), 1);
  EXPECT_FALSE(g.BM().Autobattle);
  g.Step(10);
  EXPECT_FALSE(g.BM().isFight);
}

TEST(Gathering, EventDropsFollowTheTargetsLevelAndTheExpiryAndCountsShowOnTheToasts) {
  Gathering g(60);
  // Names the target directly, which bypasses the random choice between tree and stone that a
  // power of 60 allows.
  g.G().GatherSetting(kStone);  // Lv 3: inside the event row's 3..5
  g.Step(1.5 + 0.5 + 0.01);
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(kGem), 3);
  EXPECT_EQ(g.e.H().Bag().isCheckHaveItem_find(1001), 2)
      << "the live event row; the expired one pays nothing";
  // The regular drop takes the first panel, ahead of the event drop. A count is appended here,
  // while a single item shows its name alone.
  EXPECT_EQ(g.G().ItemEarnPanel.At(0).text->GetText(), Inventory::ChangeItemNameColor("보석", 3) + " X 3");
  EXPECT_EQ(g.G().Mon_NameText->GetText(), "고대의\n<color=orange>바위</color>");
}

// The ring has six panels, so the seventh toast overwrites index 0 and nowOpenPaneled moves on to
// 1. Index 1 still holds the second toast.
TEST(Gathering, SevenDropToastsWrapToTheFirstPanel) {
  Gathering g;
  for (int i = 0; i < 7; ++i) g.G().ShowItemPanel(kLeather, i + 1);
  const ToastRing& ring = g.G().ItemEarnPanel;
  EXPECT_EQ(ring.nowOpenPaneled, 1);
  EXPECT_EQ(ring.At(0).text->GetText(), Inventory::ChangeItemNameColor("가죽", 0) + " X 7");
  EXPECT_EQ(ring.At(1).text->GetText(), Inventory::ChangeItemNameColor("가죽", 0) + " X 2");
  EXPECT_EQ(ring.DisplayOrder().back(), 0);
}

// A term of 0 is raised to 0.05 s, so strokes fall at 1.50, 1.55 and 1.60 s and take 10 HP each.
// The extra millisecond keeps the third stroke clear of rounding.
TEST(Gathering, AZeroGatheringTermStillSpacesTheStrokes) {
  Gathering g(10);
  g.e.P().Gather_Term = 0;
  g.Press();
  g.Step(1.5 + 2 * 0.05 + 0.001);
  EXPECT_FLOAT_EQ(g.G().Mon_curhp, 70) << "three strokes at the shortest term";
}

}  // namespace
}  // namespace game::testing
