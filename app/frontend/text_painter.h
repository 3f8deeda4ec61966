#pragma once
// Draws rich text with SDL_ttf: runs in their colours, bold and italic, wrapped
// at the width of the text's rect and, where the lines are still taller or
// wider than the rect, drawn a point smaller until they fit. Rendered pieces
// and fitted sizes are kept for later frames.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/engine/color.h"
#include "platform/engine/layout.h"
#include "platform/engine/rich_text.h"
#include "platform/engine/widget.h"

namespace frontend {

enum class TextAlign { kTopLeft, kCenter, kMiddleLeft };

// The size a text was drawn at; `fits` is false when even the smallest size
// left it taller or wider than its rect (it is cut at the rect).
struct TextFit {
  int size = 0;
  bool fits = true;
};

// Nothing is drawn smaller than this, however little room a text has.
inline constexpr int kSmallestTextSize = 9;

class TextPainter {
 public:
  // `fallback_path` (may be empty) draws the characters the main font lacks.
  TextPainter(SDL_Renderer* renderer, std::filesystem::path font_path, std::filesystem::path fallback_path = {});
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // False when the font file does not open.
  bool Ok() const { return ok_; }
  // Draws `text` into `area`; with `rich` its tags are read as styles, else shown as typed.
  // `links`, when given, gets where each drawn link lies.
  TextFit Draw(std::string_view text, engine::Color color, int size, const engine::Rect& area,
               TextAlign align, bool rich = true, std::vector<engine::layout_text::LinkRegion>* links = nullptr);
  // Whether one of the fonts has a glyph for every character of the text.
  bool Provides(std::string_view utf8);

 private:
  struct Line;
  TTF_Font* Font(int size, bool bold, bool italic, bool fallback = false);
  // Whether the main (or the fallback) font draws this one character.
  bool ProvidedBy(bool fallback, std::string_view one_char);
  // The runs broken into lines no wider than `width` at `size` (runs scaled from `base`).
  std::vector<Line> Wrap(const std::vector<engine::TextRun>& runs, int base, int size, int width);
  SDL_Texture* Piece(const std::string& text, engine::Color color, int size, bool bold, bool italic,
                     bool fallback, int& w, int& h);

  SDL_Renderer* renderer_;
  std::filesystem::path font_path_;
  std::filesystem::path fallback_path_;
  bool ok_ = false;
  std::map<std::tuple<int, bool, bool, bool>, TTF_Font*> fonts_;
  struct Cached {
    SDL_Texture* texture;
    int w;
    int h;
  };
  std::map<std::string, Cached> pieces_;
  std::map<std::string, TextFit> fitted_;
};

}  // namespace frontend
