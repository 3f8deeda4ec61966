// The shared battle manager: the dungeon entry cost and pass ticket, the
// reward tally and its display, the clear reward and the battery overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/dungeon/dungeon_manager.h"
#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "shell/encrypted_player_prefs.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

TEST(DungeonTally, StackableItemsShareOneEntryAndOthersTakeOneEach) {
  CombatHarness h;
  BattleManager& bm = h.BM();
  bm.SaveEarnDungeonItem(1004, 2);
  bm.SaveEarnDungeonItem(30000, 1);
  bm.SaveEarnDungeonItem(1004, 1);
  bm.SaveEarnDungeonItem(30000, 1);
  bm.SaveEarnDungeonItem(1004, 4);
  // The two lists run in parallel, one index per entry, and keep the order of first arrival. Item
  // 1004 gathers 2 + 1 + 4 = 7 in its first entry, while each 30000 takes an entry of its own.
  EXPECT_EQ(bm.DungeonTotalRewardID, (std::vector<int>{1004, 30000, 30000}));
  EXPECT_EQ(bm.DungeonTotalRewardHowmany, (std::vector<int>{7, 1, 1}));
}

TEST(DungeonTally, TheRewardPanelFillsElevenSlotsThenSummarisesTheRest) {
  struct Case {
    int entries;
    int shown;            // slots filled one by one
    std::string summary;  // slot 11, "" when unused
  };
  // Slot 11 is kept for the rest, so it stays empty up to 11 entries. With 20 entries, 11 are
  // shown singly and the last slot reads +9.
  for (const Case& c :
       std::vector<Case>{{0, 0, ""}, {3, 3, ""}, {11, 11, ""}, {12, 11, "+1"}, {20, 11, "+9"}}) {
    SCOPED_TRACE(c.entries);
    CombatHarness h;
    BattleManager& bm = h.BM();
    for (int i = 0; i < c.entries; ++i) bm.SaveEarnDungeonItem(30000, 1);
    bm.ShowDungeonReward();
    EXPECT_EQ(bm.DungeonTotalRewardPanel->ActiveSelf(), c.entries > 0);
    // With nothing earned the panel never opens, so there are no slots to look at.
    if (c.entries == 0) continue;
    h.Step(0.3);
    EXPECT_TRUE(bm.DungeonTotalpanel_Script[0].Slot->ActiveSelf()) << "one slot per 0.3 s";
    EXPECT_FALSE(bm.DungeonTotalpanel_Script[1].Slot->ActiveSelf());
    // With the step above this makes thirteen intervals of 0.3 s, enough for eleven slots and the
    // summary.
    h.Step(0.3 * 12);
    int filled = 0;
    for (int k = 0; k < 11; ++k)
      filled += bm.DungeonTotalpanel_Script[static_cast<std::size_t>(k)].Slot->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(filled, c.shown);
    const auto& last = bm.DungeonTotalpanel_Script[11];
    EXPECT_EQ(last.Slot->ActiveSelf(), !c.summary.empty());
    if (!c.summary.empty()) {
      EXPECT_EQ(last.ItemHowmany->GetText(), c.summary);
    }
    EXPECT_EQ(bm.DungeonTotalpanel_Script[0].ItemHowmany->GetText(), "1");
    EXPECT_TRUE(bm.DungeonTotalRewardID.empty()) << "the display empties the tally";
    EXPECT_TRUE(bm.DungeonTotalRewardPanel->ActiveSelf());
    h.T().Click("Bt_CloseDungeonReward");
    EXPECT_FALSE(bm.DungeonTotalRewardPanel->ActiveSelf());
  }
}

TEST(DungeonTally, BatterySavingSilencesTheGameAndShowsWhatWasEarnedMeanwhile) {
  CombatHarness h;
  BattleManager& bm = h.BM();
  bm.SaveEarnDungeonItem(1004, 9);
  bm.SaveBattery();
  EXPECT_TRUE(bm.SavePanel->ActiveSelf());
  // Entering battery saving empties the tally, so the 9 items earned before it do not turn up in
  // the display on leaving.
  EXPECT_TRUE(bm.DungeonTotalRewardID.empty());
  EXPECT_FALSE(h.G().Service<engine::Audio>().ListenerEnabled());
  bm.FinishSaveBattery();
  EXPECT_FALSE(bm.DungeonTotalRewardPanel->ActiveSelf()) << "an empty tally opens no panel";
  EXPECT_TRUE(h.G().Service<engine::Audio>().ListenerEnabled());
  // The second round earns something while saving is on, and this time leaving it opens the panel.
  bm.SaveBattery();
  bm.SaveEarnDungeonItem(1004, 2);
  bm.FinishSaveBattery();
  EXPECT_TRUE(bm.DungeonTotalRewardPanel->ActiveSelf());
}

