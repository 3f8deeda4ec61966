#include "app/frontend/text_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/rich_text.h"

namespace frontend {

namespace {

constexpr std::size_t kMaxPieces = 2048;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255.0F)); }

std::size_t CharLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }

// Code point at text[i]; i moves past it.
Uint32 Decode(std::string_view text, std::size_t& i) {
  const auto c = static_cast<unsigned char>(text[i]);
  const std::size_t len = std::min(CharLength(c), text.size() - i);
  Uint32 cp = len == 1 ? c : len == 2 ? (c & 0x1FU) : len == 3 ? (c & 0x0FU) : (c & 0x07U);
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3FU);
  i += len;
  return cp;
}

struct Word {
  std::string text;
  engine::TextRun style;
  bool newline = false;  // a line break before it
};

// Splits runs at spaces (kept on the word before) and between Hangul and CJK
// characters, which wrap anywhere.
std::vector<Word> Words(const std::vector<engine::TextRun>& runs) {
  std::vector<Word> words;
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
        if (pending_break) words.push_back(Word{"", run, true});
        pending_break = true;
        ++i;
        continue;
      }
      const std::size_t len = std::min(CharLength(static_cast<unsigned char>(c)), run.text.size() - i);
      current.append(run.text, i, len);
      i += len;
      if (c == ' ' || len >= 3) flush();
    }
    flush();
  }
  if (pending_break) words.push_back(Word{"", engine::TextRun{}, true});
  return words;
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::filesystem::path font_path)
    : renderer_(renderer), font_path_(std::move(font_path)) {
  ok_ = TTF_WasInit() != 0 && Font(14, false, false) != nullptr;
}

TextPainter::~TextPainter() {
  for (auto& [key, piece] : pieces_) SDL_DestroyTexture(piece.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextPainter::Font(int size, bool bold, bool italic) {
  size = std::clamp(size, 4, 200);
  const auto key = std::make_tuple(size, bold, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(font_path_.c_str(), size);
  if (font != nullptr) {
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    fonts_[key] = font;
  }
  return font;
}

bool TextPainter::Provides(std::string_view utf8) {
  TTF_Font* font = Font(14, false, false);
  if (font == nullptr) return false;
  for (std::size_t i = 0; i < utf8.size();) {
    if (TTF_GlyphIsProvided32(font, Decode(utf8, i)) == 0) return false;
  }
  return true;
}

SDL_Texture* TextPainter::Piece(const std::string& text, engine::Color color, int size, bool bold,
                                bool italic, int& w, int& h) {
  const std::string key = fmt::format("{}|{}|{}|{}|{:02x}{:02x}{:02x}{:02x}|{}", size, bold, italic,
                                      text.size(), Channel(color.r), Channel(color.g), Channel(color.b),
                                      Channel(color.a), text);
  if (auto it = pieces_.find(key); it != pieces_.end()) {
    w = it->second.w;
    h = it->second.h;
    return it->second.texture;
  }
  TTF_Font* font = Font(size, bold, italic);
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
  if (pieces_.size() >= kMaxPieces) {
    for (auto& [k, piece] : pieces_) SDL_DestroyTexture(piece.texture);
    pieces_.clear();
  }
  pieces_[key] = Cached{texture, w, h};
  return texture;
}

void TextPainter::Draw(std::string_view text, engine::Color color, int size, const engine::Rect& area,
                       TextAlign align, bool rich) {
  struct Placed {
    SDL_Texture* texture;
    int x;
    int w;
    int h;
  };
  std::vector<std::vector<Placed>> lines(1);
  std::vector<int> widths(1, 0);
  std::vector<int> heights(1, 0);
  const int max_width = std::max(1, static_cast<int>(area.width));
  const auto runs = rich ? engine::ParseRichText(text, color, size)
                         : std::vector<engine::TextRun>{engine::TextRun{std::string(text), color, false, false, size}};
  for (const auto& word : Words(runs)) {
    if (word.newline) {
      lines.emplace_back();
      widths.push_back(0);
      heights.push_back(0);
    }
    if (word.text.empty()) {
      if (TTF_Font* f = Font(word.style.size > 0 ? word.style.size : size, false, false)) {
        heights.back() = std::max(heights.back(), TTF_FontLineSkip(f));
      }
      continue;
    }
    int w = 0;
    int h = 0;
    SDL_Texture* t = Piece(word.text, word.style.color, word.style.size, word.style.bold,
                           word.style.italic, w, h);
    if (t == nullptr) continue;
    if (widths.back() > 0 && widths.back() + w > max_width && word.text != " ") {
      lines.emplace_back();
      widths.push_back(0);
      heights.push_back(0);
    }
    lines.back().push_back(Placed{t, widths.back(), w, h});
    widths.back() += w;
    heights.back() = std::max(heights.back(), h);
  }
  int total = 0;
  for (int h : heights) total += h;
  int y = static_cast<int>(area.y);
  if (align != TextAlign::kTopLeft) y += (static_cast<int>(area.height) - total) / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int x = static_cast<int>(area.x);
    if (align == TextAlign::kCenter) x += (max_width - widths[i]) / 2;
    for (const auto& p : lines[i]) {
      const SDL_Rect dst{x + p.x, y + heights[i] - p.h, p.w, p.h};
      SDL_RenderCopy(renderer_, p.texture, nullptr, &dst);
    }
    y += heights[i];
  }
}

}  // namespace frontend
