/*
 * Keeps a bounded float; Drag and SetRange go through SetValue, which clamps, skips unchanged
 * values and notifies.
 */
#include "platform/engine/slider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

Slider::Slider(std::string name, float min, float max, float value)
    : Widget(std::move(name)), min_(std::min(min, max)), max_(std::max(min, max)), value_(0) {
  value_ = Clamp(value);
}

float Slider::Clamp(float value) const {
  // std::clamp would hand NaN back, and NaN never equals itself, so SetValue would notify every
  // time.
  if (std::isnan(value)) return min_;
  return std::clamp(value, min_, max_);
}

std::string Slider::DescribeState() const {
  std::string out = fmt::format("value={:g} ({:g}..{:g})", value_, min_, max_);
  if (!interactable_) out += " [disabled]";
  return out;
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value);
}

void Slider::SetValue(float value) {
  const float clamped = Clamp(value);
  if (clamped == value_) return;
  value_ = clamped;
  // A copy, so a handler may add or clear handlers during the loop.
  const auto handlers = handlers_;
  Dispatch([&handlers, clamped] {
    for (const auto& h : handlers) h(clamped);
  });
}

void Slider::SetRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  // With value 8 in 0..10, SetRange(5, 0) gives 0..5 and handlers get 5.
  SetValue(value_);
}

bool Slider::Drag(float value) {
  if (!interactable_ || !ActiveInHierarchy()) return false;
  SetValue(value);
  return true;
}

}  // namespace engine
