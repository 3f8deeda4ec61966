/*
 * Builds a scrolling list around one content panel and keeps its position in range.
 */
#include "platform/engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace engine {

ScrollView::ScrollView(std::string name) : Widget(std::move(name)), content_(&Add<Panel>("Content")) {}

void ScrollView::SetScrollPosition(float position) {
  // Clamping NaN would give NaN back, so it becomes 0, the bottom.
  position_ = std::isnan(position) ? 0.0F : std::clamp(position, 0.0F, 1.0F);
}

std::string ScrollView::DescribeState() const {
  return fmt::format("scroll={:.2f}", position_);
}

}  // namespace engine
