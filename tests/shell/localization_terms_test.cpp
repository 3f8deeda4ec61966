#include "shell/localization_terms.h"

#include <gtest/gtest.h>

#include <string>

#include "player/player.h"
#include "shell/localization_manage.h"
#include "tests/support/test_game.h"

namespace game {
namespace {

TEST(LocalizationTermsTest, ReadsTheListAndSkipsShortRows) {
  LocalizationTerms terms;
  EXPECT_EQ(terms.Load("Key,Korean,English\nA/1,하나,one\nA/2,둘\n\"A/3\",\"셋, 넷\",\"three, four\"\n"), 2);
  EXPECT_EQ(terms.Find("A/1"), "하나");
  EXPECT_EQ(terms.Find("A/1", 1), "one");
  EXPECT_EQ(terms.Find("A/3"), "셋, 넷");
  EXPECT_FALSE(terms.Find("A/2").has_value());
}

// Every key the game's toasts look up has a term in both languages once the game is set up.
TEST(LocalizationTermsTest, TheShippedListHoldsEveryKeyTheGameAsksFor) {
  testing::TestGame t;
  for (const char* key :
       {"SystemMassage/가방사용", "SystemMassage/가방칸포화", "SystemMassage/경험치획득불가",
        "SystemMassage/닉네임변경성공", "SystemMassage/소환제단사용가능", "SystemMassage/스킬장착불가",
        "SystemMassage/이미존재하는닉네임", "SystemMassage/전투중스킬변경불가", "SystemMassage/토벌완료"}) {
    SCOPED_TRACE(key);
    LocalizationManage::SetLanguageNumber(0);
    const std::string korean = Player::Localization(key);
    LocalizationManage::SetLanguageNumber(1);
    const std::string english = Player::Localization(key);
    EXPECT_FALSE(korean.empty());
    EXPECT_FALSE(english.empty());
    EXPECT_NE(korean, english);
  }
}

}  // namespace
}  // namespace game
