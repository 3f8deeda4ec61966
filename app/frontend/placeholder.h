#pragma once
// The stand-in for a sprite the game ships no picture for: a neutral grey
// card with a small landscape mark (a hill and a sun), the same for every
// path, so a missing picture reads as "no picture" and never as text.
#include "platform/engine/widget.h"

namespace frontend {

struct PlaceholderShape {
  engine::Rect card;      // the whole stand-in, inside the widget's rect
  engine::Rect sun;       // the sun's square (drawn as a disc)
  float hill[6] = {};     // the hill's triangle: x0 y0 x1 y1 x2 y2
  bool mark = false;      // false: too small for the mark, the card alone
};

// The stand-in's geometry in `rect`; every part stays inside it.
PlaceholderShape Placeholder(const engine::Rect& rect);

}  // namespace frontend
