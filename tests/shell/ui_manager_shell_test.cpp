/*
 * Exercises UIManager and a few small screen components in a running scene: potion thresholds,
 * stat tooltips, the loading veil, the review prompt, tabs and switches. Most tests set player
 * values or sliders, call the hub or click a button, then move the game clock and read the
 * widgets. Thresholds depend on stored keys, slider values and the player's maxima together, so
 * the order in which these are set matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/device.h"
#include "player/inventory.h"
#include "player/player.h"
#include "player/player_visual_manager.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/game_settings.h"
#include "shell/rotate.h"
#include "shell/set_scroll_panel.h"
#include "shell/ui_manager.h"
#include "tests/shell/shell_services_fixture.h"

namespace game {
namespace {

TEST(EnchantLabel, ByLevel) {
  struct Case {
    int level;
    const char* label;
  };
  const std::vector<Case> cases = {{0, ""},   {1, "+1"},  {10, "+10"}, {11, "Ⅰ"}, {12, "Ⅱ"},
                                   {13, "Ⅲ"}, {14, "Ⅳ"}, {15, "Ⅴ"},   {16, ""},  {-3, ""}};
  // Starts with a text, so level 0 proves that the label is cleared and not merely left alone.
  engine::Text text("enchant", "old");
  for (const Case& c : cases) {
    UIManager::ShowEnchantNum(text, c.level);
    EXPECT_EQ(text.GetText(), c.label) << c.level;
  }
}

// Each entry beyond the page moves the lower edge down by the panel size cut to a whole number: 12
// entries on a page of 8 give -(4 x 100) = -400, not -402, and a height of 800 + 400 = 1200. Up to
// 8 entries the offset is 0.
TEST(ScrollPanel, GrowsOneEntryPerEntryBeyondThePage) {
  struct Case {
    int count;
    float lower;
  };
  SetScrollPanel panel;
  panel.PageCount = 8;
  panel.Panelsize = 100.5F;
  engine::Panel content("content");
  // Starts with a shifted position and an odd height, so the checks show that both are set afresh
  // and not adjusted from their old values.
  content.SetRect(engine::Rect{0, 30, 480, 804});
  panel.rect = &content;
  for (const Case& c : {Case{12, -400}, Case{8, 0}, Case{3, 0}, Case{9, -100}}) {
    panel.SetScrollTransformSize(c.count);
    EXPECT_EQ(panel.GetNowCount, c.count);
    EXPECT_EQ(panel.offsetMax, (RectOffset{0, 0}));
    EXPECT_EQ(panel.offsetMin, (RectOffset{0, c.lower})) << c.count;
    EXPECT_EQ(content.GetRect()->height, 800 - c.lower);
    EXPECT_EQ(content.GetRect()->y, 0);
  }
}

class UiShellTest : public testing::MainSceneTest {
 protected:
  void SetUp() override { Enter(); }
  // The hub's slider reads its key when it starts, so the value has to be stored before the main
  // scene is entered.
  void BeforeMainScene() override {
    // A stored HP1 threshold of 30 percent, waiting for the hub to start.
    EncryptedPlayerPrefs::SetFloat(Player::Instance().PlayerName + "PPHP1", 30);
  }
  UIManager& Ui() { return UIManager::Instance(); }
  // The keys carry the player's name in front, so settings are kept per player.
  static std::string Key(const char* word) { return Player::Instance().PlayerName + word; }
};

TEST_F(UiShellTest, PotionThresholdsRestoredTwoSecondsAfterStart) {
  // The hub started in the first frames of the scene, a little before the test took over.
  EXPECT_EQ(Ui().PotionPercentSlider[0]->Value(), 30) << "the slider takes its key at start";
  EXPECT_TRUE(Ui().IsInvoking(UIManager::kSetPPHPMPTimer));
  // A toast meanwhile leaves the hub's other timed calls alone.
  Ui().AlertChat("다른 알림", false);
  T().AdvanceGame(1.8);
  EXPECT_EQ(Ui().PotionPercent_HP1, 0);
  // The maxima are set just before the timer fires, and the thresholds must use them: 30% of 2000
  // is 600, and the untouched sliders at 50 give 250 of 500 mana and 1000 of 2000 health.
  Player::Instance().MaxHealth = 2000;
  Player::Instance().MaxMana = 500;
  T().AdvanceGame(0.2);
  EXPECT_FALSE(Ui().IsInvoking(UIManager::kSetPPHPMPTimer));
  EXPECT_FLOAT_EQ(Ui().PotionPercent_HP1, 600);
  EXPECT_EQ(Ui().PotionPercentText[0]->GetText(), "30%");
  // The sliders without a key keep their scene value (50).
  EXPECT_FLOAT_EQ(Ui().PotionPercent_MP1, 250);
  EXPECT_FLOAT_EQ(Ui().PotionPercent_HP2, 1000);
}

TEST_F(UiShellTest, SaveOptionStoresItsSlider) {
  struct Case {
    int saveopt;
    const char* key;
    float value;
  };
  // Sliders HP1, HP2, MP1, MP2.
  const float values[4] = {11, 22, 33, 44};
  // Set without notifying, so the sliders' own handlers store nothing and only SaveOption can
  // write the keys.
  for (int i = 0; i < 4; ++i) Ui().PotionPercentSlider[static_cast<std::size_t>(i)]->SetValueWithoutNotify(values[i]);
  for (const char* word : {"PPHP1", "PPHP2", "PPMP1", "PPMP2"}) EncryptedPlayerPrefs::DeleteKey(Key(word));
  // The option numbers do not follow the slider order: option 1 stores MP1 from slider 2 (33), and
  // option 2 stores HP2 from slider 1 (22).
  for (const Case& c : {Case{0, "PPHP1", 11}, Case{1, "PPMP1", 33}, Case{2, "PPHP2", 22}, Case{3, "PPMP2", 44}}) {
    Ui().SaveOption(c.saveopt);
    EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat(Key(c.key), -1), c.value) << c.saveopt;
  }
  for (const char* word : {"PPHP1", "PPHP2", "PPMP1", "PPMP2"}) EncryptedPlayerPrefs::DeleteKey(Key(word));
  // With the keys deleted first, a number outside 0 to 3 that still wrote something would leave a
  // key behind.
  Ui().SaveOption(4);
  Ui().SaveOption(-1);
  for (const char* word : {"PPHP1", "PPHP2", "PPMP1", "PPMP2"}) EXPECT_FALSE(EncryptedPlayerPrefs::HasKey(Key(word)));
}

TEST_F(UiShellTest, MovingASliderSetsItsThresholdTextAndKey) {
  Player::Instance().MaxMana = 800;
  Ui().PotionPercentSlider[2]->Parent()->SetActive(true);  // the option window open
  // Dragging does notify: 25% of 800 gives a threshold of 200, and the text and the key follow in
  // the same step.
  ASSERT_TRUE(Ui().PotionPercentSlider[2]->Drag(25));
  EXPECT_FLOAT_EQ(Ui().PotionPercent_MP1, 200);
  EXPECT_EQ(Ui().PotionPercentText[2]->GetText(), "25%");
  EXPECT_FLOAT_EQ(EncryptedPlayerPrefs::GetFloat(Key("PPMP1")), 25);
  // A later change of the maximum is not followed until a slider moves.
  Player::Instance().MaxMana = 1600;
  EXPECT_FLOAT_EQ(Ui().PotionPercent_MP1, 200);
}

TEST_F(UiShellTest, PotionThresholdsFollowTheMaximaAfterALevelUpOrAGearChange) {
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"level-up", [] { Player::Instance().LvUp(); }},
      {"armour with HP", [] {
         Inventory::Instance().AddtoInventory_Lobby(30500, 1);
         PlayerVisualManager::Instance().EquipGears(30500);
       }},
      {"necklace with MP", [] {
         Inventory::Instance().AddtoInventory_Lobby(31000, 1);
         PlayerVisualManager::Instance().EquipGears(31000);
       }},
  };
  // Lets the start-up refresh pass first. Otherwise the thresholds could come from that timer and
  // not from the change under test.
  T().AdvanceGame(UIManager::kOptionRefreshDelay + 0.1);  // the start-up refresh
  for (const Case& c : cases) {
    // p refers to the live player while hp and mp are copies, so after apply() the two can be
    // compared.
    const Player& p = Player::Instance();
    const float hp = p.MaxHealth;
    const float mp = p.MaxMana;
    c.apply();
    // If a change moved neither maximum, the old thresholds would still match and the case would
    // prove nothing.
    ASSERT_TRUE(p.MaxHealth != hp || p.MaxMana != mp) << c.change;
    // 0.3 comes from the HP1 key stored before the scene. The other sliders have no key and stay
    // at their scene value of 50.
    EXPECT_FLOAT_EQ(Ui().PotionPercent_HP1, p.MaxHealth * 0.3F) << c.change;
    EXPECT_FLOAT_EQ(Ui().PotionPercent_HP2, p.MaxHealth * 0.5F) << c.change;
    EXPECT_FLOAT_EQ(Ui().PotionPercent_MP1, p.MaxMana * 0.5F) << c.change;
  }
}

TEST_F(UiShellTest, StatTooltips) {
  Player& p = Player::Instance();
  struct Case {
    int num;
    std::function<void()> set;
    const char* text;
  };
  // Stats are cut to whole points before they are multiplied: Str 10.7 counts as 10, giving 10 x
  // 150 and 10 x 3, and Int 123.9 as 123, giving 123 x 18, x 120 and x 10. Attack speed 12.6 is
  // shown rounded as 13, while the cooldown part uses 12 x 0.7 = 8.4.
  const std::vector<Case> cases = {
      {0, [&] { p.Str = 10.7F; }, "추가 생명력 +1500\n추가 공격력 +30"},
      {2, [&] { p.Int = 123.9F; }, "추가 생명력 +2214\n추가 정신력 +14760\n추가 마법 공격력 +1,230.0"},
      {9, [&] { p.CritDmgUpPercent = 1.5F; }, "치명타 피해 +150%"},
      {12, [&] { p.AttackSpeed = -5; }, "공격속도 -5%\n<color=cyan>(마법 재사용시간 감소: -3.5%)</color>"},
      {12, [&] { p.AttackSpeed = 12.6F; }, "공격속도 +13%\n<color=cyan>(마법 재사용시간 감소: 8.4%)</color>"},
      {14, [&] { p.ReduceMana = 0.25F; }, "정신력 사용 25%"},
  };
  for (const Case& c : cases) {
    c.set();
    Ui().Button_ShowStat(c.num);
    EXPECT_EQ(Ui().Inven_StatInfoText[static_cast<std::size_t>(c.num)]->GetText(), c.text);
    // Opening one tooltip must close the others, including the one left open by the case before.
    for (int i = 0; i < UIManager::kStatInfoCount; ++i) {
      EXPECT_EQ(Ui().Inven_StatInfoPanel[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.num);
    }
  }
}

TEST_F(UiShellTest, LoadingVeil) {
  Ui().LoadingStart();
  EXPECT_TRUE(Ui().LoadingPanel->ActiveSelf());
  // The veil is still up at 1.2 seconds and gone at 1.4, so the two steps enclose the moment it
  // closes.
  T().AdvanceGame(1.2);
  EXPECT_TRUE(Ui().LoadingPanel->ActiveSelf());
  T().AdvanceGame(0.2);
  EXPECT_FALSE(Ui().LoadingPanel->ActiveSelf());

  // Two overlapping calls: the first round hides the veil; the later one keeps
  // waiting until a further call sets the flag again.
  Ui().LoadingStart();
  T().AdvanceGame(0.5);
  Ui().LoadingStart();
  T().AdvanceGame(0.9);
  EXPECT_FALSE(Ui().LoadingPanel->ActiveSelf());
  T().AdvanceGame(5);
  EXPECT_FALSE(Ui().isfinishLoading);
  // One of the two overlapping rounds is still waiting for the flag, even five seconds later.
  EXPECT_EQ(Ui().RunningSequences(), 1U);
  Ui().LoadingStart();
  T().AdvanceGame(1.4);
  EXPECT_FALSE(Ui().LoadingPanel->ActiveSelf());
}

TEST_F(UiShellTest, ReviewPromptGivesTheGiftOpensTheStoreAndNotifies) {
  Ui().ShowReviewPanel();
  EXPECT_TRUE(Ui().ReviewPanel->ActiveSelf());
  EXPECT_TRUE(Ui().canboolreview);
  const int before = Inventory::Instance().isCheckHaveItem_find(UIManager::kReviewGiftItem);
  ASSERT_TRUE(T().Click("Bt_GoReview"));
  EXPECT_EQ(Inventory::Instance().isCheckHaveItem_find(UIManager::kReviewGiftItem), before + 20);
  EXPECT_EQ(T().Device().OpenedUrls().back(), GameSettings{}.review_url);
  EXPECT_FALSE(Ui().ReviewPanel->ActiveSelf());
  EXPECT_FALSE(Ui().canboolreview);
  // A toast between the click and the delayed notice must not cancel that notice.
  Ui().AlertChat("다른 알림", false);
  T().AdvanceGame(2.05);
  EXPECT_EQ(T().Toast(), "지급완료");
  EXPECT_EQ(Ui().AlertText->GetColor(), UIManager::kAlertBlue);
}

TEST_F(UiShellTest, ReachingLevelRowsOfTheReviewOpensThePrompt) {
  struct Case {
    int fromRow;
    bool prompted;
  };
  // The row before the level-up decides: 1050 and 1100 still prompt, while 1049 and 1101 do not.
  for (const Case c : {Case{1049, false}, Case{1050, true}, Case{1100, true}, Case{1101, false}}) {
    // Closed by hand before each case, or the prompt from row 1100 would still be open when 1101
    // is checked.
    Ui().ReviewPanel->SetActive(false);
    Player& p = Player::Instance();
    p.JobID = c.fromRow;
    p.LvUp();
    EXPECT_EQ(Ui().ReviewPanel->ActiveSelf(), c.prompted) << "level row " << p.JobID;
  }
}

TEST_F(UiShellTest, TabsAndSwitches) {
  Ui().ButtonTab_Open();
  EXPECT_EQ(Ui().ButtonTabAni->GetInteger("State"), 2);
  Ui().ButtonTab_Open();
  EXPECT_EQ(Ui().ButtonTabAni->GetInteger("State"), 1);
  Ui().ButtonTab_Open();
  Ui().ButtonTab_Close();
  EXPECT_FALSE(Ui().isopenedButtonTab);
  EXPECT_EQ(Ui().ButtonTabAni->GetInteger("State"), 1);
  // The gear tab counts the other way round: its first call gives state 1 and its second state 2,
  // where the button tab gives 2 and then 1.
  Ui().GearButtonTab_Open();
  EXPECT_EQ(Ui().GearButtonTabAni->GetInteger("State"), 1);
  Ui().GearButtonTab_Open();
  EXPECT_EQ(Ui().GearButtonTabAni->GetInteger("State"), 2);

  Ui().Optical_Select[3]->SetIsOn(true);
  EXPECT_EQ(Ui().Optical_Bool, (std::array<bool, 4>{false, false, false, true}));
  Ui().Toggle_vibrate->SetIsOn(true);
  EXPECT_TRUE(Ui().isDungeonVibratorOn);
  // The button's window has to be active before a click can reach it.
  Ui().Toggle_vibrate->Parent()->SetActive(true);
  ASSERT_TRUE(T().Click("Bt_LocalSaveOption"));
  EXPECT_EQ(T().Toast(), "로컬 자동 저장중...");
}

TEST_F(UiShellTest, SpinnerTurnsWithGameTime) {
  Rotate& spinner = T().Game().Create<Rotate>("Spinner");
  spinner.angle = {10, 20, 30};
  // Runs one frame before the start angle is taken, so the measurement begins with the component
  // already running.
  T().Frames(1);
  const float start = spinner.angle[1];
  T().AdvanceGame(1.5);
  // 100 degrees per second over 1.5 seconds make 150. Only the middle angle may change, and the
  // tolerance absorbs rounding summed over the frames.
  EXPECT_NEAR(spinner.angle[1] - start, 150, 0.01);
  EXPECT_EQ(spinner.angle[0], 10);
  EXPECT_EQ(spinner.angle[2], 30);
}

}  // namespace
}  // namespace game
