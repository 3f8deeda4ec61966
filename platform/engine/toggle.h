#pragma once
// An on/off switch with change handlers.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {

class Toggle : public Widget {
 public:
  explicit Toggle(std::string name, bool is_on = false) : Widget(std::move(name)), is_on_(is_on) {}

  std::string_view Kind() const override { return "Toggle"; }
  std::string DescribeState() const override;

  bool IsOn() const { return is_on_; }
  // Runs the change handlers when the state changes (as a tap would).
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { is_on_ = on; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void AddOnValueChanged(std::function<void(bool)> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllOnValueChanged() { handlers_.clear(); }

  // A tap flips the switch when active in the hierarchy and interactable.
  bool Click();

 private:
  bool is_on_;
  bool interactable_ = true;
  std::vector<std::function<void(bool)>> handlers_;
};

}  // namespace engine