TEST(EntryCost, TheDungeonStartPaysOneCellOfEntryItemsOrIsRefused) {
  struct Case {
    const char* name;
    std::vector<int> cells;  // counts of item 1005, one bag cell each
    bool pays;
  };
  // The entry costs three of item 1005, and a single cell has to hold them all: two cells of 2
  // make 4 in total and are still refused.
  const std::vector<Case> cases = {
      {"one cell of 3", {3}, true},
      {"two cells of 2 are not added", {2, 2}, false},
      {"nothing held", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    h.StandOn(2001);
    for (int count : c.cells) {
      // Each pass makes a new bag cell and gives it its count, so {2, 2} ends up as two separate
      // cells.
      h.Bag().AddtoInven(1005);
      h.Bag().AddtoInvenStack(count);
    }
    h.Battle().SpawnMonster_Dungeon();
    // CantBattle goes up when a start is accepted, before the fight itself begins; a refused start
    // leaves it down.
    EXPECT_EQ(h.Battle().CantBattle, c.pays);
    EXPECT_EQ(h.BM().dungeonclearCount, c.pays ? 1 : 0);
    if (c.pays) {
      EXPECT_EQ(h.Bag().isCheckHaveItem_find(1005), 0);
      EXPECT_TRUE(h.Battle().isAuto);
      EXPECT_EQ(h.Battle().Type, "던전");
      EXPECT_EQ(h.Slot(0).Montype, "던전");
    } else {
      EXPECT_EQ(h.T().Toast(), "입장 재료 부족\n던전 열쇠3개");
    }
  }
}

TEST(EntryCost, FreeMapsAndTheCheckWithoutRemovalAlwaysPass) {
  CombatHarness h;
  h.StandOn(2002);
  EXPECT_TRUE(h.BM().CheckTicket(true));
  h.StandOn(2001);
  // The same map refuses an empty bag at the dungeon start. With false the check passes although
  // no key is held.
  EXPECT_TRUE(h.BM().CheckTicket(false));
}

TEST(EntryCost, ThePassTicketDoesNothingWhileAFightIsOnOrCooling) {
  CombatHarness h;
  h.StandOn(2001);
  h.Bag().AddtoInventory_Lobby(BattleManager::kPassTicket, 5);
  // This spawn starts nothing on the dungeon map and leaves CantBattle down, so the ticket below
  // is used from a state with no fight on and none pending.
  h.Battle().SpawnMonster_Field();  // the dungeon map has no field monsters
  EXPECT_FALSE(h.Battle().CantBattle);
  h.BM().UsingPassTicket();
  // The first use takes one of the five tickets and sets the next round going.
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(BattleManager::kPassTicket), 4);
  EXPECT_TRUE(h.Battle().CantBattle);
  h.Step(1.1);
  EXPECT_FALSE(h.Battle().BattleState);
  h.Step(0.1);
  EXPECT_TRUE(h.Battle().BattleState) << "the next round starts 1.2 s after";
  // Now a fight is on, so a second use must change nothing: the count stays at 4.
  h.BM().UsingPassTicket();
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(BattleManager::kPassTicket), 4);
}

TEST(ClearReward, PaysExperienceTheClearItemAndGuildExperience) {
  CombatHarness h;
  h.T().Device();
  // DungeonID picks the dungeon whose clear reward is paid.
  h.BM().DungeonID = 1;
  h.BM().EarnTotalReward_Dungeon();
  EXPECT_EQ(h.T().Toast(), "던전을 클리어 하셨습니다!\n경험치 5획득\n" +
                               Inventory::ChangeItemNameColor("강화석", 1) + " 획득");
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(1001), 3);
  EXPECT_EQ(h.events, std::vector<std::string>{"EarnGuildexp 10"});
  EXPECT_EQ(h.P().EXP, core::Decimal(10));
  // An empty tally opens no panel, so an open one shows that the reward was tallied before the
  // display.
  EXPECT_TRUE(h.BM().DungeonTotalRewardPanel->ActiveSelf());
}

TEST(ClearReward, ABadCellReadsAsNothingAndTheRewardRunsToItsEnd) {
  CombatHarness h;
  h.BM().DungeonID = 2;  // ClearItemID "x"
  // A marker in place of the saved bag. If the reward runs as far as saving, the marker is
  // overwritten, which the last check relies on.
  EncryptedPlayerPrefs::SetString("testerInven", "marker");
  h.BM().EarnTotalReward_Dungeon();
  ASSERT_TRUE(h.T().Toast().has_value());
  // rfind from position 0 with a result of 0 is a prefix test; what follows the experience line is
  // left open.
  EXPECT_EQ(h.T().Toast()->rfind("던전을 클리어 하셨습니다!\n경험치 5획득", 0), 0U);
  EXPECT_EQ(h.events, std::vector<std::string>{"EarnGuildexp 7"}) << "the steps after the bad cell still ran";
  EXPECT_NE(EncryptedPlayerPrefs::GetString("testerInven"), "marker");
}

TEST(RoundLabel, ShowsTheDungeonsRoundAndMaximum) {
  CombatHarness h;
  DungeonManager& dungeon = DungeonManager::Instance();
  // The label takes its numbers straight from the dungeon manager, so no run has to be started.
  dungeon.DungeonCurRound = 3;
  dungeon.DungeonMaxRound = 10;
  h.BM().RefreshAndShowFloor();
  EXPECT_EQ(h.T().TextOf("NowFloorText"), "3/10 Stage");
  EXPECT_TRUE(h.T().IsActive("NowFloorPanel"));
  h.BM().ClosePanel();
  EXPECT_FALSE(h.T().IsActive("NowFloorPanel"));
}

}  // namespace
}  // namespace game::testing
