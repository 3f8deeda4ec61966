/*
 * Feeds text to the script parser and checks its result, with no game running. Accepted text gives
 * steps, each with its line, verb and decoded arguments; refused text gives an error with its line
 * and no steps, so the valid part before an error cannot be run.
 */
#include "app/frontend/script.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(ScriptTest, ParsesStepsWordsAndQuotes) {
  const auto script = frontend::ParseScript(
      "# comment\n"
      "\n"
      "click LoginButton\r\n"
      "  type IdInput \"테스터 01\"\n"
      "expect text \"say \\\"hi\\\"\\nnext\"\n"
      "wait 1.5\n"
      "wait_for 환영합니다 3\n"
      "expect value PwInput \"\"\n"
      "back\n");
  ASSERT_TRUE(script.Ok()) << script.error;
  // Fatal, because the loop below indexes the steps by the length of the expected table.
  ASSERT_EQ(script.steps.size(), 7U);
  struct Expected {
    int line;
    const char* verb;
    Words args;
  };
  // Escapes inside quotes are decoded to a quote and a line break, and "" remains as an empty
  // argument instead of vanishing.
  const Expected expected[] = {
      {3, "click", {"LoginButton"}},
      {4, "type", {"IdInput", "테스터 01"}},
      {5, "expect", {"text", "say \"hi\"\nnext"}},
      {6, "wait", {"1.5"}},
      {7, "wait_for", {"환영합니다", "3"}},
      {8, "expect", {"value", "PwInput", ""}},
      {9, "back", {}},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(script.steps[i].line, expected[i].line);
    EXPECT_EQ(script.steps[i].verb, expected[i].verb);
    EXPECT_EQ(script.steps[i].args, expected[i].args);
  }
}

TEST(ScriptTest, TakesTheWaitingFormsWithTheirLimits) {
  // Both forms appear without seconds and with them, so the limit is optional.
  for (const char* text : {"wait_for reply GetFriendList 용사B\n", "wait_for reply GetFriendList \"용사 B\" 30\n",
                           "expect never ChatPanel \"안 보일 줄\"\n", "expect never ChatPanel 줄 2.5\n"}) {
    const auto script = frontend::ParseScript(text);
    EXPECT_TRUE(script.Ok()) << text << script.error;
  }
}

TEST(ScriptTest, RefusesAMalformedScriptWithItsLine) {
  struct Case {
    const char* text;
    int line;
  };
  const Case cases[] = {
      {"dump\njump x\n", 2},         // unknown step
      {"click\n", 1},                // missing its target
      {"back now\n", 1},             // too many words
      {"type IdInput \"open\n", 1},  // unclosed quote
      {"wait soon\n", 1},
      {"wait -1\n", 1},
      {"frames 1.5\n", 1},
      {"wait_for x later\n", 1},
      {"expect smell x\n", 1},
      {"expect value x\n", 1},
      {"expect value Hp ~ 3\n", 1},       // not a comparison
      {"expect value Hp > many\n", 1},
      {"wait_for scene\n", 1},            // no name
      {"wait_for widget W soon\n", 1},
      {"scroll List middle\n", 1},
      {"scroll page far\n", 1},
      {"hold Button long\n", 1},
      {"slide Volume loud\n", 1},
      {"dump\n\nexpect quit now\n", 3},
      {"wait_for reply GetFriendList\n", 1},  // no text
      {"wait_for reply GetFriendList x soon\n", 1},
      {"expect never Lines\n", 1},
      {"expect never Lines x soon\n", 1},
  };
  for (const auto& c : cases) {
    const auto script = frontend::ParseScript(c.text);
    EXPECT_FALSE(script.Ok()) << c.text;
    EXPECT_EQ(script.error_line, c.line) << c.text;
    // Holds even where a valid dump comes before the bad line: steps already read are dropped.
    EXPECT_TRUE(script.steps.empty());
  }
}

}  // namespace
