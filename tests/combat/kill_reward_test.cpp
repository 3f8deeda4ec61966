// What a kill pays: experience, the drop rolls into the bag (saved), the
// drop toasts, the event drops, the quest and guild hooks and the raid's end.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "combat/drop_roll.h"
#include "combat/fight_links.h"
#include "platform/engine/random.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/localization_terms.h"
#include "social/guild_skill_bonus.h"
#include "tests/combat/combat_harness.h"
#include "tests/combat/fixture_tables.h"

namespace game::testing {
namespace {

// Builds the expected name with the same function the toasts' text is compared against, so the
// colour markup is not spelled out in the tests. The items checked here use colour index 0.
std::string White(const char* name) {
  return Inventory::ChangeItemNameColor(name, 0);
}

// Follows one kill of the treasure monster through everything it pays. Drop group 9002 has rates
// of 0 or a million and one possible count per row, so the result does not depend on the random
// seed.
TEST(KillReward, AKillPaysExperienceWithALevelUpGoldAndItemsIntoTheSavedBag) {
  CombatHarness h;
  h.StandOn(kTreasureField);
  ASSERT_EQ(h.P().JobID, Player::kFirstJobRow);
  h.Battle().SpawnMonster_Field();
  // By 1.4 s after a field spawn the first blow has landed, and it is enough to kill this monster.
  h.Step(1.4);
  // 60 experience doubled is 120 against the 100 of level 1.
  EXPECT_EQ(h.P().JobID, Player::kFirstJobRow + 1);
  EXPECT_EQ(h.P().Lv, 2);
  EXPECT_EQ(h.P().EXP, core::Decimal(20));
  EXPECT_EQ(h.P().Money, core::Decimal(50));
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(1004), 2);
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(30000), 1);
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(13101), 0) << "a rate of 0 never drops";
  EXPECT_NE(EncryptedPlayerPrefs::GetString("testerInven").find("1004,"), std::string::npos);
  EXPECT_NE(EncryptedPlayerPrefs::GetString("testerInven").find("30000,"), std::string::npos);
  // The order is part of the check: the kill is reported first, then the drops in table row order,
  // and the guild quest last. Gold goes through the gather hook like an item, though it is added
  // to Money.
  EXPECT_EQ(h.events, (std::vector<std::string>{"Quest_KillCheck 900003 1", "Quest_GatherCheck 10001 50",
                                                "Quest_GatherCheck 1004 2", "Quest_GatherCheck 30000 1",
                                                "CountGuildQuest 사냥"}));
  const ToastRing& ring = h.Battle().ItemEarnPanel;
  EXPECT_EQ(ring.At(0).text->GetText(), White("골드") + " X 50");
  EXPECT_EQ(ring.At(1).text->GetText(), White("가죽") + " X 2");
  EXPECT_EQ(ring.At(2).text->GetText(), White("낡은 검"));
  EXPECT_EQ(ring.At(1).icon->Sprite(), "Item/1004");
  EXPECT_EQ(h.BM().DungeonTotalRewardID, (std::vector<int>{10001, 1004, 30000}))
      << "the tally runs in fields too";
}

// At the last level the experience is refused with a toast, and that refusal must not cut the
// drops short.
TEST(KillReward, AKillAtTheLastLevelStillPaysItsDrops) {
  CombatHarness h;
  h.G().Service<LocalizationTerms>().Set("SystemMassage/경험치획득불가", "경험치를 얻을 수 없습니다");
  h.StandOn(kTreasureField);
  // The spawn's stat refresh reads the level from the job row.
  const int lastRow = Player::kFirstJobRow + Player::kMaxLevel - 1;
  h.P().JobID = lastRow;
  h.P().Lv = Player::kMaxLevel;
  h.Battle().SpawnMonster_Field();
  h.Step(1.4);
  EXPECT_EQ(h.P().JobID, lastRow);
  EXPECT_EQ(h.T().Toast(), "경험치를 얻을 수 없습니다");
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(1004), 2);
}

