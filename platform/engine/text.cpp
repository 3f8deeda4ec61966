#include "platform/engine/text.h"

#include <fmt/format.h>

#include "platform/engine/widget_text.h"

namespace engine {

std::string Text::DescribeState() const {
  std::string out = widget_text::Quote(text_);
  if (color_ != Color::White()) out += " " + widget_text::Hex(color_);
  return out;
}

}  // namespace engine
