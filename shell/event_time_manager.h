#pragma once
// Hot time: bonuses for experience and drops by the server's hour in the
// game's time zone, re-checked every 120 seconds.
#include <string_view>

#include "core/decimal.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class EventTimeManager : public engine::SceneSingleton<EventTimeManager> {
 public:
  static constexpr double kFirstCheck = 1.0;
  static constexpr double kCheckPeriod = 120.0;
  static constexpr std::string_view kCheckTimer = "CheckEventTime";

  bool isHotTimeON_EXP = false;
  bool isHotTimeON_DROP = false;
  core::Decimal HotTime_Exp;
  float HotTime_Drop = 0;
  const core::Decimal HEXP = 3;
  const float HD = 0.6F;
  // The two HUD marks (made under the component's own root).
  engine::Panel* ObjHotTime_Exp = nullptr;
  engine::Panel* ObjHotTime_Drop = nullptr;

  // Both windows from one reading of the server time; a failed reading
  // closes both until the next check.
  void CheckEventTime();
  void OnHotTIme();
  core::Decimal GetHotTime_EXP() const { return HotTime_Exp; }
  float GetHotTime_DROP() const { return HotTime_Drop; }

  // The windows of an hour (0 to 23).
  static bool ExpWindowOpen(int hour) { return hour >= 7 && hour <= 22; }
  static bool DropWindowOpen(int hour) {
    return hour == 13 || hour == 14 || hour == 16 || hour == 17 || (hour >= 20 && hour <= 23);
  }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