// The two bonuses are added before they are applied: 300,000 x (1 + 0.5 + 0.1) is 480,000.
// Multiplying them one after the other would give 495,000 and a different total over the 60 rolls.
TEST(KillReward, DropChancesAreOutOfAMillionRaisedByHotTimeAndTheGuildSkill) {
  CombatHarness h;
  h.G().Service<FightLinks>().HotTimeDrop = [] { return 0.5F; };
  h.G().Service<GuildSkillBonus>().GetSkillstat = [](int slot) { return slot == 3 ? 0.1F : 0.0F; };
  engine::Random& rng = h.G().Service<engine::Random>();
  int expected = 0;
  for (int i = 0; i < 60; ++i) {
    // Copies the generator before the real call, so the replay sees the same numbers. It stays in
    // step only by drawing in the same order: the chance first, then a count, and that only on
    // success. A change in the number or order of draws breaks the comparison.
    engine::Random replay = rng;
    // Group 9001: one leather row of 300,000; 1.6 times that.
    if (480000 > replay.Range(0, kDropChanceScale)) expected += replay.Range(1, 3);
    h.Battle().GiveDropToInvenTory_Lobby(9001);
  }
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(1004), expected);
  EXPECT_GT(expected, 0);

  // Checks the edges. Draws stay below the scale, so a full rate cannot miss, and a rate of 0 is
  // never above a draw. Count bounds exclude the maximum, except that equal bounds give that
  // number.
  engine::Random probe(7);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(RollDrop(probe, kDropChanceScale));
    ASSERT_FALSE(RollDrop(probe, 0.0 * 1.6));
    ASSERT_EQ(RollCount(probe, 1, 2), 1);
    ASSERT_EQ(RollCount(probe, 4, 4), 4);
  }
}

TEST(KillReward, AnUnknownDropGroupPaysNothingAndSavesNothing) {
  CombatHarness h;
  // The marker shows whether a save took place, because saving would overwrite it.
  EncryptedPlayerPrefs::SetString("testerInven", "marker");
  h.Battle().GiveDropToInvenTory_Lobby(424242);
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("testerInven"), "marker");
  EXPECT_EQ(h.Bag().GetInvenCount(), 0);
}

