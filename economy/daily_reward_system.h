#pragma once
// The check-in calendar: one tile of the server's "DailyReward" chart per
// server day, in order; progress in the player's "character" row.
// DailyRewardSystem::Instance().
#include <string_view>
#include <vector>

#include "core/date_time.h"
#include "platform/backend/json.h"
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

struct DailyCheckSlot {
  int ItemID = 0;
  int Howmany = 0;
  int day = 0;
  bool CanEarnItem = false;
  bool Earned = false;  // the claimed mark
  engine::Button* Button = nullptr;
  engine::Text* Day = nullptr;
  engine::Image* ItemImage = nullptr;
  engine::Text* ItemHowmany = nullptr;
  engine::Widget* Obj_CanEarn = nullptr;
  engine::Widget* Obj_Earned = nullptr;

  void Refresh(int ID, int howmany, int daynum);
  void Open();
  void Lock();
};

class DailyRewardSystem : public engine::SceneSingleton<DailyRewardSystem> {
 public:
  static constexpr int kTiles = 28;
  static constexpr int kCheckDailyNum = 4;
  static constexpr std::string_view kChart = "DailyReward";
  static constexpr std::string_view kTimeColumn = "DailyTime";
  static constexpr std::string_view kCountColumn = "DailyCount";
  static constexpr std::string_view kNumColumn = "DailyNum";

  std::vector<DailyCheckSlot> DailyGiftItem_obj = std::vector<DailyCheckSlot>(kTiles);
  int DailyCount = 0;
  core::DateTime DailyTime;
  int DailyNum = 0;
  backend::Json data = backend::Json::array();

  void GetDailyChart();
  void Refresh();
  // The check-in item: claims the next tile whatever the date; true when one was claimed.
  bool EarnDailyCheck();
  // A tile's button; true when the tile was claimed.
  bool bt_EarnItem(int tile);
  void CheckCanGetGift();

 protected:
  void Start() override;

 private:
  void FillTiles();
  void MarkClaimed();
  void Reset();
  // Opens tile DailyCount, or tile 0 of a new cycle; false for the new cycle.
  bool OpenNext();
};

}  // namespace game
