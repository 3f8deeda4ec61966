#pragma once
// The operator's two boards, notices and events, filled from the service
// when the object starts (the newest ten of each); a row's button shows the
// entry in the shared detail view. NoticeSystem::Instance().
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/board_slot.h"
#include "economy/rewards/notice_info_slot.h"
#include "platform/engine/scene_singleton.h"

namespace game {

class NoticeSystem : public engine::SceneSingleton<NoticeSystem> {
 public:
  static constexpr std::size_t kRows = 10;

  std::vector<std::unique_ptr<NoticeSlot>> NoticeObj;
  std::vector<std::unique_ptr<EventSlot>> EventObj;
  NoticeInfoSlot InfoSlot;

  // The entry being read.
  std::string Title;
  std::string Date;
  std::string Author;
  std::string info;
  std::string url;

  // A failed or empty answer leaves the board empty; a reply that cannot be
  // read is told in red ("공지사항 불러오기 실패").
  void ShowNoticeList();
  // The same, silent: an entry that cannot be read ends the board there.
  void ShowEventList();

 protected:
  void Start() override;
};

}  // namespace game
