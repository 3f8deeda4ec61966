/*
 * Shows one board entry in the shared detail panel and opens its link, going through the overlay
 * stack when there is one and simply activating the panel otherwise.
 */
#include "economy/rewards/notice_info_slot.h"

#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "shell/overlay_stack.h"
#include "shell/ui_manager.h"

namespace game {

void NoticeInfoSlot::Refresh(std::string_view title, std::string_view info, std::string_view url) {
  if (Title != nullptr) Title->SetText(std::string(title));
  if (Info != nullptr) {
    Info->SetText(std::string(info));
    UIManager::SetRectReset(*Info);
  }
  // Otherwise a new entry could appear at the offset where the last one was left.
  if (InfoScroll != nullptr) InfoScroll->SetScrollPosition(1);
  Url = std::string(url);
  if (root == nullptr) return;
  if (OverlayStack* stack = OverlayStack::TryInstance()) {
    stack->Open(*root);
  } else {
    root->SetActive(true);
  }
}

void NoticeInfoSlot::GotoUrl() const { engine::CurrentService<engine::Device>().OpenURL(Url); }

}  // namespace game
