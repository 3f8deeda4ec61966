// Changing what the character is: the job panel with learned jobs, the race
// change with its item, and the PVE spec presets with their bonuses, modes
// and restoration after a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_state_holder.h"
#include "player/change_job_manager.h"
#include "player/changing_job.h"
#include "player/player_gears.h"
#include "player/spec_bonus.h"
#include "tests/player/skill_scenario_fixture.h"

namespace game {
namespace {

using testing::SkillScenarioTest;

constexpr int kWarrior = 3000;  // first row of 전사; level 1 is row 3000
constexpr int kMage = 5000;

// Drives the job change through the panel's own widgets, so a test fails if a button, a slot name
// or the open order changes.
class JobTest : public SkillScenarioTest {
 protected:
  ChangeJobManager& Jobs() { return ChangeJobManager::Instance(); }
  // The four clicks have to run in this order: open, choose, ask, confirm. An ASSERT in a helper
  // ends the helper and not the calling test, so a missed click is reported while the caller goes
  // on to its own expectations.
  void ChooseAndConfirm(int job) {
    ASSERT_TRUE(T().Click("Button_OpenjobPanel"));
    ASSERT_TRUE(T().Click("ClassJobSlot" + std::to_string(job)));
    ASSERT_TRUE(T().Click("ShowChangeClassPanel"));
    ASSERT_TRUE(T().Click("Button_PressYes"));
  }
};

TEST_F(JobTest, ALearnedJobChangesAtTheSameLevelForItsPriceAndIsSavedAtOnce) {
  ASSERT_TRUE(Jobs().LearnJob(kWarrior));
  // A job already learned is refused, so HaveJobID holds it once, as the list after the restart
  // shows.
  EXPECT_FALSE(Jobs().LearnJob(kWarrior));
  P().Money = 1500000;
  ASSERT_TRUE(T().Click("Button_OpenjobPanel"));
  EXPECT_TRUE(T().IsActive("ClassJobSlot3000"));
  EXPECT_FALSE(T().IsActive("ClassJobSlot5000"));
  ASSERT_TRUE(T().Click("ClassJobSlot3000"));
  EXPECT_EQ(T().TextOf("JobMainWeaponText"), "특수무기: 대검");
  EXPECT_EQ(T().TextOf("JobMainStatText"), "주 스탯: 12");
  const std::string stats = *T().TextOf("JobStatsText");
  // Only the first line of the stats text is compared: find gives the position of the first line
  // break and substr cuts there. The bracket holds the change against the present stat.
  EXPECT_EQ(stats.substr(0, stats.find('\n')), "공격력: 15 (<color=green>+4</color>)") << stats;
  EXPECT_TRUE(T().IsActive("JobSkillPanel1"));
  EXPECT_FALSE(T().IsActive("JobSkillPanel2"));  // 전사 has two skills
  ASSERT_TRUE(T().Click("ShowChangeClassPanel"));
  EXPECT_NE(T().TextOf("YesNoClassText")->find("으로 변경하시겠습니까?\n"), std::string::npos);
  ASSERT_TRUE(T().Click("Button_PressYes"));

  EXPECT_EQ(P().JobID, kWarrior);
  EXPECT_EQ(P().Lv, 1);
  EXPECT_EQ(P().Money, core::Decimal(500000));
  // No save is called here. The stored job and gold show that confirming writes both, with 1500000
  // - 1000000 = 500000 left.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(SaveAndLoad::Key("JobID")), kWarrior);
  EXPECT_EQ(Local("Money"), "500000");

  // The learned jobs outlive a restart.
  Restart();
  EXPECT_EQ(ChangeJobManager::Instance().HaveJobID, (std::vector<int>{kWarrior}));
  EXPECT_EQ(Player::Instance().JobID, kWarrior);
}

TEST_F(JobTest, RefusalsPayNothing) {
  Jobs().LearnJob(kWarrior);
  Jobs().LearnJob(kMage);

  // Nothing chosen.
  ASSERT_TRUE(T().Click("Button_OpenjobPanel"));
  // Called directly with the panel open and no slot clicked, to reach the check for an empty
  // choice.
  Jobs().ShowChangeClassPanel();
  EXPECT_EQ(Toast(), "직업을 골라주세요");

  // Gear worn.
  P().Money = 2000000;
  // One non-zero entry in Gears counts as worn gear. Gold is ample at 2000000, so the gear check
  // is what refuses; the entry goes back to 0 below, or the gold case would stop here too.
  PlayerGears::Instance().Gears[3] = 1;
  ChooseAndConfirm(kWarrior);
  EXPECT_EQ(Toast(), "장비를 모두 벗어야 사용이 가능합니다.");
  EXPECT_EQ(P().Money, core::Decimal(2000000));
  PlayerGears::Instance().Gears[3] = 0;

  // Too little gold.
  P().Money = 999999;
  // The price is 1000000, so 999999 is one short. The character stays on the starting job's first
  // row.
  ChooseAndConfirm(kWarrior);
  EXPECT_EQ(Toast(), "골드가 부족합니다");
  EXPECT_EQ(P().JobID, Player::kFirstJobRow);

  // A level the job's rows do not reach.
  P().Money = 2000000;
  // Sets the choice by hand, because no learned slot leads to this job. With gear off and enough
  // gold, the row lookup is left to refuse, and it must do so before any gold is taken.
  Jobs().NowSelectJob = 999000;
  Jobs().isSelect = true;
  Jobs().Button_PressYes();
  EXPECT_EQ(P().Money, core::Decimal(2000000));
  EXPECT_EQ(P().JobID, Player::kFirstJobRow);
}

using RaceTest = SkillScenarioTest;

TEST_F(RaceTest, TheRaceChangeSpendsItsItemAndSaves) {
  Bag().AddtoInventory_Lobby(ChangingJob::kRaceChangeItem, 2);
  ChangingJob::Instance().OpenChagingJob();
  // A new character has race 0, so slot 0 is its own race. It is refused at the choice, before the
  // confirmation panel opens.
  ASSERT_TRUE(T().Click("Bt_SelectRace0"));
  EXPECT_EQ(Toast(), "같은 종족은 고를 수 없습니다.");
  EXPECT_FALSE(T().IsActive("RaceYesNoPanel"));

  // Kept to show that the confirmed change recomputes the stats at once and not at the next load.
  const float strBefore = P().Str;
  ASSERT_TRUE(T().Click("Bt_SelectRace2"));
  ASSERT_TRUE(T().Click("Bt_RaceChangeYes"));
  EXPECT_EQ(P().Racenum, 2);
  EXPECT_NE(P().Str, strBefore);
  // Two items were added, so one left means one was spent.
  EXPECT_EQ(Bag().isCheckHaveItem_find(ChangingJob::kRaceChangeItem), 1);
  EXPECT_FALSE(T().IsActive("ChangingJobPanel"));
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(SaveAndLoad::Key("Racenum")), 2);
}

// The item is looked for at the confirmation and not at the choice: both clicks go through, then
// the toast appears and race 0 stays.
TEST_F(RaceTest, WithoutTheItemTheRaceStays) {
  ChangingJob::Instance().OpenChagingJob();
  ASSERT_TRUE(T().Click("Bt_SelectRace1"));
  ASSERT_TRUE(T().Click("Bt_RaceChangeYes"));
  EXPECT_EQ(P().Racenum, 0);
  EXPECT_EQ(Toast(), ChangingJob::kNoItem);
}

// ---- PVE specs ----------------------------------------------------------------------

class SpecTest : public SkillScenarioTest {
 protected:
  // Picks spec `id` (its cell is the row's position) through the info panel.
  void Pick(int id) {
    ASSERT_TRUE(T().Click("Bt_OpenSpecPanel"));
    // Ids start at 1 and cells at 0, so Pick(17) clicks SpecSlot16. The ids used here fall two to
    // a tier: 1 and 2 in tier 0, 5 and 6 in tier 2, 17 in tier 8.
    ASSERT_TRUE(T().Click("SpecSlot" + std::to_string(id - 1)));
    ASSERT_TRUE(T().Click("Bt_SetSpec"));
  }
  const SpecStats& Bonus() { return T().Game().Service<SpecBonus>().values; }
};

TEST_F(SpecTest, ANewPlayerHasNoPicksAndNoBonuses) {
  // Picks are kept as text, and the empty string means that a tier has no pick.
  for (const std::string& pick : Spec().SelectSpec) EXPECT_EQ(pick, "");
  EXPECT_FLOAT_EQ(Bonus().atkpercent, 0);
  EXPECT_EQ(Spec().Mode(), 0);
  EXPECT_EQ(Sk().skillusemax, 6);
  EXPECT_FALSE(T().IsActive("UsingSkillButton6"));
  EXPECT_TRUE(T().IsActive("UsingSkillButton5"));
}

TEST_F(SpecTest, ChoosingSavesAtOnceAndFeedsTheStatFormula) {
  const float atk = P().Atk;
  Pick(1);
  EXPECT_EQ(Toast(), "저장이 완료되었습니다.");
  // A preset is stored as ten parts split by nine commas, and the part at index n belongs to tier
  // n.
  EXPECT_EQ(Spec().savespecs[0], "1,,,,,,,,,");
  EXPECT_EQ(Local("savespecs0"), "1,,,,,,,,,");
  EXPECT_FLOAT_EQ(Bonus().atkpercent, 0.05F);
  EXPECT_GT(P().Atk, atk);
  EXPECT_EQ(T().Game().FindWidget<engine::Image>("SpecSelectImage0")->Sprite(),
            std::string(SpecSlot::isselect));

  // Another pick of the same tier replaces it.
  Pick(2);
  EXPECT_EQ(Spec().SelectSpec[0], "2");
  // Back to 0 rather than still 0.05: the bonuses are rebuilt from the current picks, so a
  // replaced pick leaves nothing behind.
  EXPECT_FLOAT_EQ(Bonus().atkpercent, 0);
  EXPECT_EQ(T().Game().FindWidget<engine::Image>("SpecSelectImage0")->Sprite(),
            std::string(SpecSlot::isnotselect));
}

TEST_F(SpecTest, LevelAndFightRefusals) {
  ASSERT_TRUE(T().Click("Bt_OpenSpecPanel"));
  ASSERT_TRUE(T().Click("SpecSlot2"));  // needs level 20
  ASSERT_TRUE(T().Click("Bt_SetSpec"));
  EXPECT_EQ(Toast(), "레벨이 부족합니다.");
  // The level is still too low at this point, so the new message shows that the fight refusal
  // comes ahead of the level refusal.
  T().Game().Service<BattleStateHolder>().BattleState = true;
  ASSERT_TRUE(T().Click("Bt_SetSpec"));
  EXPECT_EQ(Toast(), "전투중 변경 불가능.");
  EXPECT_EQ(Spec().SelectSpec[1], "");
}

TEST_F(SpecTest, TheLastPickSetsTheModeAndModeThreeOpensNineCells) {
  P().Lv = 1400;
  Pick(17);  // tier 8, mode 3
  EXPECT_EQ(Spec().Mode(), 3);
  EXPECT_EQ(Sk().skillusemax, 9);
  // Cells count from 0, so button 8 is the ninth.
  EXPECT_TRUE(T().IsActive("UsingSkillButton8"));
  EXPECT_FLOAT_EQ(Spec().skillusegrid.width, 35);
  // Applying a pick recomputes the stats, which read Lv back from the JobID row. The level has to
  // be raised again before each pick that needs it.
  P().Lv = 1400;
  Pick(19);  // tier 9, mode 1, read after tier 8
  // Both picks are still set. Modes are taken in tier order and the later tier wins, so mode 1 of
  // tier 9 overrides mode 3 of tier 8.
  EXPECT_EQ(Spec().Mode(), 1);
  EXPECT_EQ(Sk().skillusemax, 6);
  EXPECT_FALSE(T().IsActive("UsingSkillButton8"));
}

TEST_F(SpecTest, PresetsSwitchAndComeBackAfterARestart) {
  P().Lv = 1400;
  Pick(5);  // tier 2 into preset 0
  ASSERT_TRUE(T().Click("Bt_NowpickSpec1"));
  // An empty preset keeps the picks as they were.
  EXPECT_EQ(Spec().SelectSpec[2], "5");
  P().Lv = 1400;
  Pick(7);  // tier 3 into preset 1
  // The 5 was picked under preset 0. It stayed selected when the empty preset 1 was chosen, so
  // saving the 7 writes both into preset 1.
  EXPECT_EQ(Spec().savespecs[1], ",,5,7,,,,,,");

  // A preset whose only part is the third sets only tier 2.
  Spec().savespecs[2] = ",,6,,,,,,,";
  ASSERT_TRUE(T().Click("Bt_NowpickSpec2"));
  EXPECT_EQ(Spec().SelectSpec[2], "6");
  // Empty parts do not clear a tier, so the 7 stays from before and its strpup bonus is still
  // counted below.
  EXPECT_EQ(Spec().SelectSpec[3], "7");
  EXPECT_FLOAT_EQ(Bonus().atkspd, 5);
  EXPECT_FLOAT_EQ(Bonus().strpup, 0.05F);

  // Leaves a preset other than 0 current, so the restart has to bring back the index as well as
  // the picks.
  ASSERT_TRUE(T().Click("Bt_NowpickSpec1"));
  Restart();
  EXPECT_EQ(Spec().nowspecnum, 1);
  EXPECT_EQ(Spec().SelectSpec[2], "5");
  EXPECT_EQ(Spec().SelectSpec[3], "7");
  EXPECT_FLOAT_EQ(Bonus().critdmg, 0.1F);
  EXPECT_FLOAT_EQ(Bonus().strpup, 0.05F);
}

TEST_F(SpecTest, AStoredPresetWithTooManyPartsOrABadNumberIsBounded) {
  // Fourteen parts for ten tiers. The last four are dropped: tier 0 keeps 1 and is not overwritten
  // by the eleventh part, 2.
  EncryptedPlayerPrefs::SetString(SaveAndLoad::Key("savespecs0"), "1,3,5,7,9,11,13,15,17,19,2,4,6,8");
  for (int i = 1; i < pvespecsystem::kPresets; ++i) {
    EncryptedPlayerPrefs::SetString(SaveAndLoad::Key("savespecs" + std::to_string(i)), "");
  }
  // An index outside the presets comes back as 0 on load; the calls with 5 and -1 below are
  // ignored in the same way.
  EncryptedPlayerPrefs::SetInt(SaveAndLoad::Key("nowspecnum"), 7);
  Restart();
  EXPECT_EQ(Spec().nowspecnum, 0);
  EXPECT_EQ(Spec().SelectSpec[0], "1");
  EXPECT_EQ(Spec().SelectSpec[9], "19");
  EXPECT_EQ(Spec().Mode(), 1);
  Spec().Bt_NowpickSpec(5);
  Spec().Bt_NowpickSpec(-1);
  EXPECT_EQ(Spec().nowspecnum, 0);
}

TEST_F(SpecTest, SwitchingAPresetDuringAFieldFightKeepsHpAndMp) {
  P().Lv = 1400;
  Pick(3);
  ASSERT_TRUE(T().Click("Bt_NowpickSpec1"));
  // Written after preset 1 was chosen, so nothing is applied yet. Choosing the current preset
  // again during the fight reads this text.
  Spec().savespecs[1] = "2,,,,,,,,,";
  StartFight(1);
  // Values far below the maximum, so a refill during the recompute would show.
  P().CurHp = 5;
  P().CurMp = 4;
  Spec().Bt_NowpickSpec(1);
  EXPECT_EQ(Spec().SelectSpec[0], "2");
  EXPECT_FLOAT_EQ(P().CurHp, 5);
  EXPECT_FLOAT_EQ(P().CurMp, 4);
}

TEST_F(SpecTest, ASpecChangeSwitchesAutomaticCastingOffOutsideFights) {
  P().WeaponType = "복합";
  LearnAndEquip(101, 0);
  Button(0).AutoStart(false);
  ASSERT_TRUE(Button(0).isAuto);
  // No fight is running, so the pick is accepted, and accepting it also ends automatic casting.
  Pick(1);
  EXPECT_FALSE(Button(0).isAuto);
}

}  // namespace
}  // namespace game
