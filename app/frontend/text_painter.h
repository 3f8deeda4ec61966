#pragma once
// Draws rich text with SDL_ttf: runs in their colours, bold and italic, wrapped
// at the width of the text's rect. Rendered pieces are kept for later frames.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/engine/color.h"
#include "platform/engine/widget.h"

namespace frontend {

enum class TextAlign { kTopLeft, kCenter, kMiddleLeft };

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, std::filesystem::path font_path);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // False when the font file does not open.
  bool Ok() const { return ok_; }
  // Draws `text` into `area`; with `rich` its tags are read as styles, else shown as typed.
  void Draw(std::string_view text, engine::Color color, int size, const engine::Rect& area,
            TextAlign align, bool rich = true);
  // Whether the font has a glyph for every character of the text.
  bool Provides(std::string_view utf8);

 private:
  TTF_Font* Font(int size, bool bold, bool italic);
  SDL_Texture* Piece(const std::string& text, engine::Color color, int size, bool bold, bool italic,
                     int& w, int& h);

  SDL_Renderer* renderer_;
  std::filesystem::path font_path_;
  bool ok_ = false;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
  struct Cached {
    SDL_Texture* texture;
    int w;
    int h;
  };
  std::map<std::string, Cached> pieces_;
};

}  // namespace frontend
