#pragma once
// A row of the notice or the event board: its shown title and second line
// (the author of a notice, the dates of an event), the entry's text and link
// kept for the detail view its button fills.
#include <string>
#include <string_view>

#include "economy/rewards/notice_info_slot.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class BoardSlot {
 public:
  engine::Widget* root = nullptr;
  engine::Text* Title = nullptr;
  std::string Info;
  std::string Url;
  NoticeInfoSlot* InfoPanel = nullptr;

  void Hide();
  bool Shown() const;
  // The row's button: the detail view with the shown title, the text and the link.
  void BtOpenInfo() const;

 protected:
  void Show(std::string_view title, engine::Text* second, std::string_view line, std::string_view info,
            std::string_view url);
};

class NoticeSlot : public BoardSlot {
 public:
  engine::Text* Author = nullptr;
  // An empty url links the fan page.
  void Refresh(std::string_view title, std::string_view author, std::string_view info, std::string_view url);
};

class EventSlot : public BoardSlot {
 public:
  engine::Text* Date = nullptr;
  void Refresh(std::string_view title, std::string_view date, std::string_view info, std::string_view url);
};

// The fan page address of the settings.
std::string FanPageUrl();

}  // namespace game
