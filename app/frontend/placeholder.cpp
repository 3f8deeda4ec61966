#include "app/frontend/placeholder.h"

#include <algorithm>

namespace frontend {

namespace {

constexpr float kSmallestMark = 16;  // below this the mark would be a smudge

}  // namespace

PlaceholderShape Placeholder(const engine::Rect& rect) {
  PlaceholderShape shape;
  shape.card = {rect.x, rect.y, std::max(0.0F, rect.width), std::max(0.0F, rect.height)};
  // The mark is square, centred, at most half the shorter side.
  const float side = std::min(shape.card.width, shape.card.height) * 0.5F;
  if (side < kSmallestMark) return shape;
  shape.mark = true;
  const float x = rect.x + (rect.width - side) / 2;
  const float y = rect.y + (rect.height - side) / 2;
  const float sun = side * 0.28F;
  shape.sun = {x + side - sun, y, sun, sun};
  shape.hill = {{{x, y + side}, {x + side * 0.45F, y + side * 0.3F}, {x + side, y + side}}};
  return shape;
}

}  // namespace frontend
