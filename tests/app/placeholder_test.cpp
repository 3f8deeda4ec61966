#include "app/frontend/placeholder.h"

#include <gtest/gtest.h>

#include "app/frontend/font_locator.h"

namespace {

TEST(PlaceholderTest, SamePathSameTintAndAShortLabel) {
  EXPECT_EQ(frontend::PlaceholderTint("Icon/Sword"), frontend::PlaceholderTint("Icon/Sword"));
  EXPECT_NE(frontend::PlaceholderTint("Icon/Sword"), frontend::PlaceholderTint("Icon/Shield"));
  EXPECT_EQ(frontend::PlaceholderLabel("Icon/Sword"), "Sword");
  EXPECT_EQ(frontend::PlaceholderLabel("Monster/슬라임왕국의왕"), "슬라임왕국의왕");
  EXPECT_EQ(frontend::PlaceholderLabel("Monster/ThisNameIsLong", 6), "ThisNa");
  EXPECT_EQ(frontend::PlaceholderLabel("가나다라마바사아자", 3), "가나다");
  EXPECT_EQ(frontend::PlaceholderLabel("Plain"), "Plain");
}

TEST(FontLocatorTest, ChosenFontMustExist) {
  const auto env = [](const char* value) {
    return [value](const char* name) -> const char* {
      return std::string_view(name) == "GAME_FONT" ? value : nullptr;
    };
  };
  EXPECT_FALSE(frontend::FindKoreanFont(env("/no/such/font.ttf")).has_value());
  // Any file that exists is taken as named: the player chose it.
  EXPECT_EQ(frontend::FindKoreanFont(env(APP_DEMO_SCRIPT)), std::filesystem::path(APP_DEMO_SCRIPT));
}

}  // namespace
