#pragma once
// The race-change panel, opened by the race-change item: a race button picks
// another race, the confirmation spends one race-change item and changes the
// race (race skill, sex and looks stay).
#include <string_view>

#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ChangingJob : public engine::SceneSingleton<ChangingJob> {
 public:
  static constexpr int kRaceChangeItem = 15002;
  static constexpr std::string_view kSameRace = "같은 종족은 고를 수 없습니다.";
  static constexpr std::string_view kNoItem = "아이템이 부족합니다";

  int ChooseRaceId = 0;
  engine::Panel* ChangingJobPanel = nullptr;
  engine::Panel* YesNoPanel = nullptr;

  void OpenChagingJob();
  void CloseChangingJob();
  void ButtonPressSelectJob(int raceid);
  void ButtonPressYes();

 protected:
  void Awake() override;
};

}  // namespace game
