#pragma once
// The stand-in for a sprite the game ships no picture for: a neutral grey
// card with a small landscape mark (a hill and a sun), the same for every
// path, so a missing picture reads as "no picture" and never as text.
#include <array>

#include "platform/engine/widget.h"

namespace frontend {

struct PlaceholderShape {
  struct Point {
    float x = 0;
    float y = 0;
  };
  engine::Rect card;                // the whole stand-in, inside the widget's rect
  engine::Rect sun;                 // the sun's square (drawn as a disc)
  std::array<Point, 3> hill = {};  // the hill's triangle
  bool mark = false;                // false: too small for the mark, the card alone
};

// The stand-in's geometry in `rect`; every part stays inside it.
PlaceholderShape Placeholder(const engine::Rect& rect);

}  // namespace frontend
