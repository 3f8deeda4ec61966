/*
 * Parses short scripts, plays them against a live login scene and checks what comes back: the
 * result's ok, line and message, the text written to the stream, and the state of the widgets.
 * Within a test the game, stream and runner are shared, so a later Play starts from the screen,
 * clock and typed text the earlier one left, and the order of cases in a loop matters. Extra
 * widgets are added straight to the game. Changes that must come later are scheduled with Invoke,
 * and the script's own waiting steps run the frames that bring them about.
 */
#include "app/frontend/script_runner.h"

#include <sstream>

#include <gtest/gtest.h>

#include "login_scene.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/toggle.h"

namespace {

// gtest builds a new fixture for each test, so widgets, handlers and clocks changed by one test do
// not reach the next.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The scene is registered before it is loaded, since loading asks for it by name. One frame then
  // runs, so a script does not begin on a scene that has yet to see a frame.
  ScriptRunnerTest() {
    app_test::RegisterLoginScene(game);
    game.LoadScene(app_test::kLoginScene);
    game.RunFrames(1);
  }
  // Uses EXPECT because ASSERT macros need a function returning void. A refused script is
  // therefore still run, but it holds no steps; the recorded parse error is what fails the test.
  frontend::ScriptResult Play(const char* text) {
    const auto script = frontend::ParseScript(text);
    EXPECT_TRUE(script.Ok()) << script.error;
    return runner.Run(script);
  }

  engine::Game game;
  std::ostringstream out;
  // Declared after game and out: members are initialized in the order of declaration, and the
  // runner is built from both.
  frontend::ScriptRunner runner{game, out};
};

