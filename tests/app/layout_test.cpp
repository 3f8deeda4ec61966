/*
 * The tests build small widget trees in code, run Layout::Compute on them and compare the rects,
 * tap targets and draw order it reports with numbers worked out for a screen of 480 by 800. Rects
 * read from a Layout are those of its last Compute, so a test that changes a widget or a scroll
 * computes again before it looks. Two further parts are covered beside it: ApplyLayout, which
 * writes rects into named widgets from a table, and CheckLayout, which reads a computed layout and
 * returns its problems as text. Expected heights come from NaturalHeight where they depend on
 * fonts, and are written out where they follow from given rects.
 */
#include "platform/engine/layout.h"

#include <gtest/gtest.h>

#include "platform/engine/layout_check.h"
#include "platform/engine/layout_table.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/widget_tree.h"

namespace {

using engine::Rect;

// A widget that was not placed records a failure with its name and yields an empty rect, so the
// test goes on to its other checks instead of reading an empty optional.
Rect At(const engine::Layout& layout, const engine::Widget& w) {
  auto r = layout.RectOf(w);
  EXPECT_TRUE(r.has_value()) << w.Name();
  return r.value_or(Rect{});
}

TEST(LayoutTest, StacksChildrenWithoutRectsFullWidthInOrder) {
  engine::WidgetTree tree;
  auto& root = tree.AddRoot<engine::Panel>("Root");
  auto& first = root.Add<engine::Button>("First", "하나");
  auto& hidden = root.Add<engine::Button>("Hidden", "숨김");
  // Switched off before Compute and set between two active siblings, so that a leftover gap for it
  // would show in the position of the input below.
  hidden.SetActive(false);
  auto& input = root.Add<engine::InputField>("Input");
  auto& placed = root.Add<engine::Image>("Placed");
  placed.SetRect(Rect{10, 700, 50, 50});
  auto& last = root.Add<engine::Button>("Last");

  engine::Layout layout;
  layout.Compute(tree);
  // Padding and spacing are read from the layout's own options, so the expectations still hold
  // when the defaults change.
  const float pad = layout.Options().padding;
  const float gap = layout.Options().spacing;

  // A root without a rect takes the full width of 480 and exactly the height its children need.
  EXPECT_EQ(At(layout, root), (Rect{0, 0, 480, layout.NaturalHeight(root, 480)}));
  const Rect a = At(layout, first);
  EXPECT_EQ(a, (Rect{pad, pad, 480 - 2 * pad, layout.NaturalHeight(first, 480 - 2 * pad)}));
  // The inactive button takes no room and is not placed.
  EXPECT_FALSE(layout.RectOf(hidden).has_value());
  const Rect b = At(layout, input);
  // One gap separates the two, not two: the hidden button between them adds neither its height nor
  // its spacing.
  EXPECT_FLOAT_EQ(b.y, a.y + a.height + gap);
  // A rect of its own is kept and the stack goes on as if it were not there.
  EXPECT_EQ(At(layout, placed), (Rect{10, 700, 50, 50}));
  // The last button follows the input directly, although the placed image comes between them in
  // the order of adding.
  EXPECT_FLOAT_EQ(At(layout, last).y, b.y + b.height + gap);
  // The caption fills its button.
  EXPECT_EQ(At(layout, first.Caption()), a);
}

TEST(LayoutTest, OwnRectsAreRelativeToTheParent) {
  engine::WidgetTree tree;
  auto& panel = tree.AddRoot<engine::Panel>("Panel");
  panel.SetRect(Rect{40, 200, 400, 300});
  auto& inner = panel.Add<engine::Panel>("Inner");
  inner.SetRect(Rect{10, 20, 100, 100});
  auto& stacked = inner.Add<engine::Text>("Label", "가");
  engine::Layout layout;
  layout.Compute(tree);
  // Offsets add up through the parents: x is 40 + 10 and y is 200 + 20, while the size stays the
  // widget's own 100 by 100.
  EXPECT_EQ(At(layout, inner), (Rect{50, 220, 100, 100}));
  const float pad = layout.Options().padding;
  // The label has no rect, so it is stacked inside the inner panel, and its padding counts from
  // that panel's screen position of 50, 220.
  EXPECT_FLOAT_EQ(At(layout, stacked).x, 50 + pad);
  EXPECT_FLOAT_EQ(At(layout, stacked).y, 220 + pad);
}

TEST(LayoutTest, RootsWithoutRectsStackDownAPageThatScrolls) {
  engine::WidgetTree tree;
  auto& hud = tree.AddRoot<engine::Panel>("Hud");
  // With a rect of its own the HUD stays out of the stack of roots, which is why the first panel
  // below is still expected at y 0 and not at 60.
  hud.SetRect(Rect{0, 0, 480, 60});
  auto& first = tree.AddRoot<engine::Panel>("First");
  // Sixteen buttons make the page taller than the 800 of the screen; without that overflow there
  // would be nothing to scroll.
  for (int i = 0; i < 16; ++i) first.Add<engine::Button>("A" + std::to_string(i));
  auto& second = tree.AddRoot<engine::Panel>("Second");
  auto& last = second.Add<engine::Button>("Last");
  engine::Layout layout;
  layout.Compute(tree);
  const float h1 = layout.NaturalHeight(first, 480);
  const float h2 = layout.NaturalHeight(second, 480);
  EXPECT_EQ(At(layout, first), (Rect{0, 0, 480, h1}));
  EXPECT_EQ(At(layout, second), (Rect{0, h1, 480, h2}));
  // Stops the test here if the page fits the screen, since the scroll checks below would then
  // prove nothing.
  ASSERT_GT(layout.PageHeight(), 800);
  EXPECT_FLOAT_EQ(layout.PageHeight(), h1 + h2);

  // Scrolled to the end the last button is on the screen; the fixed HUD stays put.
  layout.SetPageScroll(1e6F);
  // The scroll is held to what overflows: a page 1000 high could scroll by 200 at most, however
  // large the number asked for. The limit is applied at once, before the next Compute.
  EXPECT_FLOAT_EQ(layout.PageScroll(), h1 + h2 - 800);
  layout.Compute(tree);
  const Rect r = At(layout, last);
  EXPECT_LE(r.y + r.height, 800);
  // The point lies one unit inside the button's corner, so the tap is tested against the scrolled
  // position and not against the edge.
  EXPECT_EQ(layout.HitTest(r.x + 1, r.y + 1), &last);
  EXPECT_EQ(At(layout, hud), (Rect{0, 0, 480, 60}));
  // The page shrinks: the scroll follows it back.
  first.SetActive(false);
  // With the first panel gone the rest fits on the screen, so the largest allowed scroll is 0, and
  // Compute has to pull the old value back to it.
  layout.Compute(tree);
  EXPECT_FLOAT_EQ(layout.PageScroll(), 0);
  EXPECT_FLOAT_EQ(At(layout, second).y, 0);
}

TEST(LayoutTest, AFixedParentSqueezesAStackThatOverflowsIt) {
  engine::WidgetTree tree;
  auto& dialog = tree.AddRoot<engine::Panel>("Dialog");
  dialog.SetRect(Rect{40, 100, 400, 200});
  std::vector<engine::Button*> buttons;
  // The tree's widgets are kept here as plain pointers, to reach single buttons by index after
  // they have been placed.
  for (int i = 0; i < 6; ++i) buttons.push_back(&dialog.Add<engine::Button>("B" + std::to_string(i)));
  engine::Layout layout;
  layout.Compute(tree);
  const Rect lastRect = At(layout, *buttons.back());
  // The dialog spans y 100 to 300, so the last button must end by 300; the hundredth allows for
  // float rounding as the heights are summed.
  EXPECT_LE(lastRect.y + lastRect.height, 300 + 0.01F);  // inside the dialog
  // 384 is the dialog's width of 400 less 8 on each side. It is written out here and not read from
  // the options, so it has to follow if the padding changes.
  EXPECT_LT(lastRect.height, layout.NaturalHeight(*buttons.back(), 384));
  // The squeeze is shared evenly: equal buttons stay equal, and the last one does not take all the
  // loss.
  EXPECT_FLOAT_EQ(At(layout, *buttons[0]).height, lastRect.height);
  // A stack that fits keeps its natural heights.
  for (int i = 2; i < 6; ++i) buttons[static_cast<std::size_t>(i)]->SetActive(false);
  layout.Compute(tree);
  EXPECT_FLOAT_EQ(At(layout, *buttons[1]).height, layout.NaturalHeight(*buttons[1], 384));
}

// NaturalHeight works on widgets that belong to no tree and needs no Compute before it.
TEST(LayoutTest, TextGrowsWithLinesAndWrapping) {
  engine::Text one("One", "한 줄");
  engine::Text two("Two", "첫 줄\n둘째 줄");
  engine::Text tagged("Tagged", "<color=#ff0000>한 줄</color>");
  engine::Text wide("Wide", std::string(60 * 3, 'x'));  // wider than the screen
  engine::Layout layout;
  const float h1 = layout.NaturalHeight(one, 400);
  EXPECT_GT(layout.NaturalHeight(two, 400), h1);
  EXPECT_FLOAT_EQ(layout.NaturalHeight(tagged, 400), h1);  // tags take no room
  // The 180 letters hold no space, so the height can grow only if the text is also broken inside a
  // word.
  EXPECT_GT(layout.NaturalHeight(wide, 400), h1);
}

TEST(LayoutTest, HitTestFindsWhatATapReaches) {
  engine::WidgetTree tree;
  auto& root = tree.AddRoot<engine::Panel>("Root");
  auto& button = root.Add<engine::Button>("Button");
  button.SetRect(Rect{0, 0, 200, 50});
  auto& icon = button.Add<engine::Image>("Icon");
  icon.SetRect(Rect{5, 5, 20, 20});
  auto& label = root.Add<engine::Text>("Label", "글");
  label.SetRect(Rect{0, 100, 200, 50});
  auto& under = root.Add<engine::Button>("Under");
  under.SetRect(Rect{0, 200, 200, 50});
  // A later root lies over the earlier ones. This one spans y 190 to 290 and so covers the whole
  // of the button at 200 to 250.
  auto& modal = tree.AddRoot<engine::Image>("Backdrop");
  modal.SetRect(Rect{0, 190, 480, 100});
  auto& toast = tree.AddRoot<engine::Image>("ToastBack");
  toast.SetRect(Rect{0, 0, 480, 30});
  // The toast covers y 0 to 30, where the first two taps land. Without this flag it would swallow
  // them as the other backdrop does.
  toast.SetPassesTaps(true);

  engine::Layout layout;
  layout.Compute(tree);
  struct Case {
    float x, y;
    const engine::Widget* expected;
  };
  // In each case nullptr means that no widget receives the tap, whether the point is empty or
  // something there blocks it.
  const Case cases[] = {
      {100, 25, &button},  // the button itself, under a toast's backdrop
      {10, 10, &button},   // its icon passes the tap to it
      {100, 120, nullptr}, // a text takes no taps
      {100, 220, nullptr}, // the backdrop above swallows it
      {300, 400, nullptr}, // nothing there
  };
  for (const auto& c : cases) {
    EXPECT_EQ(layout.HitTest(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  modal.SetActive(false);
  layout.Compute(tree);
  // The same point that was swallowed before now reaches the button, so it was the backdrop alone
  // that stood in the way.
  EXPECT_EQ(layout.HitTest(100, 220), &under);
}

TEST(LayoutTest, ScrollViewScrollsAndClipsItsContent) {
  engine::WidgetTree tree;
  auto& root = tree.AddRoot<engine::Panel>("Root");
  auto& view = root.Add<engine::ScrollView>("List");
  view.SetRect(Rect{0, 100, 480, 200});
  std::vector<engine::Button*> rows;
  // Rows go into the view's Content and not into the view itself, since it is the content that
  // moves when the view scrolls.
  for (int i = 0; i < 10; ++i) rows.push_back(&view.Content().Add<engine::Button>("Row" + std::to_string(i)));

  engine::Layout layout;
  layout.Compute(tree);
  EXPECT_EQ(layout.ScrollViewAt(100, 150), &view);
  const Rect content = At(layout, view.Content());
  // The content has to be higher than the view's 200, or both scroll positions would look the
  // same.
  ASSERT_GT(content.height, 200);
  EXPECT_FLOAT_EQ(content.y, 100);  // at the top
  // A row below the view is placed but cannot be tapped.
  const Rect last = At(layout, *rows.back());
  // RectOf gives the full place of a row, even past the view's lower edge at y 300. The clipping
  // shows in HitTest and in VisibleRectOf, whose height is 0 for such a row.
  EXPECT_GT(last.y, 300);
  EXPECT_EQ(layout.HitTest(100, last.y + 5), nullptr);
  EXPECT_FLOAT_EQ(layout.VisibleRectOf(*rows.back())->height, 0);

  view.SetScrollPosition(0);  // the bottom
  layout.Compute(tree);
  // The content moves up by what does not fit: if it were 500 high, its top would be at 100 - (500
  // - 200) = -200.
  EXPECT_FLOAT_EQ(At(layout, view.Content()).y, 100 - (content.height - 200));
  const Rect moved = At(layout, *rows.back());
  EXPECT_EQ(layout.HitTest(100, moved.y + 5), rows.back());
}

TEST(LayoutTest, HigherLayersDrawAndTakeTapsAboveEarlierSiblings) {
  engine::WidgetTree tree;
  auto& toast = tree.AddRoot<engine::Image>("Toast");
  toast.SetRect(Rect{0, 0, 480, 100});
  toast.SetLayer(30);
  auto& button = tree.AddRoot<engine::Button>("Under", "아래");
  button.SetRect(Rect{0, 0, 480, 100});
  engine::Layout layout;
  layout.Compute(tree);
  // Added later but on a lower layer: the toast still covers it.
  EXPECT_EQ(layout.HitTest(10, 10), nullptr);
  // HitTest gives nullptr both for an empty point and for a blocked one; CoverAt tells them apart
  // by naming the widget that blocks.
  EXPECT_EQ(layout.CoverAt(10, 10), &toast);
  // Items are in drawing order, so the last one is on top.
  EXPECT_EQ(layout.Items().back().widget, &toast);
  // On equal layers the order of adding decides again, and the button, added second, comes out
  // above the toast.
  toast.SetLayer(0);
  layout.Compute(tree);
  EXPECT_EQ(layout.HitTest(10, 10), &button);

  // A panel deep in a small strip opens over the whole screen, above a later root.
  auto& strip = tree.AddRoot<engine::Panel>("Strip");
  strip.SetRect(Rect{0, 600, 480, 60});
  auto& panel = strip.Add<engine::Panel>("Panel");
  // A screen rect is not offset by the parent. Given through SetRect, the same numbers would put
  // the panel at y 600, where the strip begins.
  panel.SetScreenRect(Rect{0, 0, 480, 800});
  panel.SetLayer(10);
  auto& close = panel.Add<engine::Button>("Close", "닫기");
  close.SetRect(Rect{400, 0, 80, 50});
  layout.Compute(tree);
  EXPECT_EQ(At(layout, panel), (Rect{0, 0, 480, 800}));
  // The button's rect is relative to the raised panel at 0, 0, so it covers x 400 to 480 and y 0
  // to 50, and the tap falls inside.
  EXPECT_EQ(layout.HitTest(420, 20), &close);
  // Children rise with their panel: the caption deep inside it is drawn last of all, though
  // neither it nor its button was given a layer.
  EXPECT_EQ(layout.Items().back().widget, &close.Caption());
}

TEST(LayoutTest, FitSizeShrinksAWrappedTextUntilItFitsOrGivesUp) {
  struct Case {
    const char* what;
    std::string text;
    float width, height;
    // Stays empty when no size the function is willing to use makes the text fit.
    std::optional<int> size;
  };
  // A Hangul letter is as wide as the font size and a Latin one half of that. Ten Hangul letters
  // are 200 wide at 20 and need two lines, 54 high, which is too much for a height of 25; at 11
  // they are still 110 wide, and at 10 they fit the width of 100 on one line.
  const Case cases[] = {
      {"fits as it is", "힘", 100, 40, 20},
      {"wraps into the height", "가나다라마바사아자차", 100, 60, 20},  // 200 wide at 20: two lines of 27
      {"shrinks to one line", "가나다라마바사아자차", 100, 25, 10},
      {"Latin is half as wide", "abcdefghij", 120, 30, 20},
      {"never readable", std::string(400, 'x'), 100, 20, std::nullopt},
  };
  for (const auto& c : cases) {
    // The 20 passed in is the upper limit as well as the start: the single letter in the first
    // case has room for more but keeps 20.
    EXPECT_EQ(engine::layout_text::FitSize(c.text, 20, c.width, c.height), c.size) << c.what;
  }
}

TEST(LayoutTableTest, PlacesBarsFillsGridsAndRowsInTheirParents) {
  engine::WidgetTree tree;
  auto& root = tree.AddRoot<engine::Panel>("Screen");
  auto& top = root.Add<engine::Text>("Title", "제목");
  auto& bottom = root.Add<engine::Panel>("Buttons");
  auto& a = bottom.Add<engine::Button>("A", "가");
  auto& b = bottom.Add<engine::Button>("B", "나");
  auto& list = root.Add<engine::ScrollView>("Cells");
  std::vector<engine::Button*> cells;
  // Seven cells in three columns need three rows, the last holding one cell.
  for (int i = 0; i < 7; ++i) cells.push_back(&list.Content().Add<engine::Button>("Cell" + std::to_string(i)));
  // The badge sits inside a cell and not directly under the root, so its table entry must find it
  // further down, through the pattern Count*.
  auto& badge = cells[0]->Add<engine::Text>("Count0", "3");
  auto& fill = root.Add<engine::Panel>("Body");
  constexpr engine::LayoutEntry kTable[] = {
      engine::TopBar("Title", 56),
      engine::Row("Buttons", {0, 720, 480, 80}, 0),
      engine::Grid("Cells", {0, 56, 480, 200}, 3, 100, 0),
      engine::Layered(engine::At("Count*", {120, 70, 40, 30}, 12)),
      engine::Fill("Body", 256, 80),
      engine::At("Missing", {0, 0, 1, 1}),  // nothing by that name: skipped
  };
  // The rects are written into the widgets themselves, so they are read back with GetRect and no
  // Layout is involved.
  engine::ApplyLayout(root, kTable);
  EXPECT_EQ(top.GetRect(), (Rect{0, 0, 480, 56}));
  EXPECT_EQ(a.GetRect(), (Rect{0, 0, 240, 80}));
  EXPECT_EQ(b.GetRect(), (Rect{240, 0, 240, 80}));
  // Index 4 is the second column of the second row: 480 / 3 gives columns of 160, and the rows are
  // 100 high.
  EXPECT_EQ(cells[4]->GetRect(), (Rect{160, 100, 160, 100}));
  // The content holds every row, so the list scrolls.
  EXPECT_EQ(list.Content().GetRect(), (Rect{0, 0, 480, 300}));
  EXPECT_EQ(badge.GetRect(), (Rect{120, 70, 40, 30}));
  EXPECT_TRUE(badge.Layered());
  EXPECT_EQ(badge.FontSize(), 12);
  // Fill keeps 256 free above and 80 below: 800 - 256 - 80 leaves 464. The root has no rect here,
  // so the screen's size is what it is measured against.
  EXPECT_EQ(fill.GetRect(), (Rect{0, 256, 480, 464}));
}

TEST(LayoutCheckTest, NamesEachBrokenRuleAndLetsWhatIsDeclaredPass) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and build from
    // the root alone.
    void (*build)(engine::Panel& root);
    const char* problem;  // empty: the screen keeps every rule
  };
  const Case cases[] = {
      {"siblings apart",
       [](engine::Panel& r) {
         r.Add<engine::Button>("A", "가").SetRect(Rect{0, 0, 100, 50});
         r.Add<engine::Button>("B", "나").SetRect(Rect{0, 60, 100, 50});
       },
       ""},
      {"siblings overlap",
       [](engine::Panel& r) {
         r.Add<engine::Button>("A", "가").SetRect(Rect{0, 0, 100, 50});
         // The two share the area from 50, 25 to 100, 50, which is enough to be reported.
         r.Add<engine::Button>("B", "나").SetRect(Rect{50, 25, 100, 50});
       },
       "Button \"Root/A\" overlaps Button \"Root/B\""},
      {"a badge declared layered",
       [](engine::Panel& r) {
         r.Add<engine::Button>("A", "가").SetRect(Rect{0, 0, 100, 50});
         auto& badge = r.Add<engine::Text>("Badge", "3");
         badge.SetRect(Rect{70, 30, 30, 20});
         // The badge covers a corner of the button, 30 by 20, and would count as an overlap like
         // the case above without this flag.
         badge.SetLayered(true);
       },
       ""},
      {"text too long for its rect",
       [](engine::Panel& r) { r.Add<engine::Text>("Long", "아주 긴 설명이 들어가는 글입니다").SetRect(Rect{0, 0, 60, 14}); },
       "Text \"Root/Long\""},
      {"a button with nothing on it",
       [](engine::Panel& r) { r.Add<engine::Button>("Blank").SetRect(Rect{0, 0, 100, 50}); },
       "Button \"Root/Blank\" has no caption or icon"},
      {"an empty tile that takes no taps",
       [](engine::Panel& r) {
         auto& tile = r.Add<engine::Button>("Tile");
         tile.SetRect(Rect{0, 0, 100, 50});
         // Like the blank button before it, this one has no caption or icon; not taking taps is
         // what excuses it.
         tile.SetInteractable(false);
       },
       ""},
      {"an icon is enough",
       [](engine::Panel& r) {
         auto& b = r.Add<engine::Button>("Icon");
         b.SetRect(Rect{0, 0, 100, 50});
         b.Add<engine::Image>("Picture").SetRect(Rect{0, 0, 50, 50});
       },
       ""},
      {"off the screen",
       [](engine::Panel& r) { r.Add<engine::Button>("Low", "아래").SetRect(Rect{0, 780, 100, 50}); },
       "Button \"Root/Low\" lies off the screen"},
      {"rows scrolled out of a list",
       [](engine::Panel& r) {
         auto& list = r.Add<engine::ScrollView>("List");
         // The view ends at y 750, within the screen. Rows that run on below it are clipped by the
         // list and must not be reported as off the screen.
         list.SetRect(Rect{0, 600, 480, 150});
         for (int i = 0; i < 8; ++i) list.Content().Add<engine::Button>("Row" + std::to_string(i), "줄");
       },
       ""},
  };
  for (const auto& c : cases) {
    engine::WidgetTree tree;
    auto& root = tree.AddRoot<engine::Panel>("Root");
    // The root fills the screen, so the rects in the cases are screen positions too; a button at y
    // 780 with a height of 50 ends at 830 and is off it.
    root.SetRect(Rect{0, 0, 480, 800});
    c.build(root);
    engine::Layout layout;
    layout.Compute(tree);
    std::string all;
    // The problems are joined into one text, so a failing case prints all of them.
    for (const auto& p : engine::CheckLayout(layout)) all += p + "\n";
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(all, "") << c.what;
    } else {
      // Only the expected fragment is searched for; further problems in the same screen do not
      // fail the case.
      EXPECT_NE(all.find(c.problem), std::string::npos) << c.what << ": " << all;
    }
  }
}

}  // namespace
