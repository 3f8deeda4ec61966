/*
 * Paints a computed layout through SDL in the order its items come, so a later item covers an
 * earlier one. Draw clears the screen and the records of the last frame, sets a clip for each
 * item, and DrawItem picks the look by the widget's runtime type. Texts go to the shared
 * TextPainter, which reports a bad fit and the places of links; both are kept until the next Draw
 * for OverflowingTexts and LinkAt. Textures are loaded on first use and kept for the painter's
 * life, so the renderer must outlive the painter.
 */
#include "app/frontend/widget_painter.h"
#include "app/frontend/text_placement.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "app/frontend/placeholder.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/input_field.h"
#include "platform/engine/resources.h"
#include "platform/engine/scroll_view.h"
#include "platform/engine/slider.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget_text.h"

namespace frontend {

namespace {

constexpr engine::Color kButton{0.22F, 0.33F, 0.55F, 1};
constexpr engine::Color kButtonPressed{0.14F, 0.22F, 0.4F, 1};  // held under the finger
constexpr engine::Color kButtonDisabled{0.3F, 0.3F, 0.32F, 1};
constexpr engine::Color kBorder{0.75F, 0.78F, 0.85F, 1};
constexpr engine::Color kInput{0.95F, 0.95F, 0.93F, 1};
constexpr engine::Color kInputText{0.1F, 0.1F, 0.12F, 1};
constexpr engine::Color kPlaceholder{0.55F, 0.55F, 0.58F, 1};
constexpr engine::Color kPlaceholderCard{0.3F, 0.31F, 0.34F, 1};
constexpr engine::Color kPlaceholderMark{0.5F, 0.52F, 0.56F, 1};
constexpr engine::Color kEmptySlot{0.17F, 0.18F, 0.22F, 1};
constexpr engine::Color kEmptySlotFrame{0.32F, 0.34F, 0.4F, 1};
constexpr engine::Color kFocus{1.0F, 0.8F, 0.2F, 1};
constexpr engine::Color kTrack{0.2F, 0.2F, 0.25F, 1};
constexpr engine::Color kPanelFrame{1, 1, 1, 0.12F};

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round in the byte: 0.5 gives 128,
// and 1.4 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }

engine::Color Times(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

SDL_Rect ToSdl(const engine::Rect& r) {
  return {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
          static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
}

// Rects that do not meet give a width or height of zero, not a negative one.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

// A rect too small for the margin shrinks to zero size: 6 wide, inset by 4, gives 0 and not -2.
engine::Rect Inset(const engine::Rect& r, float by) {
  return {r.x + by, r.y + by, std::max(0.0F, r.width - 2 * by), std::max(0.0F, r.height - 2 * by)};
}

// Compares addresses, so only the button's own caption counts, not some other text placed under a
// button. A widget without a parent fails the cast and is no caption.
bool IsCaption(const engine::Widget& w) {
  const auto* button = dynamic_cast<const engine::Button*>(w.Parent());
  return button != nullptr && &button->Caption() == &w;
}

}  // namespace

WidgetPainter::WidgetPainter(SDL_Renderer* renderer, TextPainter& text, const engine::Resources* resources)
    : renderer_(renderer), text_(text), resources_(resources) {}

// Must run while the renderer still lives, since destroying an SDL renderer frees its textures
// too.
WidgetPainter::~WidgetPainter() {
  for (auto& [path, loaded] : pictures_) {
    if (loaded.texture != nullptr) SDL_DestroyTexture(loaded.texture);
  }
}

void WidgetPainter::Fill(const engine::Rect& r, engine::Color c) {
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  const SDL_Rect rect = ToSdl(r);
  SDL_RenderFillRect(renderer_, &rect);
}

void WidgetPainter::Frame(const engine::Rect& r, engine::Color c) {
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  const SDL_Rect rect = ToSdl(r);
  SDL_RenderDrawRect(renderer_, &rect);
}

// Failures are remembered as well: a sprite without a path, or with a file that does not load, is
// stored as nullptr and not tried again by this painter. Without resources every sprite ends that
// way.
SDL_Texture* WidgetPainter::Picture(const std::string& sprite) {
  if (auto it = pictures_.find(sprite); it != pictures_.end()) return it->second.texture;
  SDL_Texture* texture = nullptr;
  if (resources_ != nullptr) {
    if (auto file = resources_->SpritePath(sprite)) {
      if (SDL_Surface* surface = IMG_Load(file->c_str())) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
      }
    }
  }
  pictures_[sprite] = Loaded{texture};
  return texture;
}

// The caller has checked that the image has a sprite. A 200x100 picture in a 100x100 rect gets
// scale 0.5, so it is drawn 100x50 and starts 25 below the top; at a fill of 0.5 the left 100
// source pixels land on the left 50 units.
void WidgetPainter::DrawPicture(const engine::Image& image, const engine::Rect& r) {
  SDL_Texture* picture = Picture(*image.Sprite());
  if (picture == nullptr) {
    missing_.insert(*image.Sprite());
    engine::Rect filled = r;
    filled.width *= image.FillAmount();
    DrawPlaceholder(filled, image.GetColor());
    return;
  }
  int w = 0;
  int h = 0;
  SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0) return;
  // The whole picture, as large as the rect holds it, centred; a fill
  // amount below one shows its left part.
  const float scale = std::min(r.width / static_cast<float>(w), r.height / static_cast<float>(h));
  const float dw = static_cast<float>(w) * scale;
  const float dh = static_cast<float>(h) * scale;
  const float fill = image.FillAmount();
  if (fill <= 0) return;
  // At least one source column is taken, so a tiny fill above zero still has something to show.
  const SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * fill))), h};
  const SDL_FRect dst{r.x + (r.width - dw) / 2, r.y + (r.height - dh) / 2, dw * fill, dh};
  const engine::Color c = image.GetColor();
  // The texture is shared by all images with this sprite and keeps its last tint, so colour and
  // alpha are set again before each copy.
  SDL_SetTextureColorMod(picture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(picture, Channel(c.a));
  SDL_RenderCopyF(renderer_, picture, &src, &dst);
}

