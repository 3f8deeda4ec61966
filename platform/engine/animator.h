#pragma once
// An animation controller as the game sees it: it records the triggers fired
// (in order) and the whole-number values set by name; front ends play them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/widget.h"

namespace engine {

class Animator : public Widget {
 public:
  using Widget::Widget;

  std::string_view Kind() const override { return "Animator"; }
  std::string DescribeState() const override;

  void SetTrigger(std::string name) { triggers_.push_back(std::move(name)); }
  const std::vector<std::string>& Triggers() const { return triggers_; }
  void ClearTriggers() { triggers_.clear(); }

  void SetInteger(const std::string& name, int value) { integers_[name] = value; }
  // 0 for a value never set.
  int GetInteger(std::string_view name) const;

 private:
  std::vector<std::string> triggers_;
  std::map<std::string, int, std::less<>> integers_;
};

}  // namespace engine