TEST_F(ScriptRunnerTest, PlaysALoginByNamesAndCaptions) {
  // The greeting is absent straight after the click and present half a second later, so the answer
  // to a login must come through frames that the wait step runs.
  const auto result = Play(
      "type IdInput 테스터\n"
      "type PwInput secret\n"
      "click 로그인\n"  // the caption, not the name
      "expect no_text 환영합니다\n"
      "wait 0.5\n"
      "expect text \"환영합니다, 테스터\"\n"
      "expect value IdInput 테스터\n"
      "expect active LoginButton\n"
      "expect interactable LoginButton\n"
      "expect scene Login\n"
      "dump\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
  // The dump shows the screen, password hidden.
  EXPECT_NE(out.str().find("Text \"Message\" \"환영합니다, 테스터\""), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\"******\" password"), std::string::npos);
  // Searches everything written during the run, so the typed password may not appear in any other
  // output either, not just in the dump's field.
  EXPECT_EQ(out.str().find("secret"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ExpectationsReadTextsWithoutTags) {
  // Both fields are empty, so the click brings up the scene's complaint about them. Searching for
  // "color" would find a markup tag if the runner compared the raw text.
  const auto result = Play(
      "click LoginButton\n"
      "expect text 아이디와\n"
      "expect no_text color\n");
  EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(ScriptRunnerTest, WaitForStepsFramesUntilTheTextShows) {
  const auto result = Play(
      "type IdInput a\n"
      "type PwInput b\n"
      "click LoginButton\n"
      "wait_for 환영합니다 2\n");
  // Fatal, because the clock says nothing about the wait once the wait itself has failed.
  ASSERT_TRUE(result.ok) << result.message;
  // It stopped soon after the answer, not at its limit.
  EXPECT_LT(game.GameTime(), 1.0);
}

TEST_F(ScriptRunnerTest, BackKeyReachesTheGameInTheNextFrame) {
  // No wait stands between the two steps, so the back step itself must let the game handle the key
  // before the next one reads the screen.
  const auto result = Play("back\nexpect text \"뒤로 가기\"\n");
  EXPECT_TRUE(result.ok) << result.message;
  EXPECT_EQ(game.FindObject<app_test::LoginScreen>()->back_presses, 1);
}

TEST_F(ScriptRunnerTest, StopsAtTheFirstFailedStepWithItsLineAndScreen) {
  // The line counts from 1 within the script text; the reason is a part of the message, not the
  // whole of it.
  struct Case {
    const char* script;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"dump\nexpect text 없는글\nclick LoginButton\n", 2, "not on the screen"},
      {"click Nothing\n", 1, "nothing to click"},
      {"click Message\n", 1, "not a button"},
      {"type LoginButton x\n", 1, "no input field"},
      {"expect value IdInput x\n", 1, "holds \"\""},
      {"type PwInput secret\nexpect value PwInput other\n", 2, "holds another password"},
      {"expect scene Main\n", 1, "not \"Main\""},
      {"expect inactive LoginButton\n", 1, "is active"},
      {"expect disabled LoginButton\n", 1, "interactable"},
      {"expect quit\n", 1, "did not ask to quit"},
      {"wait_for 없는글 0.5\n", 1, "did not show within 0.5 s"},
  };
  for (const auto& c : cases) {
    // Emptied for each case, or the screen printed by an earlier failure would satisfy the search
    // below.
    out.str("");
    const auto result = Play(c.script);
    EXPECT_FALSE(result.ok) << c.script;
    EXPECT_EQ(result.line, c.line) << c.script;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
    EXPECT_NE(out.str().find("---- screen at line"), std::string::npos);
    // Matters from the PwInput row on: the password typed there stays in the field for the rows
    // after it.
    EXPECT_EQ(result.message.find("secret"), std::string::npos);
  }
  // A failed click ran no handler.
  EXPECT_EQ(game.FindWidget<engine::Text>("Message")->GetText(), "");
}

TEST_F(ScriptRunnerTest, DisabledOrHiddenTargetsRefuseTheTap) {
  auto* button = game.FindWidget<engine::Button>("LoginButton");
  button->SetInteractable(false);
  auto result = Play("expect disabled LoginButton\nclick LoginButton\n");
  EXPECT_EQ(result.line, 2);
  EXPECT_NE(result.message.find("does not take taps"), std::string::npos);
  // Taps are allowed again before the button is hidden, so only its being hidden can explain the
  // second refusal.
  button->SetInteractable(true);
  button->SetActive(false);
  result = Play("expect inactive LoginButton\nclick 로그인\n");
  EXPECT_EQ(result.line, 2);
  EXPECT_EQ(game.FindWidget<engine::Text>("Message")->GetText(), "");
}

TEST_F(ScriptRunnerTest, ATapReachesOnlyWhatIsOnTopAndOnTheScreen) {
  auto& login = *game.FindWidget("LoginPanel");
  auto& cover = game.Ui().AddRoot<engine::Image>("Backdrop");
  // Spans 480 by 800 from the corner and so contains the login panel's whole area, 40 to 440
  // across and 200 to 560 down.
  cover.SetRect(engine::Rect{0, 0, 480, 800});
  struct Case {
    const char* what;
    const char* script;
    const char* reason;  // empty: the tap lands
  };
  const Case cases[] = {
      {"a backdrop over the button", "click LoginButton\n", "covered by Image \"Backdrop\""},
      {"a field under the backdrop", "type IdInput x\n", "covered by Image \"Backdrop\""},
      {"below the screen", "click LoginButton\n", "off the screen"},
      {"on top and on the screen", "click LoginButton\n", ""},
  };
  for (const auto& c : cases) {
    const std::string what = c.what;
    // A row's label also picks its setup: labels beginning with "a " show the cover, and "below
    // the screen" moves the panel. Rewording a label can change what its row tests.
    cover.SetActive(what.starts_with("a "));
    // Set on every pass, so the last row gets the panel back from y 900, which is past the 800 the
    // cover spans.
    login.SetRect(what == "below the screen" ? engine::Rect{40, 900, 400, 360} : engine::Rect{40, 200, 400, 360});
    const auto result = Play(c.script);
    EXPECT_EQ(result.ok, std::string(c.reason).empty()) << c.what;
    // For the row with an empty reason this passes by itself, since an empty string is found at
    // position 0; the check of ok decides that row.
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << c.what << ": " << result.message;
  }
  // Only the last tap ran the button's handler.
  EXPECT_NE(game.FindWidget<engine::Text>("Message")->GetText(), "");
}

TEST_F(ScriptRunnerTest, OfTwoShownButtonsOfOneNameTheTapGoesToTheTopOne) {
  // Two stacked panels, each with its own close button in the same place.
  int closed = 0;
  for (int level = 0; level < 2; ++level) {
    auto& panel = game.Ui().AddRoot<engine::Panel>("Stacked" + std::to_string(level));
    panel.SetRect(engine::Rect{0, 0, 480, 800});
    panel.SetLayer(10 + level);
    auto& close = panel.Add<engine::Button>("OverlayClose", "닫기");
    close.SetRect(engine::Rect{400, 8, 72, 48});
    // The level is copied because the loop variable is gone when the handler runs. The reference
    // to panel binds to the widget itself, and closed lives until the test ends.
    close.AddOnClick([&closed, level, &panel] {
      closed = 10 + level;
      panel.SetActive(false);
    });
  }
  EXPECT_TRUE(Play("click OverlayClose\n").ok);
  // The panel on layer 11 takes the first tap and hides itself, which leaves the button on layer
  // 10 for the second tap, found by caption this time.
  EXPECT_EQ(closed, 11);
  EXPECT_TRUE(Play("click 닫기\n").ok);
  EXPECT_EQ(closed, 10);
}

TEST_F(ScriptRunnerTest, HoldPressesWaitsAndReleasesOnTheSameButton) {
  auto* button = game.FindWidget<engine::Button>("LoginButton");
  std::vector<std::string> calls;
  // The cast drops the fraction, so a press some frames after the start still reads 0 and a
  // release shortly after two seconds reads 2.
  button->AddOnPress([&] { calls.push_back("press@" + std::to_string(static_cast<int>(game.RealTime()))); });
  button->AddOnRelease([&] { calls.push_back("release@" + std::to_string(static_cast<int>(game.RealTime()))); });
  const auto result = Play("hold LoginButton 2\nexpect text 아이디와\n");
  ASSERT_TRUE(result.ok) << result.message;
  // Down, two seconds, up; the finger came up on the button, so it clicked too.
  EXPECT_EQ(calls, (std::vector<std::string>{"press@0", "release@2"}));
}

TEST_F(ScriptRunnerTest, ComparesNumbersReadsExactTextsAndWaitsForWidgets) {
  auto& panel = *game.FindWidget("LoginPanel");
  panel.Add<engine::Text>("Hp", "416/500");
  panel.Add<engine::Text>("Gold", "1,234");
  auto& late = panel.Add<engine::Button>("Late", "늦게");
  late.SetActive(false);
  // Shows the button after one second, inside the three seconds the script allows, so the click
  // that follows finds it.
  game.FindObject<app_test::LoginScreen>()->Invoke("show", 1.0, [&late] { late.SetActive(true); });
  // "416/500" compares as 416 and "1,234" as 1234, while exact_text wants the text as shown, comma
  // included.
  const auto passes = Play(
      "expect value Hp > 100\n"
      "expect value Hp <= 416\n"
      "expect value Gold == 1234\n"
      "expect exact_text 1,234\n"
      "wait_for widget Late 3\n"
      "click 늦게\n"
      "wait_for scene Login 1\n");
  EXPECT_TRUE(passes.ok) << passes.line << ": " << passes.message;
  struct Case {
    const char* script;
    const char* reason;
  };
  // 416 passes "<= 416" above and fails "> 416" here. Message is empty, and a text without a
  // number fails even a "!=" comparison instead of counting as different.
  const Case cases[] = {
      {"expect value Hp > 416\n", "holds 416, not > 416"},
      {"expect value Message != 0\n", "no number"},
      {"expect exact_text 1,23\n", "no text reads exactly"},
      {"wait_for widget Nobody 0.2\n", "did not show within 0.2 s"},
      {"wait_for scene Main 0.2\n", "did not show within 0.2 s"},
  };
  for (const auto& c : cases) {
    const auto result = Play(c.script);
    EXPECT_FALSE(result.ok) << c.script;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
  }
}

TEST_F(ScriptRunnerTest, ScrollsAListToReachARowAndSlidesASlider) {
  auto& panel = *game.FindWidget("LoginPanel");
  panel.SetRect(engine::Rect{0, 0, 480, 800});
  auto& list = panel.Add<engine::ScrollView>("List");
  list.SetRect(engine::Rect{0, 400, 480, 200});
  // Twelve rows are too many for a list 200 high, so the last is out of view until scrolled to.
  // They share one caption, so the script must name the row.
  for (int i = 0; i < 12; ++i) list.Content().Add<engine::Button>("Row" + std::to_string(i), "줄");
  auto& slider = panel.Add<engine::Slider>("Volume", 0.0F, 100.0F, 50.0F);
  slider.SetRect(engine::Rect{0, 620, 480, 40});
  const auto result = Play(
      "scroll List bottom\n"
      "click Row11\n"
      "slide Volume 80\n"
      "expect value Volume 80\n");
  EXPECT_TRUE(result.ok) << result.line << ": " << result.message;
  const auto hidden = Play("scroll List top\nclick Row11\n");
  EXPECT_EQ(hidden.line, 2);
  EXPECT_NE(hidden.message.find("off the screen"), std::string::npos) << hidden.message;
}

TEST_F(ScriptRunnerTest, ClicksAToggleByItsLabel) {
  auto& toggle = game.FindWidget("LoginPanel")->Add<engine::Toggle>("Remember");
  // The caption belongs to a child text, so a click found by it has to act on the toggle above.
  toggle.Add<engine::Text>("Label", "아이디 저장");
  const auto result = Play(
      "expect value Remember off\n"
      "click \"아이디 저장\"\n"
      "expect value Remember on\n");
  EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(ScriptRunnerTest, NeverLooksThroughTheWholePanelForTheSecondsGiven) {
  auto& panel = *game.FindWidget("LoginPanel");
  auto& list = panel.Add<engine::ScrollView>("Lines");
  list.SetRect(engine::Rect{0, 200, 400, 100});
  for (int i = 0; i < 12; ++i) list.Content().Add<engine::Text>("Line" + std::to_string(i), "줄 " + std::to_string(i));
  auto& hidden = list.Content().Add<engine::Text>("HiddenLine", "숨은 줄");
  hidden.SetActive(false);
  auto& late = panel.Add<engine::Text>("LateLine");
  game.FindObject<app_test::LoginScreen>()->Invoke("late", 1.0, [&late] { late.SetText("늦은 줄"); });
  struct Case {
    const char* script;
    const char* reason;  // empty: it passes
  };
  // The rows share one clock, and the late text is set after one second. The second row watches
  // for 0.5 s and passes; the fifth watches for one second more and so meets the text. Moving or
  // retiming rows changes these outcomes.
  const Case cases[] = {
      {"expect never Lines \"숨은 줄\"\n", ""},           // a row not shown
      {"expect never LoginPanel \"늦은 줄\" 0.5\n", ""},  // not yet
      {"expect no_text \"줄 11\"\n", ""},                 // scrolled out of view...
      {"expect never Lines \"줄 11\"\n", "\"Lines\" shows \"줄 11\""},  // ...yet in the panel
      {"expect never LoginPanel \"늦은 줄\" 1\n", "shows \"늦은 줄\""},
      {"expect never Nothing x\n", "no widget \"Nothing\""},
  };
  for (const auto& c : cases) {
    const auto result = Play(c.script);
    EXPECT_EQ(result.ok, std::string(c.reason).empty()) << c.script << result.message;
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << c.script << result.message;
  }
  // The last check stopped at the line, not at its limit.
  EXPECT_LT(game.GameTime(), 1.6);
}

TEST_F(ScriptRunnerTest, WaitsForAReplyAskingTheServiceOnlyEveryFewFrames) {
  std::vector<std::string> asked;
  // The reader returns the reply's text, or nothing with the reason in why, which the runner must
  // pass on in its message.
  runner.SetReplyReader([&](const std::string& call, std::string& why) -> std::optional<std::string> {
    if (call != "GetFriendList") {
      why = "no read " + call;
      return std::nullopt;
    }
    asked.push_back(call);
    // The first two reads give no rows and the third gives the friend, so exactly three reads show
    // that polling went on and then stopped at the match.
    return asked.size() < 3 ? R"({"rows":[]})" : R"({"rows":[{"nickname":{"S":"용사B"}}]})";
  });
  auto result = Play("wait_for reply GetFriendList 용사B 5\n");
  ASSERT_TRUE(result.ok) << result.message;
  EXPECT_EQ(asked.size(), 3U);
  EXPECT_LT(game.RealTime(), 1.0);  // three reads, not one a frame
  struct Case {
    const char* script;
    const char* reason;
  };
  // The reader keeps answering with 용사B, so the first row runs out its time. The second fails with
  // the reader's own reason.
  const Case cases[] = {
      {"wait_for reply GetFriendList 용사C 0.5\n", "GetFriendList did not answer \"용사C\" within 0.5 s"},
      {"wait_for reply Logout x\n", "no read Logout"},
  };
  for (const auto& c : cases) {
    result = Play(c.script);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(c.reason), std::string::npos) << result.message;
  }
  // With an empty reader the step must fail with a message rather than call it.
  runner.SetReplyReader({});
  result = Play("wait_for reply GetFriendList 용사B\n");
  EXPECT_NE(result.message.find("no service"), std::string::npos) << result.message;
}

TEST_F(ScriptRunnerTest, ThePacingClockCountsTheLimitsAndSpacesTheFrames) {
  // A world slower than the game: every frame waits half a second more than its own.
  double now = 0;
  std::vector<double> waits;
  // The first function tells the time and the second waits until a given one. This wait overshoots
  // by 0.5 s, so each frame costs 0.5 s plus its own length: three frames stay under the limit of
  // 2 s and the fourth passes it.
  runner.SetWaitClock({[&] { return now; },
                       [&](double until) {
                         waits.push_back(until - now);
                         now = until + 0.5;
                       }});
  auto& late = game.FindWidget("LoginPanel")->Add<engine::Text>("Late");
  game.FindObject<app_test::LoginScreen>()->Invoke("late", 1.0, [&late] { late.SetText("늦게"); });
  const auto result = Play("wait_for 늦게 2\n");
  // The text is due after one second of game time, but four frames of the game come to less, so
  // the limit on the outer clock ends the wait first.
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("did not show within 2 s"), std::string::npos) << result.message;
  // Four frames filled two seconds of the world, each waiting for the frame's own time.
  ASSERT_EQ(waits.size(), 4U);
  // A tolerance is needed because each wait is a difference of growing sums of doubles.
  for (double w : waits) EXPECT_NEAR(w, 1.0 / game.TargetFrameRate(), 1e-9);
}

}  // namespace
