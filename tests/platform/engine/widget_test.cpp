/*
 * Pins down how the widget tree behaves as seen from outside: lookup, clicks and holds,
 * reparenting, typed text, change notifications and the text dump. The tree tests share a fixture
 * that builds one small login panel inside a game and counts clicks on its button. The input
 * field, toggle, slider and image tests construct their widgets directly, with no game behind
 * them. The dump tests build a game of their own and compare complete strings, so a change in
 * spacing, order or wording of the dump shows up there.
 */
#include "platform/engine/widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"

namespace {

// Member order matters here. Each reference is bound by an initializer that adds a widget to the
// one declared above it, so game has to come first and a parent before its children. The fixture
// holds plain references; the widgets live in the game's tree.
struct WidgetTest : ::testing::Test {
  engine::Game game;
  engine::Panel& panel = game.Ui().AddRoot<engine::Panel>("Panel");
  engine::Panel& login = panel.Add<engine::Panel>("Login");
  engine::InputField& id = login.Add<engine::InputField>("IdInput");
  engine::Button& yes = login.Add<engine::Button>("YesButton", "확인");
  int clicks = 0;

  void SetUp() override {
    // Tests that want only their own handlers on the button have to drop this one with
    // RemoveAllOnClick() first.
    yes.AddOnClick([this] { ++clicks; });
  }
};

// A bare name is found at whatever depth it sits, while a name with slashes is walked down from a
// root. The typed form adds a type check on top of the same lookup.
TEST_F(WidgetTest, FindsByNameAndByPath) {
  EXPECT_EQ(game.FindWidget("IdInput"), &id);
  EXPECT_EQ(game.FindWidget<engine::InputField>("Panel/Login/IdInput"), &id);
  EXPECT_EQ(game.FindWidget("Panel/Login"), &login);
  EXPECT_EQ(game.FindWidget("Panel"), &panel);
  // A button's caption is an ordinary child widget named Text, so a path reaches it like other
  // children.
  EXPECT_EQ(game.FindWidget("Panel/Login/YesButton/Text"), &yes.Caption());
  EXPECT_EQ(game.FindWidget("Login/IdInput"), nullptr);  // a path starts at a root
  EXPECT_EQ(game.FindWidget("Panel/Nope"), nullptr);
  // The name exists but belongs to an input field, so the typed lookup gives null instead of a
  // pointer of the wrong type.
  EXPECT_EQ(game.FindWidget<engine::Button>("IdInput"), nullptr);
  EXPECT_EQ(yes.Caption().GetText(), "확인");
}

// Each row sets all three switches, so nothing carries over from the row before. In "parent
// hidden" the button's own flags are both true, yet the inactive login panel above it makes
// Click() return false and leaves the count at 0.
TEST_F(WidgetTest, ClickNeedsActiveThroughParentsAndInteractable) {
  struct Case {
    const char* what;
    bool panel_active;
    bool button_active;
    bool interactable;
    bool clicks;
  };
  const Case cases[] = {
      {"all on", true, true, true, true},
      {"parent hidden", false, true, true, false},
      {"button hidden", true, false, true, false},
      {"not interactable", true, true, false, false},
  };
  for (const auto& c : cases) {
    login.SetActive(c.panel_active);
    yes.SetActive(c.button_active);
    yes.SetInteractable(c.interactable);
    clicks = 0;
    EXPECT_EQ(game.Click("Panel/Login/YesButton"), c.clicks) << c.what;
    EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.what;
  }
  EXPECT_FALSE(game.Click("Missing"));
  EXPECT_FALSE(game.Click("IdInput"));  // not a button
}

// A click runs the handlers that were registered when it began. The first click therefore gives
// "close" and "second", although "close" has already emptied the list, and "rebound", added
// midway, has to wait for the second click.
TEST_F(WidgetTest, HandlerMayRebindTheButtonItRunsOn) {
  std::vector<std::string> calls;
  yes.RemoveAllOnClick();
  yes.AddOnClick([&] {
    calls.push_back("close");
    yes.RemoveAllOnClick();
    yes.AddOnClick([&] { calls.push_back("rebound"); });
  });
  yes.AddOnClick([&] { calls.push_back("second"); });
  game.Click("YesButton");
  game.Click("YesButton");
  EXPECT_EQ(calls, (std::vector<std::string>{"close", "second", "rebound"}));
}

// The button sits under the panel its handler destroys, so Click() must not depend on the widget
// still being in the tree once the handler returns. The lookup inside the handler shows that the
// subtree is unreachable as soon as Destroy() returns, and the click still counts as delivered.
TEST_F(WidgetTest, HandlerMayDestroyItsOwnPanel) {
  yes.RemoveAllOnClick();
  yes.AddOnClick([&] {
    login.Destroy();
    EXPECT_EQ(game.FindWidget("IdInput"), nullptr);
  });
  EXPECT_TRUE(game.Click("YesButton"));
  EXPECT_EQ(game.FindWidget("Login"), nullptr);
  EXPECT_EQ(panel.ChildCount(), 0U);
}

// Press() asks for the same conditions as a click, but Release() asks only for an open hold.
TEST_F(WidgetTest, PressAndReleaseFrameAHoldThatAlwaysEnds) {
  std::vector<std::string> calls;
  yes.AddOnPress([&] { calls.push_back("press"); });
  yes.AddOnRelease([&] { calls.push_back("release"); });
  EXPECT_FALSE(yes.Release());  // no press to end
  EXPECT_TRUE(yes.Press());
  EXPECT_TRUE(yes.Pressed());
  // The panel closes while the finger is down: the hold still ends.
  login.SetActive(false);
  // If hiding the panel blocked the release, whatever the press handler started would have nothing
  // to stop it.
  EXPECT_TRUE(yes.Release());
  EXPECT_FALSE(yes.Pressed());
  EXPECT_FALSE(yes.Press());  // hidden: no new press
  login.SetActive(true);
  // The panel is visible again, so this refusal comes from the interactable flag alone.
  yes.SetInteractable(false);
  EXPECT_FALSE(yes.Press());
  // One entry of each: the early release and the two refused presses ran no handler.
  EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
  EXPECT_EQ(clicks, 0);  // a press and a release are not a click
}

// Moving keeps the same object: its address and its click handler survive, only its path changes.
// The old path stops resolving at once.
TEST_F(WidgetTest, MoveToKeepsTheWidgetAndRefusesLoops) {
  engine::Panel& bar = panel.Add<engine::Panel>("Bar");
  ASSERT_TRUE(yes.MoveTo(bar));
  EXPECT_EQ(yes.Parent(), &bar);
  EXPECT_EQ(game.FindWidget("Panel/Bar/YesButton"), &yes);
  EXPECT_EQ(game.FindWidget("Panel/Login/YesButton"), nullptr);
  EXPECT_TRUE(game.Click("YesButton"));
  EXPECT_EQ(clicks, 1);
  // Accepting either move would make a widget its own ancestor and cut that loop off from the
  // roots. A refused move returns false and leaves id under login.
  EXPECT_FALSE(login.MoveTo(id));      // into its own child
  EXPECT_FALSE(panel.MoveTo(login));   // into its own descendant
  EXPECT_EQ(id.Parent(), &login);
  // A root moves in as a child and is no longer a root.
  auto& other = game.Ui().AddRoot<engine::Panel>("Other");
  ASSERT_TRUE(other.MoveTo(login));
  EXPECT_EQ(game.Ui().Roots(), (std::vector<engine::Widget*>{&panel}));
  EXPECT_EQ(game.FindWidget("Panel/Login/Other"), &other);
}

// Builds inputs longer than the field's ceiling out of whole pieces, so a Korean syllable of
// several bytes is not split.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Type() filters and cuts the text, stores it, and reports the stored result. For kInteger,
// "-12a3-4" loses the letter and the second minus but keeps the leading one, giving "-1234". A
// limit of 0 means no limit of its own, and a limit of 5000 is still held to kMaxCharacters.
TEST(InputFieldTest, TypingAppliesContentTypeAndCharacterLimit) {
  struct Case {
    engine::ContentType type;
    std::size_t limit;
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {engine::ContentType::kStandard, 0, "hello", "hello"},
      {engine::ContentType::kStandard, 3, "abcdef", "abc"},
      {engine::ContentType::kStandard, 2, "닉네임", "닉네"},  // characters, not bytes
      {engine::ContentType::kInteger, 0, "-12a3-4", "-1234"},
      {engine::ContentType::kInteger, 3, "98765", "987"},
      {engine::ContentType::kPassword, 4, "secret", "secr"},
      // Every field has a ceiling, a limit of its own or not.
      {engine::ContentType::kStandard, 0, Repeat("가", 5000), Repeat("가", engine::InputField::kMaxCharacters)},
      {engine::ContentType::kStandard, 5000, Repeat("x", 3000), Repeat("x", engine::InputField::kMaxCharacters)},
      {engine::ContentType::kInteger, 0, Repeat("7", 2000), Repeat("7", engine::InputField::kMaxCharacters)},
  };
  for (const auto& c : cases) {
    // A fresh field for each row keeps the handler lists at one entry each.
    engine::InputField field("f");
    field.SetContentType(c.type);
    field.SetCharacterLimit(c.limit);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field.AddOnValueChanged([&](const std::string& t) { changes.push_back(t); });
    field.AddOnEndEdit([&](const std::string& t) { ends.push_back(t); });
    ASSERT_TRUE(field.Type(c.typed));
    EXPECT_EQ(field.GetText(), c.kept) << c.typed;
    // Handlers get the kept text, once per Type() call: "abcdef" with limit 3 reports "abc" a
    // single time.
    EXPECT_EQ(changes, std::vector<std::string>{c.kept}) << c.typed;
    EXPECT_EQ(ends, std::vector<std::string>{c.kept}) << c.typed;
  }
}

// Type() replaces the text, so typing "a" twice leaves "a". The edit ends both times, but the
// value changed only the first time. A field that is not interactable refuses the call and keeps
// its text.
TEST(InputFieldTest, TypingTheSameTextEndsTheEditWithoutAChange) {
  engine::InputField field("f");
  int changes = 0;
  int ends = 0;
  field.AddOnValueChanged([&](const std::string&) { ++changes; });
  field.AddOnEndEdit([&](const std::string&) { ++ends; });
  field.Type("a");
  field.Type("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ends, 2);
  field.SetInteractable(false);
  EXPECT_FALSE(field.Type("b"));
  EXPECT_EQ(field.GetText(), "a");
}

// The toggle starts off: the click reports true, SetIsOn(false) reports false, and the last call
// turns it on without a report. That is why seen ends in false while IsOn() is true.
TEST(ToggleSliderTest, ChangeHandlersRunOnlyOnAChange) {
  engine::Toggle toggle("AutoToggle");
  std::vector<bool> seen;
  toggle.AddOnValueChanged([&](bool on) { seen.push_back(on); });
  toggle.SetIsOn(false);  // no change
  EXPECT_TRUE(toggle.Click());
  toggle.SetIsOn(false);
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle.IsOn());

  // The slider runs from 0 to 10 and starts at 5. Values are clamped before they are compared, so
  // 12 is reported as 10, the following 10 is no change, and -3 is reported as 0.
  engine::Slider slider("Volume", 0, 10, 5);
  std::vector<float> values;
  slider.AddOnValueChanged([&](float v) { values.push_back(v); });
  slider.SetValue(12);  // clamped to 10
  slider.SetValue(10);  // no change
  slider.SetValue(-3);
  slider.SetRange(2, 8);  // pulls 0 up to 2
  EXPECT_EQ(values, (std::vector<float>{10, 0, 2}));
  slider.SetInteractable(false);
  EXPECT_FALSE(slider.Drag(5));
  EXPECT_EQ(slider.Value(), 2);
}

TEST(ImageTest, FillAmountStaysWithinZeroAndOne) {
  engine::Image image("HpBar");
  const std::pair<float, float> cases[] = {{0.5F, 0.5F}, {-1.0F, 0.0F}, {2.0F, 1.0F}};
  for (auto [in, out] : cases) {
    image.SetFillAmount(in);
    EXPECT_EQ(image.FillAmount(), out) << in;
  }
  EXPECT_FALSE(image.Sprite().has_value());
}

// The dump goes depth first in order of creation, two spaces deeper per level. Inactive widgets
// are left out, line breaks in a text are escaped, and a password prints one star per character,
// so seven for "hunter2". Children a widget makes for itself, such as the button's Text and the
// list's Content, are shown too.
TEST(DumpTest, ShowsActiveWidgetsWithTheirStateAndHidesPasswords) {
  engine::Game game;
  game.RegisterScene(1, "1.StartScene", [](engine::Game& g) {
    auto& canvas = g.Ui().AddRoot<engine::Panel>("Canvas");
    auto& title = canvas.Add<engine::Text>("Title", "로그인\n<color=#ff0000>!</color>");
    title.SetColor(engine::Color::Red());
    auto& pw = canvas.Add<engine::InputField>("PWInput");
    pw.SetContentType(engine::ContentType::kPassword);
    pw.SetText("hunter2");
    canvas.Add<engine::InputField>("IDInput").SetPlaceholder("아이디");
    canvas.Add<engine::Button>("YesButton", "확인").SetInteractable(false);
    canvas.Add<engine::Toggle>("AutoLogin", true);
    canvas.Add<engine::Image>("Logo").SetSprite("UI/logo");
    canvas.Add<engine::Panel>("Hidden").SetActive(false);
    canvas.Add<engine::ScrollView>("List").SetRect(engine::Rect{0, 100, 480, 300});
  });
  game.LoadScene("1.StartScene");
  const std::string expected =
      "scene \"1.StartScene\" (1)\n"
      "Panel \"Canvas\"\n"
      "  Text \"Title\" \"로그인\\n<color=#ff0000>!</color>\" #FF0000FF\n"
      "  InputField \"PWInput\" \"*******\" password\n"
      "  InputField \"IDInput\" \"\" placeholder=\"아이디\"\n"
      "  Button \"YesButton\" [disabled]\n"
      "    Text \"Text\" \"확인\"\n"
      "  Toggle \"AutoLogin\" on\n"
      "  Image \"Logo\" sprite=\"UI/logo\"\n"
      "  ScrollView \"List\" scroll=1.00 @(0,100 480x300)\n"
      "    Panel \"Content\"\n";
  EXPECT_EQ(game.Dump(), expected);
  // Holds even if the expected layout above is edited later: the password must not turn up on a
  // different line either.
  EXPECT_EQ(game.Dump().find("hunter2"), std::string::npos);
}

// Siblings count as alike although the numbers in their names and their positions differ. With a
// caption in Cell2 the runs left are Cell0 to Cell1 and Cell3 to Cell4, two each, so everything is
// written out.
TEST(DumpTest, FoldsARunOfAlikeSiblingsIntoOneLine) {
  engine::Game game;
  auto& bag = game.Ui().AddRoot<engine::Panel>("Bag");
  for (int i = 0; i < 5; ++i) {
    auto& cell = bag.Add<engine::Panel>("Cell" + std::to_string(i));
    cell.SetRect(engine::Rect{static_cast<float>(i) * 10, 0, 10, 10});
    cell.Add<engine::Button>("CellButton" + std::to_string(i)).SetInteractable(false);
  }
  // A cell that holds something breaks the run; two alike are not folded.
  game.FindWidget<engine::Button>("CellButton2")->Caption().SetText("검");
  EXPECT_EQ(game.Ui().Dump(),
            "Panel \"Bag\"\n"
            "  Panel \"Cell0\" @(0,0 10x10)\n"
            "    Button \"CellButton0\" [disabled]\n"
            "      Text \"Text\" \"\"\n"
            "  Panel \"Cell1\" @(10,0 10x10)\n"
            "    Button \"CellButton1\" [disabled]\n"
            "      Text \"Text\" \"\"\n"
            "  Panel \"Cell2\" @(20,0 10x10)\n"
            "    Button \"CellButton2\" [disabled]\n"
            "      Text \"Text\" \"검\"\n"
            "  Panel \"Cell3\" @(30,0 10x10)\n"
            "    Button \"CellButton3\" [disabled]\n"
            "      Text \"Text\" \"\"\n"
            "  Panel \"Cell4\" @(40,0 10x10)\n"
            "    Button \"CellButton4\" [disabled]\n"
            "      Text \"Text\" \"\"\n");
  // With the caption empty again the five cells form one run and fold into a single line.
  game.FindWidget<engine::Button>("CellButton2")->Caption().SetText("");
  EXPECT_EQ(game.Ui().Dump(), "Panel \"Bag\"\n  Panel \"Cell0\" … \"Cell4\" (5 alike)\n");
}

TEST(DumpTest, EmptyGameSaysSo) {
  engine::Game game;
  EXPECT_EQ(game.Dump(), "scene: none\n");
}

}  // namespace
