/*
 * Gates clicks and presses on the button's state, then has Run call the matching handler list
 * inside one Dispatch.
 */
#include "platform/engine/button.h"

namespace engine {

Button::Button(std::string name, std::string caption)
    : Widget(std::move(name)), caption_(&Add<Text>("Text", std::move(caption))) {}

std::string Button::DescribeState() const {
  return interactable_ ? "" : "[disabled]";
}

bool Button::Run(const std::vector<std::function<void()>>& list) const {
  // A handler may replace the list (a modal box rebinding its close button).
  const auto handlers = list;
  Dispatch([&handlers] {
    for (const auto& h : handlers) h();
  });
  return true;
}

bool Button::Click() {
  if (!interactable_ || !ActiveInHierarchy()) return false;
  return Run(handlers_);
}

bool Button::Press() {
  if (!interactable_ || !ActiveInHierarchy()) return false;
  pressed_ = true;
  return Run(press_handlers_);
}

bool Button::Release() {
  // Only the flag set by Press counts here, and it is cleared before the handlers run, so a second
  // Release returns false.
  if (!pressed_) return false;
  pressed_ = false;
  return Run(release_handlers_);
}

}  // namespace engine
