// The controls that had only code behind them, reached by scripted taps the
// hit test allows: a skill held for automatic casting, the options, the stat
// tooltips, battery saving, a covered button refused.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/frontend/script.h"
#include "app/game/game_app.h"
#include "platform/engine/audio.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "player/skill.h"
#include "player/skill_button.h"
#include "screen_table.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"

namespace {

constexpr int kStrike = 101;  // an active skill of the shop

class ReachableControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("reachable_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    game_app::AppOptions options;
    options.data_dir = dir_;
    options.headless = true;
    options.seed = 5;
    app_ = std::make_unique<game_app::GameApp>(options);
    app_->Start();
    Play(app_test::screen_roads::kToMain);
  }
  void TearDown() override {
    app_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Plays steps; the reason when one failed, else empty.
  std::string Play(const std::string& steps) {
    const frontend::Script script = frontend::ParseScript(steps);
    EXPECT_TRUE(script.Ok()) << script.error;
    std::ostringstream out;
    std::ostringstream err;
    app_->GetGame().MakeCurrent();
    return app_->RunScript(script, out, err) == 0 ? std::string() : err.str();
  }
  engine::Game& G() { return app_->GetGame(); }

  std::filesystem::path dir_;
  std::unique_ptr<game_app::GameApp> app_;
};

TEST_F(ReachableControlsTest, HoldingASkillButtonSwitchesAutomaticCastingOnAndOff) {
  // A skill in the skill bag (an item use puts it there), equipped by taps.
  game::Skill::Instance().AddSkillToS_Inventory(kStrike);
  ASSERT_EQ(Play("click Bt_OpenSkillPanel\n"
                 "click InvenSkillButton0\n"
                 "click EquipButton\n"
                 "click EquipSkillInfoButton0\n"
                 "click Bt_CloseSkillPanel\n"),
            "");
  const game::ShowActiveSkillInfo& button = *game::Skill::Instance().UsingSkillButton[0];
  ASSERT_EQ(button.ID, kStrike);
  EXPECT_FALSE(button.isAuto);
  // A short tap does not switch it; a hold of two seconds does, and again.
  ASSERT_EQ(Play("click UsingSkillButton0\n"), "");
  EXPECT_FALSE(button.isAuto);
  ASSERT_EQ(Play("hold UsingSkillButton0 2\nexpect active AutoText0\n"), "");
  EXPECT_TRUE(button.isAuto);
  ASSERT_EQ(Play("hold UsingSkillButton0 2\nexpect inactive AutoText0\n"), "");
  EXPECT_FALSE(button.isAuto);
}

TEST_F(ReachableControlsTest, TheOptionsPanelSetsAPotionThresholdAndTheMuteSwitches) {
  ASSERT_EQ(Play("click Bt_ButtonTab\n"
                 "click Bt_OpenOption\n"
                 "slide PotionPercentSlider_PPHP1 30\n"
                 "expect value PotionPercentText_PPHP1 30%\n"
                 "click Bt_MusicMute\n"
                 "click Optical_MonsterText\n"
                 "expect value Optical_MonsterText on\n"),
            "");
  const game::UIManager& hub = game::UIManager::Instance();
  EXPECT_FLOAT_EQ(hub.PotionPercent_HP1, game::Player::Instance().MaxHealth * 0.3F);
  EXPECT_TRUE(hub.Optical_Bool[3]);
  EXPECT_TRUE(game::SoundManager::Instance().isBMusicPause);
  // Back closes the options; the view is bare again.
  ASSERT_EQ(Play("back\nexpect inactive OptionPanel\n"), "");
}

TEST_F(ReachableControlsTest, StatTooltipsBatterySavingAndACoveredTap) {
  ASSERT_EQ(Play("click Bt_ButtonTab\n"
                 "click Bt_OpenStat\n"
                 "click Bt_ShowStat12\n"  // the strength line
                 "expect active Inven_StatInfoPanel0\n"
                 "expect text \"추가 생명력 +\"\n"),
            "");
  // The stat panel lies over the fight controls: a tap there meets its line.
  const std::string covered = Play("click Bt_UpMonsterLevel\n");
  EXPECT_NE(covered.find("\"Bt_UpMonsterLevel\" is covered by Button \"Bt_ShowStat9\""), std::string::npos)
      << covered;
  ASSERT_EQ(Play("back\n"
                 "click Bt_ButtonTab\n"
                 "click Bt_SaveBattery\n"
                 "expect active SavePanel\n"),
            "");
  EXPECT_FALSE(G().Service<engine::Audio>().ListenerEnabled());
  ASSERT_EQ(Play("click Bt_FinishSaveBattery\nexpect inactive SavePanel\n"), "");
  EXPECT_TRUE(G().Service<engine::Audio>().ListenerEnabled());
}

}  // namespace

TEST_F(ReachableControlsTest, TheMoreTabDimsTheScreenAndEveryCloseFoldsIt) {
  ASSERT_EQ(Play("click Bt_ButtonTab\nexpect active ButtonTab\nexpect active ButtonTabDim\n"), "");
  // The field's controls lie under the dimmed screen while the tab is open.
  const std::string covered = Play("click Bt_UpMonsterLevel\n");
  EXPECT_NE(covered.find("is covered by Image \"ButtonTabDim\""), std::string::npos) << covered;
  // Travel folds the tab without its button; the next tap opens it again.
  game::UIManager::Instance().ButtonTab_Close();
  ASSERT_EQ(Play("expect inactive ButtonTab\nexpect inactive ButtonTabDim\nclick Bt_UpMonsterLevel\n"
                 "click Bt_ButtonTab\nexpect active ButtonTab\nclick Bt_ButtonTab\nexpect inactive ButtonTab\n"),
            "");
}
