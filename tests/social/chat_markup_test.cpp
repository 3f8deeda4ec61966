// The chat markup as every receiver renders it, the ticker and where a
// tapped link leads: the tables of the chat's own rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "social/chat/chat_markup.h"

namespace game {
namespace {

std::optional<std::string> Names(int id) {
  if (id == 1001) return std::string("<color=#ffffff>나무 검</color>");
  if (id == 1002) return std::string("<color=#00ff00>방패</color>");
  return std::nullopt;
}

TEST(ChatMarkupTest, RendersTheFirstTagOfEachKindAndDropsMarkers) {
  struct Case {
    const char* received;
    const char* shown;
  };
  const Case cases[] = {
      {"<item=1001> 팔아요", "[<link=1001><color=#ffffff>나무 검</color></link>] 팔아요"},
      // Both copies of one tag are rendered; a second, different one stays plain.
      {"<item=1001><item=1001>", "[<link=1001><color=#ffffff>나무 검</color></link>][<link=1001><color=#ffffff>나무 검</color></link>]"},
      {"<item=1001> <item=1002>", "[<link=1001><color=#ffffff>나무 검</color></link>] <item=1002>"},
      {"<guild=용사들> 모집", "[<link=guildlink용사들><color=orange>용사들</color></link>] 모집"},
      {"<sss>A 유저가 강화 성공!", "A 유저가 강화 성공!"},
      {"<guildquest>퀘스트", "퀘스트"},
      // No row, not a number, never closed: shown as it came, never a crash.
      {"<item=999999> 없음", "<item=999999> 없음"},
      {"<item=검> 이름", "<item=검> 이름"},
      {"<item=1001", "<item=1001"},
      {"<guild=끝없음", "<guild=끝없음"},
      // A guild name's markup enters the rich text in its literal form.
      {"<guild=a<b>", "<guild=a<b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(RenderChatMarkup(c.received, Names), c.shown) << c.received;
}

TEST(ChatMarkupTest, TickerCutsLongPlainTextsOnACodePoint) {
  const std::string hundred_twenty(120, 'a');
  EXPECT_EQ(TickerText("A", hundred_twenty), "A: " + hundred_twenty);
  EXPECT_EQ(TickerText("A", hundred_twenty + "b"), "A: " + hundred_twenty + "...");
  // A character of two UTF-16 units across the cut is left out whole.
  EXPECT_EQ(TickerText("A", std::string(118, 'a') + "😀"), "A: " + std::string(118, 'a') + "😀");
  EXPECT_EQ(TickerText("A", std::string(119, 'a') + "😀b"), "A: " + std::string(119, 'a') + "...");
  // Coloured texts (announcements) are never cut.
  const std::string coloured = std::string(200, 'a') + "</color>";
  EXPECT_EQ(TickerText("A", coloured), "A: " + coloured);
}

TEST(ChatMarkupTest, LinksLeadToAGuildByItsWholeNameOrToAnItem) {
  EXPECT_EQ(GuildOfLink("guildlink용사길드"), "용사길드");  // only the prefix goes
  EXPECT_EQ(GuildOfLink("1001"), std::nullopt);
  EXPECT_EQ(ItemOfLink("1001"), 1001);
  EXPECT_EQ(ItemOfLink("abc"), std::nullopt);
  EXPECT_EQ(ItemOfLink("12x"), std::nullopt);
  EXPECT_EQ(GetMiddleString("", "<item=", ">"), std::nullopt);
  EXPECT_EQ(GetMiddleString("x <item=검> y", "<item=", ">"), "검");
  EXPECT_EQ(GetMiddleString("x <item=검", "<item=", ">"), "검");
  EXPECT_EQ(GuildQuestText("사냥", 3, "10", "A"), "<guildquest>사냥 길드 퀘스트\n3 / 10\n<A>");
}

}  // namespace
}  // namespace game
