#include "app/frontend/placeholder.h"

#include <gtest/gtest.h>

#include "app/frontend/font_locator.h"

namespace {

bool Inside(const engine::Rect& outer, float x, float y) {
  constexpr float kEps = 0.01F;
  return x >= outer.x - kEps && y >= outer.y - kEps && x <= outer.x + outer.width + kEps &&
         y <= outer.y + outer.height + kEps;
}

bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
  return Inside(outer, inner.x, inner.y) && Inside(outer, inner.x + inner.width, inner.y + inner.height);
}

// The stand-in stays inside the picture's rect whatever its shape, so it never
// covers a neighbour, and shows its mark only where the mark can be read.
TEST(PlaceholderTest, StaysInsideItsRectAndMarksOnlyWhereThereIsRoom) {
  struct Case {
    engine::Rect rect;
    bool mark;
  };
  const Case cases[] = {
      {{10, 20, 64, 64}, true},    // an icon
      {{0, 100, 480, 300}, true},  // a wide background
      {{5, 5, 40, 200}, true},     // a tall strip
      {{0, 0, 20, 20}, false},     // a small badge: the card alone
      {{3, 3, 0, 0}, false},       // nothing to fill
      {{3, 3, -5, 10}, false},     // a rect with no width
  };
  for (const auto& c : cases) {
    const auto shape = frontend::Placeholder(c.rect);
    SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height);
    EXPECT_EQ(shape.mark, c.mark);
    EXPECT_GE(shape.card.width, 0);
    EXPECT_GE(shape.card.height, 0);
    EXPECT_TRUE(Inside(c.rect, shape.card) || c.rect.width <= 0);
    if (!shape.mark) continue;
    EXPECT_TRUE(Inside(c.rect, shape.sun));
    for (const auto& p : shape.hill) EXPECT_TRUE(Inside(c.rect, p.x, p.y));
    // The sun sits above the hill's foot: the two read as one mark.
    EXPECT_LT(shape.sun.y + shape.sun.height, shape.hill[0].y);
  }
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
