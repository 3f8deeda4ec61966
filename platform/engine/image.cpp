/*
 * Clamps an image's fill and describes its state as text, leaving out a full fill and a white
 * tint.
 */
#include "platform/engine/image.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/engine/widget_text.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, since every comparison with it is false.
  fill_amount_ = std::isnan(amount) ? 0.0F : std::clamp(amount, 0.0F, 1.0F);
}

std::string Image::DescribeState() const {
  std::string out = sprite_ ? "sprite=" + widget_text::Quote(*sprite_) : "sprite=none";
  if (fill_amount_ < 1) out += fmt::format(" fill={:.2f}", fill_amount_);
  if (color_ != Color::White()) out += " " + widget_text::Hex(color_);
  return out;
}

}  // namespace engine
