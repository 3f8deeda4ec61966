#pragma once
// Draws the placed widgets of a screen: panels, texts, pictures (a tinted
// placeholder where the game ships none), fill bars, buttons, toggles,
// sliders, input fields and scroll views.
#include <string>

#include <SDL.h>

#include "app/frontend/text_painter.h"
#include "platform/engine/layout.h"

namespace engine {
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

 private:
  void DrawItem(const engine::Layout::Placed& item, const EditState& edit);
  void Fill(const engine::Rect& r, engine::Color c);
  void Frame(const engine::Rect& r, engine::Color c);
  SDL_Texture* Picture(const std::string& sprite);

  SDL_Renderer* renderer_;
  TextPainter& text_;
  const engine::Resources* resources_;
  struct Loaded {
    SDL_Texture* texture;  // nullptr: no picture file, drawn as a placeholder
  };
  std::map<std::string, Loaded> pictures_;
};

}  // namespace frontend
