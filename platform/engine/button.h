#pragma once
// A button: click handlers, press and release handlers (a finger down and up
// again, for holds), an interactable flag and a caption (a child Text named
// "Text"). A front end calls Press on the finger's down, Release on its up
// (wherever it is then) and Click when the up lands on the same button.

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

  void AddOnPress(std::function<void()> handler) { press_handlers_.push_back(std::move(handler)); }
  void AddOnRelease(std::function<void()> handler) { release_handlers_.push_back(std::move(handler)); }
  bool Pressed() const { return pressed_; }

  // A tap: runs the handlers in order when the button is active in the
  // hierarchy and interactable; returns whether it did.
  bool Click();
  // The finger goes down on it: the press handlers run under the same rule.
  bool Press();
  // The finger comes up after a press that was taken: the release handlers
  // run even when the button went away meanwhile, so a hold always ends.
  bool Release();

 private:
  bool Run(const std::vector<std::function<void()>>& list) const;

  bool interactable_ = true;
  bool pressed_ = false;
  Text* caption_;
  std::vector<std::function<void()>> handlers_;
  std::vector<std::function<void()>> press_handlers_;
  std::vector<std::function<void()>> release_handlers_;
};

}  // namespace engine