// The event row for item 13101 covers levels 50 to 60 up to the first second of 2030. The expiry
// moment itself still counts, as does level 50. The row's rate is a full million, so a missing
// drop can only come from a filter and not from luck.
TEST(KillReward, EventDropsFollowTypeLevelAndExpiryAndAlwaysSave) {
  struct Case {
    const char* name;
    const char* reference;
    const char* type;
    int level;
    bool drops;
  };
  const std::vector<Case> cases = {
      {"expiry equal to the reference time", "01/01/2030 00:00:00", "사냥", 55, true},
      {"expired a second ago", "01/01/2030 00:00:01", "사냥", 55, false},
      {"level above the range", "01/01/2029 00:00:00", "사냥", 61, false},
      {"level at the lower bound", "01/01/2029 00:00:00", "사냥", 50, true},
      {"another content", "01/01/2029 00:00:00", "레이드", 55, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatHarness h;
    h.P().eventDateTime = *core::DateTime::Parse(c.reference);
    EncryptedPlayerPrefs::SetString("testerInven", "marker");
    h.Battle().GiveDropToInvenTory_Event(c.type, kDummy, c.level);
    EXPECT_EQ(h.Bag().isCheckHaveItem_find(13101) > 0, c.drops);
    EXPECT_NE(EncryptedPlayerPrefs::GetString("testerInven"), "marker") << "saved also when nothing dropped";
    EXPECT_TRUE(h.BM().DungeonTotalRewardID.empty()) << "event drops join the tally only in dungeons";
  }
}

// Seven toasts at time 0 fill six panels and reuse the first. Another at 3.0 s lands in panel 1;
// at 5.5 s the untouched panels are hidden, while panel 1 has to stay until its own later hide,
// checked at 8.5 s.
TEST(KillReward, TheSeventhToastReusesTheFirstPanelAndOldHidesSpareNewToasts) {
  CombatHarness h;
  for (int i = 0; i < 7; ++i) h.Battle().ShowItemPanel(1004, i + 1);
  const ToastRing& ring = h.Battle().ItemEarnPanel;
  EXPECT_EQ(h.Battle().nowOpenPaneled(), 1);
  EXPECT_EQ(ring.At(0).text->GetText(), White("가죽") + " X 7");
  EXPECT_EQ(ring.At(1).text->GetText(), White("가죽") + " X 2");
  EXPECT_EQ(ring.DisplayOrder().back(), 0) << "the newest toast is drawn last";
  EXPECT_EQ(ring.At(0).animator->Triggers(), (std::vector<std::string>{"IsDrop", "IsDrop"}));
  h.Step(3.0);
  h.Battle().ShowItemPanel(1004, 1);  // panel 1 again, 3 s after its first toast
  h.Step(2.5);
  EXPECT_FALSE(ring.At(2).panel->ActiveSelf()) << "5.5 s after its toast";
  EXPECT_TRUE(ring.At(1).panel->ActiveSelf()) << "the first toast's hide spares the newer one";
  EXPECT_EQ(ring.At(1).text->GetText(), White("가죽"));
  h.Step(3.0);
  EXPECT_FALSE(ring.At(1).panel->ActiveSelf());
}

TEST(KillReward, ARaidKillFinishesTheRaidOnceWithARealClearTime) {
  CombatHarness h;
  h.G().Service<LocalizationTerms>().Set("SystemMassage/토벌완료", "토벌 완료!");
  std::vector<int> used;
  h.G().Service<FightLinks>().ConSumeCount = [&used](int slot) { used.push_back(slot); };
  h.Stats().Atk = 10000;
  h.ApplyStats();
  h.StandOn(7001);
  // Automatic repeat is switched on so that the last check means something: the raid must stay
  // ended in spite of it.
  h.Battle().AutoToggle->SetIsOn(true);
  h.Battle().SpawnMonster_Raid(kRaidMain, kRaidHead, kRaidBody, kRaidWing);
  EXPECT_TRUE(h.T().IsActive("RaidInfoPanel")) << "the boss fills the raid's info";
  EXPECT_EQ(used, std::vector<int>{0});
  const core::DateTime start = h.Battle().RaidStartTime;
  // The server clock moves 12 s while the fight's timers run for only 10 s. The clear time comes
  // out as 12, so it is taken from the server clock.
  h.T().ServerClock().Advance(std::chrono::seconds(12));
  h.Step(9.9);
  EXPECT_FALSE(h.Battle().BattleState) << "a raid starts 10 s after its spawn";
  h.Step(0.1);
  EXPECT_TRUE(h.Slot(0).isDeath);
  EXPECT_EQ(h.T().Toast(), "토벌 완료!");
  EXPECT_EQ((h.Battle().RaidEndTime - start).TotalSeconds(), 12.0);
  EXPECT_FALSE(h.T().IsActive("RaidInfoPanel")) << "the raid's panels closed";
  EXPECT_EQ(h.events.back(), "CountGuildQuest 레이드");
  // Group 9003 always drops, with a count from 1 up to but not including 2.
  EXPECT_EQ(h.Bag().isCheckHaveItem_find(1001), 1);
  h.Step(2.4);
  EXPECT_FALSE(h.Battle().CantBattle) << "a raid never repeats automatically";
}

// The tower boss's row has no experience and no drop group. The empty event list shows in addition
// that neither the kill quest nor the guild quest was told.
TEST(KillReward, TowerKillsPayNothing) {
  CombatHarness h;
  h.Battle().SpawnMonster_DojunMon(kTowerBoss);
  h.Stats().Atk = 10000;
  h.ApplyStats();
  h.Step(1.4);
  EXPECT_TRUE(h.Slot(0).isDeath);
  EXPECT_TRUE(h.events.empty());
  EXPECT_EQ(h.P().EXP, core::Decimal(0));
}

}  // namespace
}  // namespace game::testing
