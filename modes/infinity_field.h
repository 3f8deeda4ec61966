#pragma once
// The infinity field (map 9002): a difficulty level from 1 to 30 that makes
// the field's monsters stronger and richer in experience, and an extra drop
// group per cleared wave chosen by the level's band of three. Not saved.
#include <string_view>

#include "core/decimal.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class InfinityField : public engine::SceneSingleton<InfinityField> {
 public:
  static constexpr int kMaxLevel = 30;
  static constexpr int kFirstDropGroup = 5097;
  static constexpr int kFirstCollectionEntry = 12;
  static constexpr std::string_view kTopToast = "최고층 입니다.";

  int InfinityLevel = 1;
  float Infi_HP = 0;
  float Infi_DD = 0;
  float Infi_PV = 0;
  float Infi_Resist = 0;
  float Infi_DotResist = 0;
  core::Decimal Infi_EXP;
  engine::Panel* InfinityFieldPanel = nullptr;
  engine::Text* InfinityLvText = nullptr;
  engine::Text* MonsterLeveltext = nullptr;
  engine::Text* BonusLvText = nullptr;

  void Uplevel();
  void Downlevel();
  void RefreshPanel();
  void SetInfiStat();
  void InfiReward();
  void ShowInfo();
  void OpenDungeonCorrect();
  // The level's band of three, from 0.
  int Band() const { return (InfinityLevel - 1) / 3; }

 protected:
  void Awake() override;

 private:
  void Step(int by);
};

}  // namespace game
