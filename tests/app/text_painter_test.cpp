// Texts drawn by the window's text painter into a picture in memory (no
// display needed): a text the layout gives room for is drawn at its own size
// inside its rect; one with too little room is drawn smaller, still inside.
#include "app/frontend/text_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include <gtest/gtest.h>

#include "app/frontend/font_locator.h"
#include "platform/engine/layout.h"
#include "platform/engine/text.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 800;

class TextPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto font = frontend::FindKoreanFont();
    if (!font) GTEST_SKIP() << "no Korean font (fonts-nanum)";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr) << SDL_GetError();
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    painter_ = std::make_unique<frontend::TextPainter>(renderer_, *font);
    ASSERT_TRUE(painter_->Ok());
  }
  void TearDown() override {
    painter_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
    if (TTF_WasInit() != 0) TTF_Quit();
  }

  // Draws on a clear picture and gives the fit and whether any ink fell outside `area`.
  frontend::TextFit Draw(const std::string& text, int size, const engine::Rect& area, frontend::TextAlign align,
                         bool& ink_outside, int& ink_inside) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const auto fit = painter_->Draw(text, engine::Color::White(), size, area, align);
    SDL_RenderPresent(renderer_);
    ink_outside = false;
    ink_inside = 0;
    for (int y = 0; y < kHeight; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      for (int x = 0; x < kWidth; ++x) {
        if ((row[x] & 0x00FFFFFFU) == 0) continue;
        const bool inside = x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
        if (inside) {
          ++ink_inside;
        } else {
          ink_outside = true;
        }
      }
    }
    return fit;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<frontend::TextPainter> painter_;
};

struct Sample {
  const char* what;
  const char* text;
  int size;
  float width;
};

const Sample kSamples[] = {
    {"one Korean word", "확인", 16, 120},
    {"a Korean sentence that wraps", "착용한 아바타가 없습니다. 상점에서 아바타를 구매하면 여기에 보입니다.", 14, 200},
    {"Latin words that wrap", "Experience gained while hunting in the field of beginners", 14, 160},
    {"digits and a label", "공격력: 1,234,567 (+12.5%)", 16, 220},
    {"line breaks", "첫 줄\n둘째 줄은 조금 더 깁니다\n셋째", 14, 180},
    {"rich-text tags take no room", "<color=#00ff00ff>낡은 검</color> <b>+3</b> 강화 성공", 16, 150},
    {"a long Latin word breaks", "Supercalifragilisticexpialidocious", 16, 120},
    {"a caption", "클라우드 불러오기", 14, 110},
};

// The rect the layout gives the sample: its width, the estimated height, scaled by `by`.
engine::Rect EstimatedRect(const Sample& s, float by = 1) {
  engine::Text text("Sample", s.text);
  text.SetFontSize(s.size);
  return {40, 60, s.width * by, engine::Layout().NaturalHeight(text, s.width) * by};
}

// Where the layout's estimate gives a text its height, the text is drawn at
// its own size, and all of its ink lands inside that rect.
TEST_F(TextPainterTest, ATextGivenItsEstimatedHeightFitsAtItsOwnSize) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.what);
    const engine::Rect area = EstimatedRect(s);
    for (auto align : {frontend::TextAlign::kTopLeft, frontend::TextAlign::kCenter}) {
      bool outside = false;
      int inside = 0;
      const auto fit = Draw(s.text, s.size, area, align, outside, inside);
      EXPECT_TRUE(fit.fits);
      EXPECT_EQ(fit.size, s.size);
      EXPECT_FALSE(outside);
      EXPECT_GT(inside, 0);
    }
  }
}

// With less room than that the text is drawn smaller until it fits; with
// almost none, at the smallest size, reported as not fitting.
TEST_F(TextPainterTest, ATextWithTooLittleRoomShrinksAndSaysWhenEvenThatFails) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.what);
    const engine::Rect tight = EstimatedRect(s, 0.6F);
    bool outside = false;
    int inside = 0;
    const auto fit = Draw(s.text, s.size, tight, frontend::TextAlign::kTopLeft, outside, inside);
    if (fit.fits) {
      EXPECT_LT(fit.size, s.size);
      EXPECT_FALSE(outside);
    } else {
      EXPECT_EQ(fit.size, frontend::kSmallestTextSize);
    }
    const engine::Rect hopeless{40, 60, 12, 6};
    const auto none = Draw(s.text, s.size, hopeless, frontend::TextAlign::kTopLeft, outside, inside);
    EXPECT_FALSE(none.fits);
    EXPECT_EQ(none.size, frontend::kSmallestTextSize);
  }
  // The fitted size is remembered per text and rect: the same call again gives the same fit.
  const engine::Rect rect{0, 0, 100, 20};
  bool outside = false;
  int inside = 0;
  const auto first = Draw(kSamples[1].text, 14, rect, frontend::TextAlign::kTopLeft, outside, inside);
  const auto again = Draw(kSamples[1].text, 14, rect, frontend::TextAlign::kTopLeft, outside, inside);
  EXPECT_EQ(first.size, again.size);
  EXPECT_EQ(first.fits, again.fits);
}

}  // namespace
