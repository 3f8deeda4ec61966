/*
 * Draws a text into a rectangle with SDL_ttf, wrapping it and shrinking it until it fits or the
 * smallest size is reached. Draw turns the text into styled runs, Wrap breaks them into words and
 * sets these on lines as pieces, and Piece renders each piece to a texture that Draw copies to the
 * renderer. Opened fonts, rendered pieces and fitted sizes are cached between calls. Text is
 * handled as UTF-8 and split between whole characters, those missing from the main font going to
 * the fallback font.
 */
#include "app/frontend/text_painter.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/rich_text.h"

namespace frontend {

namespace {

// Limits both the rendered pieces and the fitted sizes; a cache that reaches it is emptied whole.
constexpr std::size_t kMaxPieces = 2048;

// Clamped before the conversion, so 1.5 gives 255 and does not wrap round; 0.5 gives 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }

// Length of a UTF-8 character told from its first byte. It can exceed what is left of a cut-off
// text, so callers limit it to the remaining bytes.
std::size_t CharLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// Code point at text[i]; i moves past it.
Uint32 Decode(std::string_view text, std::size_t& i) {
  const auto c = static_cast<unsigned char>(text[i]);
  const std::size_t len = std::min(CharLength(c), text.size() - i);
  // Keeps the payload bits of the first byte, and the loop adds six from each further one: EB 8B
  // AC gives 0x0B, 0x2CB, then 0xB2EC, the character 달.
  Uint32 cp = len == 1 ? c : len == 2 ? (c & 0x1FU) : len == 3 ? (c & 0x0FU) : (c & 0x07U);
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
  i += len;
  return cp;
}

// The unit Wrap places on a line. Words that Wrap splits go back to its queue with `sorted` set,
// so they are not split by font again.
struct Word {
  std::string text;
  engine::TextRun style;
  bool newline = false;   // a line break before it
  bool fallback = false;  // drawn with the second font
  bool sorted = false;    // already split by the font that draws it
};

// Splits runs at spaces (kept on the word before) and between Hangul and CJK
// characters, which wrap anywhere.
std::vector<Word> Words(const std::vector<engine::TextRun>& runs) {
  std::vector<Word> words;
  // Lives across runs, so a newline that ends one run breaks the line before the first word of the
  // next.
  bool pending_break = false;
  for (const auto& run : runs) {
    std::string current;
    auto flush = [&] {
      if (current.empty()) return;
      words.push_back(Word{current, run, pending_break});
      pending_break = false;
      current.clear();
    };
    for (std::size_t i = 0; i < run.text.size();) {
      const char c = run.text[i];
      if (c == '\n') {
        flush();
        // A second newline in a row leaves an empty word to hold the blank line: "a\n\nb" becomes
        // "a", "" and "b", the last two with a break before them.
        if (pending_break) words.push_back(Word{"", run, true});
        pending_break = true;
        ++i;
        continue;
      }
      const std::size_t len = std::min(CharLength(static_cast<unsigned char>(c)), run.text.size() - i);
      current.append(run.text, i, len);
      i += len;
      // Hangul and CJK characters take three bytes or more. The flush comes after the character is
      // added, so "ab달c" splits into "ab달" and "c".
      if (c == ' ' || len >= 3) flush();
    }
    flush();
  }
  // A text that ends in a newline gets an empty last line.
  if (pending_break) words.push_back(Word{"", engine::TextRun{}, true});
  return words;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::filesystem::path font_path,
                         std::filesystem::path fallback_path)
    : renderer_(renderer), font_path_(std::move(font_path)), fallback_path_(std::move(fallback_path)) {
  // SDL_ttf must be initialized before the painter is built, and the main font must open; a
  // missing fallback font does not count against it.
  ok_ = TTF_WasInit() != 0 && Font(14, false, false) != nullptr;
}

// The textures belong to the renderer and the fonts to SDL_ttf, so the painter must be destroyed
// before either is shut down.
TextPainter::~TextPainter() {
  for (auto& [key, piece] : pieces_) SDL_DestroyTexture(piece.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// The cache owns the font, which stays open until the destructor; callers must not close it. A
// font that fails to open is not remembered, so the next call tries again.
TTF_Font* TextPainter::Font(int size, bool bold, bool italic, bool fallback) {
  size = std::clamp(size, 4, 200);
  const auto key = std::make_tuple(size, bold, italic, fallback);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (fallback && fallback_path_.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont((fallback ? fallback_path_ : font_path_).c_str(), size);
  if (font != nullptr) {
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    fonts_[key] = font;
  }
  return font;
}

// Each character may come from either font; an empty text is provided.
bool TextPainter::Provides(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    Decode(utf8, i);
    if (!ProvidedBy(false, utf8.substr(at, i - at)) && !ProvidedBy(true, utf8.substr(at, i - at))) return false;
  }
  return true;
}

bool TextPainter::ProvidedBy(bool fallback, std::string_view one_char) {
  // One size serves for all, as the glyphs a font file holds do not depend on the size.
  TTF_Font* font = Font(14, false, false, fallback);
  std::size_t i = 0;
  return font != nullptr && !one_char.empty() && TTF_GlyphIsProvided32(font, Decode(one_char, i)) != 0;
}

// The texture belongs to the cache, and a later call may empty it, so use the result before asking
// for the next piece. w and h mean nothing when the result is null.
SDL_Texture* TextPainter::Piece(const std::string& text, engine::Color color, int size, bool bold,
                                bool italic, bool fallback, int& w, int& h) {
  const std::string key = fmt::format("{}|{}|{}|{}|{}|{:02x}{:02x}{:02x}{:02x}|{}", size, bold, italic, fallback,
                                      text.size(), Channel(color.r), Channel(color.g), Channel(color.b),
                                      Channel(color.a), text);
  if (auto it = pieces_.find(key); it != pieces_.end()) {
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* font = Font(size, bold, italic, fallback);
  if (font == nullptr) return nullptr;
  const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), c);
  if (surface == nullptr) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  w = surface->w;
  h = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) return nullptr;
  SDL_SetTextureAlphaMod(texture, c.a);
  // Emptied before the new texture goes in, so the one returned is not among those destroyed.
  if (pieces_.size() >= kMaxPieces) {
    for (auto& [k, piece] : pieces_) SDL_DestroyTexture(piece.texture);
    pieces_.clear();
  }
  pieces_[key] = Cached{texture, w, h};
  return texture;
}

struct TextPainter::Line {
  struct Piece {
    std::string text;
    engine::TextRun style;
    bool fallback;
    int x;
  };
  std::vector<Piece> pieces;
  int width = 0;   // with a trailing space
  int ink = 0;     // without it: what must fit
  int height = 0;
};

// `base` is the size the text asked for and `size` the one being tried. Words are taken from the
// front of a queue; one that has to be split is replaced there by its parts, which keeps the
// reading order.
std::vector<TextPainter::Line> TextPainter::Wrap(const std::vector<engine::TextRun>& runs, int base, int size,
                                                 int width) {
  std::vector<Line> lines(1);
  std::deque<Word> words;
  for (auto& word : Words(runs)) words.push_back(std::move(word));
  while (!words.empty()) {
    Word word = std::move(words.front());
    words.pop_front();
    if (!word.sorted && !word.text.empty()) {
      // Characters the main font lacks (a minus sign, an arrow) go to the second font.
      std::vector<Word> parts;
      for (std::size_t i = 0; i < word.text.size();) {
        const std::size_t at = i;
        Decode(word.text, i);
        const std::string_view one = std::string_view(word.text).substr(at, i - at);
        // A character that neither font has stays with the main font.
        const bool fallback = !ProvidedBy(false, one) && ProvidedBy(true, one);
        if (parts.empty() || parts.back().fallback != fallback) {
          // Only the first part inherits the line break, or the word would break again at each
          // change of font.
          parts.push_back(Word{"", word.style, parts.empty() && word.newline, fallback, true});
        }
        parts.back().text.append(one);
      }
      words.insert(words.begin(), parts.begin(), parts.end());
      continue;
    }
    engine::TextRun style = word.style;
    const int run_size = style.size > 0 ? style.size : base;
    // Runs with a size of their own shrink in proportion: a run of 30 in a text of 20 tried at 16
    // becomes 24.
    style.size = std::max(1, static_cast<int>(std::lround(static_cast<double>(run_size) * size / base)));
    TTF_Font* font = Font(style.size, style.bold, style.italic, word.fallback);
    if (font == nullptr) continue;
    if (word.newline) lines.emplace_back();
    Line& line = lines.back();
    line.height = std::max(line.height, TTF_FontLineSkip(font));
    if (word.text.empty()) continue;
    std::string core = word.text;
    while (!core.empty() && core.back() == ' ') core.pop_back();
    int w = 0;
    int w_core = 0;
    int h = 0;
    TTF_SizeUTF8(font, word.text.c_str(), &w, &h);
    if (!core.empty()) TTF_SizeUTF8(font, core.c_str(), &w_core, &h);
    // A word wider than the whole line breaks between its characters.
    if (w_core > width && word.text.size() > CharLength(static_cast<unsigned char>(word.text[0]))) {
      std::vector<Word> chars;
      for (std::size_t i = 0; i < word.text.size();) {
        const std::size_t len = std::min(CharLength(static_cast<unsigned char>(word.text[i])), word.text.size() - i);
        chars.push_back(Word{word.text.substr(i, len), word.style, chars.empty() && word.newline, word.fallback, true});
        i += len;
      }
      // The break before this word has already been made above; leaving the mark would add an
      // empty line.
      chars.front().newline = false;
      words.insert(words.begin(), chars.begin(), chars.end());
      continue;
    }
    // Measured without the trailing space, which may hang over the edge: at 60 of 100, a word of
    // 40 plus its space still stays. The first word of a line never wraps, so no line is left
    // empty before it.
    if (line.width > 0 && line.width + w_core > width && !core.empty()) {
      lines.emplace_back();
      lines.back().height = TTF_FontLineSkip(font);
    }
    // Taken afresh, since adding a line can move the vector's elements and leave `line` dangling.
    Line& into = lines.back();
    into.pieces.push_back(Line::Piece{word.text, style, word.fallback, into.width});
    // A word of spaces only leaves ink where the last visible word ended.
    if (!core.empty()) into.ink = into.width + w_core;
    into.width += w;
  }
  return lines;
}

TextFit TextPainter::Draw(std::string_view text, engine::Color color, int size, const engine::Rect& area,
                          TextAlign align, bool rich, std::vector<engine::layout_text::LinkRegion>* links) {
  size = std::max(size, 1);
  const int max_width = std::max(1, static_cast<int>(area.width));
  const int max_height = static_cast<int>(std::floor(area.height + 0.5F));
  const auto runs = rich ? engine::ParseRichText(text, color, size)
                         : std::vector<engine::TextRun>{engine::TextRun{std::string(text), color, false, false, size, {}}};
  const auto measure = [](const std::vector<Line>& lines, int& total, int& widest) {
    total = 0;
    widest = 0;
    for (const auto& line : lines) {
      total += line.height;
      widest = std::max(widest, line.ink);
    }
  };
  // Colour and alignment are left out because they do not affect the fit. The text comes last, so
  // separators inside it cannot be mistaken for fields.
  const std::string key = fmt::format("{}|{}|{}|{}|{}", size, max_width, max_height, rich, text);
  TextFit fit;
  std::vector<Line> lines;
  int total = 0;
  int widest = 0;
  if (auto it = fitted_.find(key); it != fitted_.end()) {
    fit = it->second;
    // Only the size is remembered; the lines carry colours and are wrapped again, but just once.
    lines = Wrap(runs, size, fit.size, max_width);
    measure(lines, total, widest);
  } else {
    // Wrapped at the full size first; a point smaller each time it still does not fit.
    for (int s = size;; --s) {
      lines = Wrap(runs, size, s, max_width);
      measure(lines, total, widest);
      fit = TextFit{s, total <= max_height && widest <= max_width};
      // At the smallest size the text is drawn even if it is too large, and `fits` tells the
      // caller.
      if (fit.fits || s <= kSmallestTextSize) break;
    }
    if (fitted_.size() >= kMaxPieces) fitted_.clear();
    fitted_[key] = fit;
  }
  int y = static_cast<int>(area.y);
  // Negative when the text is taller than the area, so it sticks out evenly: 30 in 20 starts 5
  // higher.
  if (align != TextAlign::kTopLeft) y += (max_height - total) / 2;
  for (const auto& line : lines) {
    int x = static_cast<int>(area.x);
    // Centred by the ink, so a trailing space does not push the line to the left.
    if (align == TextAlign::kCenter) x += (max_width - line.ink) / 2;
    for (const auto& piece : line.pieces) {
      int w = 0;
      int h = 0;
      SDL_Texture* t = Piece(piece.text, piece.style.color, piece.style.size, piece.style.bold, piece.style.italic,
                             piece.fallback, w, h);
      // Positions were set by Wrap, so a piece that fails leaves a gap and the others stay in
      // place.
      if (t == nullptr) continue;
      // Pieces of different sizes share the bottom of the line: one 24 high in a line of 30 starts
      // 6 lower.
      const SDL_Rect dst{x + piece.x, y + line.height - h, w, h};
      SDL_RenderCopy(renderer_, t, nullptr, &dst);
      if (links != nullptr && !piece.style.link.empty()) {
        // One region for each piece, as high as the line, so a link that wraps gives several.
        links->push_back({piece.style.link, engine::Rect{static_cast<float>(dst.x), static_cast<float>(y),
                                                         static_cast<float>(w), static_cast<float>(line.height)}});
      }
    }
    y += line.height;
  }
  return fit;
}

}  // namespace frontend
