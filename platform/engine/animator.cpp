#include "platform/engine/animator.h"

namespace engine {

int Animator::GetInteger(std::string_view name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

std::string Animator::DescribeState() const {
  std::string out;
  if (!triggers_.empty()) out = "last=" + triggers_.back();
  for (const auto& [name, value] : integers_) {
    if (!out.empty()) out += ' ';
    out += name + "=" + std::to_string(value);
  }
  return out;
}

}  // namespace engine