void WidgetPainter::DrawPlaceholder(const engine::Rect& r, engine::Color tint) {
  const PlaceholderShape shape = Placeholder(r);
  Fill(shape.card, Times(kPlaceholderCard, tint));
  Frame(shape.card, kPlaceholderMark);
  if (!shape.mark) return;
  const SDL_Color mark{Channel(kPlaceholderMark.r), Channel(kPlaceholderMark.g), Channel(kPlaceholderMark.b),
                       Channel(kPlaceholderMark.a * tint.a)};
  // The hill, then the sun as a fan of thin triangles round its centre.
  constexpr int kSegments = 16;
  // Without an index list SDL takes each three vertices in a row as one triangle, so the order of
  // pushing matters. The sun adds 16 triangles of 22.5 degrees, 48 vertices, and each one starts
  // at the angle where the last ended, which leaves no gaps.
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(3 + 3 * kSegments);
  for (const auto& p : shape.hill) vertices.push_back(SDL_Vertex{{p.x, p.y}, mark, {0, 0}});
  const float cx = shape.sun.x + shape.sun.width / 2;
  const float cy = shape.sun.y + shape.sun.height / 2;
  const float radius = shape.sun.width / 2;
  constexpr float kTurn = 6.2831853F;
  for (int i = 0; i < kSegments; ++i) {
    const float a0 = kTurn * static_cast<float>(i) / kSegments;
    const float a1 = kTurn * static_cast<float>(i + 1) / kSegments;
    vertices.push_back(SDL_Vertex{{cx, cy}, mark, {0, 0}});
    vertices.push_back(SDL_Vertex{{cx + radius * std::cos(a0), cy + radius * std::sin(a0)}, mark, {0, 0}});
    vertices.push_back(SDL_Vertex{{cx + radius * std::cos(a1), cy + radius * std::sin(a1)}, mark, {0, 0}});
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void WidgetPainter::Draw(const engine::Layout& layout, const EditState& edit) {
  // Blending is needed for the see-through colours, such as the panel frame with its alpha of
  // 0.12.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, 24, 26, 34, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  // Both records describe one frame only. The links are keyed by widget address, and a widget of
  // the last screen may no longer exist.
  overflowing_.clear();
  links_.clear();
  for (const auto& item : layout.Items()) {
    // A text never draws outside its own rect, even when it does not fit.
    const bool text = dynamic_cast<const engine::Text*>(item.widget) != nullptr;
    const SDL_Rect clip = ToSdl(text ? Intersect(item.clip, item.rect) : item.clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawItem(item, edit);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// The text's address serves only as a key here. The point must be in the layout's units, as the
// link regions were noted while drawing into layout rects.
std::optional<std::string> WidgetPainter::LinkAt(const engine::Text& text, float x, float y) const {
  const auto found = links_.find(&text);
  if (found == links_.end()) return std::nullopt;
  return engine::layout_text::LinkAt(found->second, x, y);
}

void WidgetPainter::DrawItem(const engine::Layout::Placed& item, const EditState& edit) {
  const engine::Widget& w = *item.widget;
  const engine::Rect& r = item.rect;
  if (const auto* text = dynamic_cast<const engine::Text*>(&w)) {
    const bool caption = IsCaption(w);
    // A label in a row (room for a line or two) sits in the middle of its row, as the controls beside it do.
    const bool row_label = RowLabel(text->FontSize(), r.height);
    // A caption is centred whatever its height. For other texts the height decides: at font size
    // 16 the limit is 57.6, so a rect 50 high is centred vertically and one 60 high starts at the
    // top.
    const TextAlign align = caption ? TextAlign::kCenter : row_label ? TextAlign::kMiddleLeft : TextAlign::kTopLeft;
    // Only texts with a link handler get an entry. The pointer stays good while the text is drawn,
    // since a map does not move its elements.
    auto* links = text->HasLinkHandler() ? &links_[text] : nullptr;
    const TextFit fit =
        text_.Draw(text->GetText(), text->GetColor(), text->FontSize(), caption ? Inset(r, 4) : r, align, true, links);
    if (!fit.fits) overflowing_.push_back(w.Name());
    return;
  }
  if (const auto* image = dynamic_cast<const engine::Image*>(&w)) {
    if (image->Sprite()) {
      DrawPicture(*image, r);
    } else if (image->GetColor() == engine::Color::White() && image->FillAmount() >= 1) {
      // A plain white image is a picture not chosen yet (an empty bag cell, a
      // figure before its race is picked): an empty slot, not a glaring white box.
      Fill(r, kEmptySlot);
      Frame(r, kEmptySlotFrame);
    } else {
      // An image without a sprite works as a bar: 200 wide with a fill of 0.3 paints the left 60.
      engine::Rect filled = r;
      filled.width *= image->FillAmount();
      Fill(filled, image->GetColor());
    }
    return;
  }
  if (const auto* button = dynamic_cast<const engine::Button*>(&w)) {
    // Being disabled wins over being pressed. Only the box is drawn here; the caption is a text
    // item of its own.
    Fill(r, !button->Interactable() ? kButtonDisabled : button->Pressed() ? kButtonPressed : kButton);
    Frame(r, kBorder);
    return;
  }
  if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&w)) {
    // The box shrinks with a low row: 40 high gives the full 24, 20 high gives 16.
    const float side = std::min(24.0F, r.height - 4);
    const engine::Rect box{r.x + r.width - side - 4, r.y + (r.height - side) / 2, side, side};
    Fill(box, kInput);
    Frame(box, kBorder);
    if (toggle->IsOn()) Fill(Inset(box, 5), toggle->Interactable() ? kButton : kButtonDisabled);
    return;
  }
  if (const auto* slider = dynamic_cast<const engine::Slider*>(&w)) {
    const float span = slider->Max() - slider->Min();
    // An empty range puts the knob at the left end instead of dividing by zero.
    const float t = span > 0 ? (slider->Value() - slider->Min()) / span : 0;
    // The track starts 8 in from each side. WindowFrontEnd::Drag turns a finger position into a
    // value with the same margins, so the two must change together.
    const engine::Rect track{r.x + 8, r.y + r.height / 2 - 3, std::max(0.0F, r.width - 16), 6};
    Fill(track, kTrack);
    Fill({track.x, track.y, track.width * t, track.height}, slider->Interactable() ? kButton : kButtonDisabled);
    Fill({track.x + track.width * t - 7, r.y + r.height / 2 - 10, 14, 20}, kBorder);
    return;
  }
  if (const auto* input = dynamic_cast<const engine::InputField*>(&w)) {
    const bool focused = edit.field == input;
    Fill(r, input->Interactable() ? kInput : engine::Color{0.7F, 0.7F, 0.7F, 1});
    Frame(r, focused ? kFocus : kBorder);
    // One star for each character, not for each byte, so a Korean syllable of three bytes shows as
    // a single star.
    std::string shown = input->GetContentType() == engine::ContentType::kPassword
                            ? std::string(engine::widget_text::CountChars(input->GetText()), '*')
                            : input->GetText();
    // The cursor mark means a focused field is never empty here, so the placeholder shows only
    // while the field is not being edited.
    if (focused) shown += edit.composition + "|";
    const engine::Rect area = Inset(r, 8);
    if (shown.empty()) {
      text_.Draw(input->Placeholder(), kPlaceholder, 16, area, TextAlign::kMiddleLeft);
    } else {
      // A field shows plain text: tags a player typed are not styles.
      text_.Draw(shown, kInputText, 16, area, TextAlign::kMiddleLeft, /*rich=*/false);
    }
    return;
  }
  if (dynamic_cast<const engine::ScrollView*>(&w) != nullptr) {
    Fill(r, {0, 0, 0, 0.25F});
    Frame(r, kPanelFrame);
    return;
  }
  // The root, and panels without a rect of their own, get no frame. Kinds not handled above draw
  // nothing.
  if (w.Kind() == "Panel" && w.GetRect() && w.Parent() != nullptr) Frame(r, kPanelFrame);
}

}  // namespace frontend
