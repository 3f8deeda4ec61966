/*
 * Holds the rich text reader to exact results: marked-up text goes in, and the runs, plain text or
 * link ids that come out are compared whole. Nearly every parse starts from white at size 14, so a
 * run that differs shows what a tag changed. The later tests build on the same reader: typed text
 * is put in its literal form and read back, a label passes on link taps, and one test counts
 * search steps instead of looking at output. The last test measures and cuts strings in UTF-16
 * units.
 */
#include "platform/engine/rich_text.h"

#include "core/chat_text.h"
#include "platform/engine/text.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextRun;

// The base colour handed to the parser; text outside a colour tag must come back in it.
constexpr Color kWhite = Color::White();
constexpr Color kRed{1, 0, 0, 1};

// A run lists text, colour, bold, italic and size. Closing a tag brings back the style before it:
// "<size=30>큰</size>작은" gives a run at 30, then one at 14. Tags that enclose no text of their own
// add no empty run.
TEST(RichTextTest, ReadsTagsIntoRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"평범한 글", {{"평범한 글", kWhite, false, false, 14}}},
      {"<color=#ff0000>빨강</color> 흰", {{"빨강", kRed, false, false, 14}, {" 흰", kWhite, false, false, 14}}},
      {"<color=red><b>굵게</b></color>", {{"굵게", kRed, true, false, 14}}},
      {"<size=30>큰</size>작은", {{"큰", kWhite, false, false, 30}, {"작은", kWhite, false, false, 14}}},
      {"<i>기울임</i>", {{"기울임", kWhite, false, true, 14}}},
      {"<color=#00ff0080>반</color>", {{"반", Color{0, 1, 0, 128.0F / 255.0F}, false, false, 14}}},
      // Not tags: shown as typed.
      {"a < b > c", {{"a < b > c", kWhite, false, false, 14}}},
      {"<unknown>x", {{"<unknown>x", kWhite, false, false, 14}}},
      {"</b>x", {{"</b>x", kWhite, false, false, 14}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", kWhite, false, false, 14}}},
      // An open tag never closed styles to the end.
      {"<b>끝까지", {{"끝까지", kWhite, true, false, 14}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::ParseRichText(c.text, kWhite, 14), c.runs) << c.text;
  }
}

TEST(RichTextTest, PlainTextDropsOnlyRealTags) {
  EXPECT_EQ(engine::PlainText("<color=#ff0000>공격력</color> <b>+10</b>\n다음"), "공격력 +10\n다음");
  EXPECT_EQ(engine::PlainText("1 < 2 <3"), "1 < 2 <3");
}

// Three digits are short for six, so "#f00" equals "#ff0000"; eight digits carry alpha last. Names
// match in any case.
TEST(RichTextTest, ParsesColourForms) {
  Color c;
  ASSERT_TRUE(engine::ParseColor("#f00", c));
  EXPECT_EQ(c, kRed);
  ASSERT_TRUE(engine::ParseColor("#FF0000FF", c));
  EXPECT_EQ(c, kRed);
  ASSERT_TRUE(engine::ParseColor("Yellow", c));
  EXPECT_EQ(c, (Color{1, 1, 0, 1}));
  // Four and ten digits are refused, as are non-hex digits and a word that merely starts with a
  // colour's name.
  for (const char* bad : {"", "#", "#ff00", "#gg0000", "#ff00000000", "reddish"}) {
    EXPECT_FALSE(engine::ParseColor(bad, c)) << bad;
  }
}

}  // namespace

namespace {

// Runs of '<' with and without a closing '>' somewhere after them: the
// searches for tag ends must grow with the text, not with its square.
TEST(RichTextTest, LongRunsOfOpeningBracketsCostLinearWork) {
  // Returns the parser's own count of searched characters. The empty check matters because
  // EXPECT_EQ does not stop the test, and runs[0] would then read past the end.
  const auto work = [](const std::string& text) {
    std::size_t searched = 0;
    const auto runs = engine::ParseRichText(text, kWhite, 14, searched);
    EXPECT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs.empty() ? "" : runs[0].text, text);
    return searched;
  };
  for (const std::string tail : {"", ">", "x>y", "<b"}) {
    for (const std::size_t n : {1000U, 4000U, 16000U}) {
      const std::string text = std::string(n, '<') + tail;
      // For 1000 brackets and ">" the limit is 3 * 1001 + 8 = 3011; searching afresh to the end
      // from each bracket would take about 500,000 steps.
      EXPECT_LE(work(text), 3 * text.size() + 8) << n << " '<' then \"" << tail << "\"";
    }
  }
  EXPECT_EQ(engine::PlainText("<<b>x</b>"), "<x") << "a '<' before a real tag stays text";
}

}  // namespace

