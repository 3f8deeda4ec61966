#pragma once
// A value between a minimum and a maximum, with change handlers.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {

class Slider : public Widget {
 public:
  explicit Slider(std::string name, float min = 0, float max = 1, float value = 0);

  std::string_view Kind() const override { return "Slider"; }
  std::string DescribeState() const override;

  float Value() const { return value_; }
  float Min() const { return min_; }
  float Max() const { return max_; }
  // Clamped into min..max; handlers run when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // Bounds in either order; the value is clamped into them (with notice).
  void SetRange(float min, float max);

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void AddOnValueChanged(std::function<void(float)> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllOnValueChanged() { handlers_.clear(); }

  // A drag by the player: only when active in the hierarchy and interactable.
  bool Drag(float value);

 private:
  float Clamp(float value) const;

  float min_;
  float max_;
  float value_;
  bool interactable_ = true;
  std::vector<std::function<void(float)>> handlers_;
};

}  // namespace engine
