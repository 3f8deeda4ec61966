#pragma once
// The boards' shared detail view: the title and text of the entry being read
// and its link, which opens in the device's browser.
#include <string>
#include <string_view>

#include "platform/engine/scroll_view.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class NoticeInfoSlot {
 public:
  engine::Widget* root = nullptr;
  engine::Text* Title = nullptr;
  engine::Text* Info = nullptr;  // in InfoScroll's content
  engine::ScrollView* InfoScroll = nullptr;
  std::string Url;

  // Shows the entry with its text scrolled back to its top.
  void Refresh(std::string_view title, std::string_view info, std::string_view url);
  // The link button: only a web address opens (the device refuses anything else).
  void GotoUrl() const;
};

}  // namespace game
