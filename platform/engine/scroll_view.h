#pragma once
// A scrolling list: its items go under Content(); the scroll position is
// normalised, 1 at the top and 0 at the bottom.

#include <string>

#include "platform/engine/widget.h"

namespace engine {

class ScrollView : public Widget {
 public:
  explicit ScrollView(std::string name);

  std::string_view Kind() const override { return "ScrollView"; }
  std::string DescribeState() const override;

  Panel& Content() const { return *content_; }
  float ScrollPosition() const { return position_; }
  // Kept within 0..1.
  void SetScrollPosition(float position);

 private:
  Panel* content_;
  float position_ = 1;
};

}  // namespace engine
