#pragma once
// Draws the placed widgets of a screen: panels, texts (fitted to their
// rects), pictures (PNG files; a neutral placeholder where the game ships
// none), fill bars, buttons, toggles, sliders, input fields and scroll views.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/frontend/text_painter.h"
#include "platform/engine/layout.h"

namespace engine {
class Image;
class InputField;
class Resources;
}  // namespace engine

namespace frontend {

struct EditState {
  const engine::InputField* field = nullptr;  // the one taking keys
  std::string composition;                    // text the input method is still composing
};

class WidgetPainter {
 public:
  WidgetPainter(SDL_Renderer* renderer, TextPainter& text, const engine::Resources* resources);
  ~WidgetPainter();
  WidgetPainter(const WidgetPainter&) = delete;
  WidgetPainter& operator=(const WidgetPainter&) = delete;

  void Draw(const engine::Layout& layout, const EditState& edit);

  // Sprite paths drawn as the placeholder since the painter was made.
  const std::set<std::string>& MissingPictures() const { return missing_; }
  // Texts of the last drawn screen that did not fit their rects even at the smallest size.
  const std::vector<std::string>& OverflowingTexts() const { return overflowing_; }
  // The link of a text at a point of the last drawn screen, where it was drawn.
  std::optional<std::string> LinkAt(const engine::Text& text, float x, float y) const;

 private:
  void DrawItem(const engine::Layout::Placed& item, const EditState& edit);
  void Fill(const engine::Rect& r, engine::Color c);
  void Frame(const engine::Rect& r, engine::Color c);
  void DrawPicture(const engine::Image& image, const engine::Rect& r);
  void DrawPlaceholder(const engine::Rect& r, engine::Color tint);
  SDL_Texture* Picture(const std::string& sprite);

  SDL_Renderer* renderer_;
  TextPainter& text_;
  const engine::Resources* resources_;
  struct Loaded {
    SDL_Texture* texture;  // nullptr: no picture file, drawn as a placeholder
  };
  std::map<std::string, Loaded> pictures_;
  std::set<std::string> missing_;
  std::vector<std::string> overflowing_;
  std::map<const engine::Text*, std::vector<engine::layout_text::LinkRegion>> links_;
};

}  // namespace frontend
