/*
 * Checks toasts, the modal box and label translation in a bare engine::Game, without the scene
 * fixture. The toast tests share one UIManager and follow its main and sub lines through the game
 * clock, since each line is hidden by its own timed call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game.h"
#include "shell/localization_manage.h"
#include "shell/modal_panel.h"
#include "shell/ui_manager.h"
#include "shell/ui_translate.h"

namespace game {
namespace {

class ToastTest : public ::testing::Test {
 protected:
  ToastTest() : ui_(game_.Create<UIManager>("UIManager")) {}

  // A hidden panel gives a marker of its own, so it cannot be confused with a visible panel whose
  // text is empty.
  std::string Main() const { return ui_.AlertPanel->ActiveSelf() ? ui_.AlertText->GetText() : "<hidden>"; }
  std::string Sub() const { return ui_.AlertPanel_Sub->ActiveSelf() ? ui_.AlertSubText->GetText() : "<hidden>"; }

  // Must stay declared before ui_: members are initialised in declaration order, and ui_ is
  // created from this game.
  engine::Game game_;
  UIManager& ui_;
};

TEST_F(ToastTest, ColoursByLineAndOutcome) {
  struct Case {
    bool sub;
    bool isblue;
    engine::Color colour;
  };
  // Success differs by line, cyan on the main one and yellow on the sub one, while failure is red
  // on both.
  for (const Case& c : {Case{false, true, {0, 1, 1, 1}}, Case{false, false, {1, 0, 0, 1}},
                        Case{true, true, {1, 0.9215686F, 0.0156863F, 1}}, Case{true, false, {1, 0, 0, 1}}}) {
    if (c.sub) {
      ui_.AlertChat_Sub("sub", c.isblue);
      EXPECT_EQ(ui_.AlertSubText->GetColor(), c.colour);
      EXPECT_EQ(ui_.anisub->Triggers().back(), "Start");
    } else {
      ui_.AlertChat("main", c.isblue);
      EXPECT_EQ(ui_.AlertText->GetColor(), c.colour);
      EXPECT_EQ(ui_.ani->Triggers().back(), "Start");
    }
  }
}

// A toast lasts four seconds. The second is shown at t = 3, so it must outlive the first one's
// removal time at 4, still stand at 6.9 and be gone at 7.1.
TEST_F(ToastTest, ANewToastRunsItsOwnFullTime) {
  ui_.AlertChat("first", false);
  game_.AdvanceGame(3);
  ui_.AlertChat("second", true);
  game_.AdvanceGame(3.9);
  EXPECT_EQ(Main(), "second");
  game_.AdvanceGame(0.2);
  EXPECT_EQ(Main(), "<hidden>");
  EXPECT_EQ(ui_.AlertText->GetText(), "");
}

TEST_F(ToastTest, EachLineKeepsItsOwnRemovalAndTheHubItsOtherCalls) {
  int notices = 0;
  ui_.Invoke("ReviewNotice", 5, [&] { ++notices; });
  ui_.AlertChat_Sub("sub", true);
  game_.AdvanceGame(1);
  ui_.AlertChat("main", true);
  // The main toast was shown at t = 1 and ends at 5, while the sub line, shown at 0, is still up
  // and ends only by 7.01.
  game_.AdvanceGame(4.01);  // t = 5.01
  EXPECT_EQ(Main(), "<hidden>");
  EXPECT_EQ(Sub(), "sub");
  EXPECT_EQ(notices, 1);
  game_.AdvanceGame(2);  // t = 7.01
  EXPECT_EQ(Sub(), "<hidden>");

  ui_.AlertChat("main", true);
  // Removing the sub line by hand must leave the main line's pending removal in place.
  ui_.RemoveAlert_Sub();
  EXPECT_TRUE(ui_.IsInvoking(UIManager::kRemoveAlert));
}

TEST(ModalPanelTest, ShowsWithOneCloseHandler) {
  engine::Game game;
  EXPECT_EQ(ModalPanel::Instance(), nullptr);
  game.Create<ModalPanel>("ModalPanel");
  ModalPanel* box = ModalPanel::Instance();
  ASSERT_NE(box, nullptr);
  // Fails the test if it ever runs, so the click below proves that AlertShow dropped it. Two shows
  // still leave a single handler.
  box->button->AddOnClick([] { FAIL() << "old handlers go"; });
  box->AlertShow("채팅 서버에 연결할 수 없습니다.");
  box->AlertShow("두 번째");
  EXPECT_EQ(box->alert->GetText(), "두 번째");
  EXPECT_TRUE(box->alertModalPanelObject->ActiveSelf());
  EXPECT_TRUE(box->contentSizeFitter);
  EXPECT_EQ(box->button->OnClickCount(), 1U);
  EXPECT_TRUE(game.Click("ModalCloseButton"));
  EXPECT_FALSE(box->alertModalPanelObject->ActiveSelf());
}

TEST(LanguageTest, EnglishOnlyForLabelsThatStartBeforeTheLanguageComponent) {
  engine::Game game;
  auto& early_label = game.Ui().AddRoot<engine::Text>("Early", "레이드");
  auto& late_label = game.Ui().AddRoot<engine::Text>("Late", "레이드");
  EXPECT_EQ(LocalizationManage::LanguageNumber(), 1);
  // The text holds a backslash followed by n, which the component turns into a real line break.
  game.Create<UITranslate>("EarlyTranslate", &early_label, "Raid\\nBoss");
  game.Create<LocalizationManage>("LocalizationManage");
  game.Create<UITranslate>("LateTranslate", &late_label, "Raid\\nBoss");
  // The language number is 1 when the early label starts, so it turns English. LocalizationManage
  // then sets 0, and the late label keeps its own text.
  game.RunFrames(1);  // starts in creation order
  EXPECT_EQ(LocalizationManage::LanguageNumber(), 0);
  EXPECT_EQ(early_label.GetText(), "Raid\nBoss");
  EXPECT_EQ(late_label.GetText(), "레이드");
}

}  // namespace
}  // namespace game
