#pragma once
// A button: a list of click handlers, an interactable flag and a caption
// (a child Text named "Text").

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace engine {

class Button : public Widget {
 public:
  explicit Button(std::string name, std::string caption = {});

  std::string_view Kind() const override { return "Button"; }
  std::string DescribeState() const override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  Text& Caption() const { return *caption_; }

  void AddOnClick(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllOnClick() { handlers_.clear(); }
  std::size_t OnClickCount() const { return handlers_.size(); }

  // A tap: runs the handlers in order when the button is active in the
  // hierarchy and interactable; returns whether it did.
  bool Click();

 private:
  bool interactable_ = true;
  Text* caption_;
  std::vector<std::function<void()>> handlers_;
};

}  // namespace engine
