#pragma once
// The twelve daily counters of uses left today, kept in the character row
// ("RaidCount", with the day of the last refill in "RaidDate") and refilled
// once per server day of the game's time zone.
//
// Uploads of the list go one at a time through the asynchronous call form and
// each sends the list as it stands when it leaves, so the row always ends on
// the last local state whatever order the replies would have come back in.
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/backend/param.h"
#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

class TimeManager : public engine::SceneSingleton<TimeManager> {
 public:
  // TimeManager.TimeDaily: the slots, named as the game has them.
  enum TimeDaily : int {
    싱글레이드 = 0,
    일일경험치던전 = 1,
    일일펫던전 = 2,
    일일악세던전 = 3,
    광고횟수불꽃 = 4,
    광고횟수부스터 = 5,
    신의길 = 6,
    길드레이드횟수 = 7,
    아레나입장횟수안씀 = 8,
    아레나입장횟수 = 9,
    신의길초기화횟수 = 10,
    아레나입장20회충전횟수 = 11,
    length = 12,
  };
  static constexpr std::size_t kSlots = length;
  static constexpr double kFirstCheckDelay = 2.0;
  static constexpr std::string_view kCheckTimer = "CheckDailyTime";
  static constexpr std::string_view kCountColumn = "RaidCount";
  static constexpr std::string_view kDateColumn = "RaidDate";
  static constexpr std::string_view kUploadFailed = "잠시 후 다시시도해주세요. \n인터넷 연결을 재확인해주세요.";

  std::array<int, kSlots> DailyTimeCount{};
  // Daily maxima (scene values).
  std::array<int, kSlots> DailyTimeStandardNum{2, 1, 1, 1, 5, 5, 2, 3, 1, 20, 1, 1};
  // Declared by the scene and never used.
  std::array<int, kSlots> DailyTime{};
  std::array<int, kSlots> WeeklyTime{};
  std::array<int, kSlots> WeeklyTimeCount{};
  std::array<int, kSlots> WeeklyTimeStandardNum{};

  // The daily reset check. Nothing changes when the server time or the row
  // cannot be read.
  void CheckDailyTime();
  // One unit of a slot used: taken at once, given back with a toast when the
  // upload fails. An index outside the slots does nothing.
  void ConSumeCount(int index);
  // A slot recharged by a charge item (its Skill2 cell: units, "0" = full).
  // `onFailed` runs when the upload is refused, after the recharge is taken back.
  void IncreaseCount(int index, int itemid, std::function<void(TimeManager&)> onFailed = {});
  // One unit of a slot given back (a spent refill whose recharge failed).
  void GiveBackCount(int index);
  // "남은 횟수:" count " / " maximum; "길드가 없습니다." when that cannot be told.
  void RefreshCount(engine::Text* text, int num);

  // The list as it is sent: the twelve counts in slot order.
  backend::Param CountColumns() const;
  // Uploads waiting behind the one in flight (tests look at the queue).
  std::size_t PendingUploads() const { return uploads_.size(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Upload {
    std::function<void(TimeManager&, const backend::Reply&)> onReply;
  };
  static bool ValidSlot(int index) { return index >= 0 && static_cast<std::size_t>(index) < kSlots; }
  void QueueUpload(Upload upload);
  void SendNext();
  void OnUploadReply(const backend::Reply& reply);

  std::deque<Upload> uploads_;
  bool in_flight_ = false;
  // Cleared when the object goes, so a late reply touches nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
