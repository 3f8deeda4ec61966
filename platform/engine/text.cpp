/*
 * Describes a label for the dump and turns a tap on one of its links into a handler call.
 */
#include "platform/engine/text.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/rich_text.h"
#include "platform/engine/widget_text.h"

namespace engine {

std::string Text::DescribeState() const {
  std::string out = widget_text::Quote(text_);
  if (color_ != Color::White()) out += " " + widget_text::Hex(color_);
  return out;
}

bool Text::ClickLink(const std::string& link) {
  if (!link_handler_ || !ActiveInHierarchy()) return false;
  // The text may have changed since it was drawn, so the id must be among its links now.
  const auto links = LinksOf(text_);
  if (std::find(links.begin(), links.end(), link) == links.end()) return false;
  // A copy: the handler may replace itself or destroy the label.
  auto handler = link_handler_;
  handler(link);
  return true;
}

}  // namespace engine