namespace {

TEST(RichTextTest, LinksAreRegionsAndTheLiteralFormShowsTextAsTyped) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // The sixth field is the link id, empty where left out. Text after </noparse> joins the run
  // before it when the style is the same.
  const Case cases[] = {
      {"[<link=1001><color=red>검</color></link>]",
       {{"[", kWhite, false, false, 14}, {"검", kRed, false, false, 14, "1001"}, {"]", kWhite, false, false, 14}}},
      {"<link=guildlink용사>용사</link>", {{"용사", kWhite, false, false, 14, "guildlink용사"}}},
      // A link without an id, and a link never closed.
      {"<link=>x</link>", {{"<link=>x</link>", kWhite, false, false, 14}}},
      {"<link=7>끝까지", {{"끝까지", kWhite, false, false, 14, "7"}}},
      {"<noparse><color=red>x</color></noparse>y", {{"<color=red>x</color>y", kWhite, false, false, 14}}},
      {"<noparse><b>열린 채", {{"<b>열린 채", kWhite, false, false, 14}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::ParseRichText(c.text, kWhite, 14), c.runs) << c.text;
  }
  // An id that occurs twice is listed once, at its first place.
  EXPECT_EQ(engine::LinksOf("<link=1>a</link><link=2>b</link><link=1>c</link>"),
            (std::vector<std::string>{"1", "2"}));
}

// The hard input is one that itself holds "</noparse>": merely wrapping it would end the literal
// part early and let the rest act as tags.
TEST(RichTextTest, TheLiteralFormOfAnyTextReadsBackAsThatText) {
  for (const char* typed : {"<color=red>시스템</color>", "<noparse>a</noparse>", "</noparse><", "<<>>", "평범"}) {
    EXPECT_EQ(engine::PlainText(core::LiteralRichText(typed)), typed);
    EXPECT_TRUE(engine::LinksOf(core::LiteralRichText(std::string("<link=1>") + typed + "</link>")).empty());
  }
}

TEST(RichTextTest, ALinkTapReachesItsHandlerOnlyForALinkTheTextHolds) {
  engine::Text label("Line", "[<link=1001>검</link>]");
  std::vector<std::string> tapped;
  EXPECT_FALSE(label.ClickLink("1001"));  // no handler yet
  label.SetLinkHandler([&](const std::string& link) { tapped.push_back(link); });
  EXPECT_TRUE(label.ClickLink("1001"));
  EXPECT_FALSE(label.ClickLink("1002"));
  // An inactive label refuses even a link it holds, so the handler has run just once by the end.
  label.SetActive(false);
  EXPECT_FALSE(label.ClickLink("1001"));
  EXPECT_EQ(tapped, std::vector<std::string>{"1001"});
}

// Sizes are two bytes a unit: "abc" is 6, and the emoji, a surrogate pair, is 4.
TEST(ChatTextTest, Utf16SizesAndCutsOnCodePoints) {
  EXPECT_EQ(core::Utf16Bytes("abc"), 6U);
  EXPECT_EQ(core::Utf16Bytes("가나"), 4U);
  EXPECT_EQ(core::Utf16Bytes("😀"), 4U);
  EXPECT_EQ(core::Utf16Prefix("가나다", 2), "가나");
  // A character of two units is never split.
  EXPECT_EQ(core::Utf16Prefix("a😀b", 2), "a");
  // The limit counts units, not characters: 1 for "a" and 2 for the emoji make 3, so it just fits.
  EXPECT_EQ(core::Utf16Prefix("a😀b", 3), "a😀");
  EXPECT_EQ(core::Utf16Prefix("ab", 10), "ab");
}

}  // namespace
