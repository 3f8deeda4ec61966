#include "platform/engine/button.h"

namespace engine {

Button::Button(std::string name, std::string caption)
    : Widget(std::move(name)), caption_(&Add<Text>("Text", std::move(caption))) {}

std::string Button::DescribeState() const {
  return interactable_ ? "" : "[disabled]";
}

bool Button::Click() {
  if (!interactable_ || !ActiveInHierarchy()) return false;
  // A handler may replace the list (a modal box rebinding its close button).
  const auto handlers = handlers_;
  Dispatch([&handlers] {
    for (const auto& h : handlers) h();
  });
  return true;
}

}  // namespace engine
