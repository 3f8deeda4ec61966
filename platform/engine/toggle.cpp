/*
 * Flips or sets a switch and tells its handlers; Click goes through SetIsOn, so both notify alike.
 */
#include "platform/engine/toggle.h"

namespace engine {

std::string Toggle::DescribeState() const {
  std::string out = is_on_ ? "on" : "off";
  if (!interactable_) out += " [disabled]";
  return out;
}

void Toggle::SetIsOn(bool on) {
  if (on == is_on_) return;
  is_on_ = on;
  // A copy, so a handler may add or clear handlers meanwhile.
  const auto handlers = handlers_;
  Dispatch([&handlers, on] {
    for (const auto& h : handlers) h(on);
  });
}

bool Toggle::Click() {
  if (!interactable_ || !ActiveInHierarchy()) return false;
  SetIsOn(!is_on_);
  return true;
}

}  // namespace engine
