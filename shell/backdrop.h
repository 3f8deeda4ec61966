#pragma once
// A plain picture that lies under a panel's content: the dimmed screen behind
// an overlay or a modal box, a box's background. It takes the taps that land
// on it, so nothing under it can be reached.
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/image.h"
#include "platform/engine/widget.h"

namespace game {

inline constexpr engine::Color kDimmed{0, 0, 0, 0.6F};
inline constexpr engine::Color kBoxColor{0.12F, 0.13F, 0.18F, 0.96F};

engine::Image& AddBackdrop(engine::Widget& parent, std::string name, engine::Rect rect, engine::Color color);

}  // namespace game
