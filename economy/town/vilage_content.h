#pragma once
// The village hub: nine facility slots (a start time and a level each), kept
// in VillageHolder and stored in the "character" row's "Vilage" and
// "VilageLevel" columns; opens the facility panels and runs the paid level-up
// every facility shares.
//
// Saves go one at a time: a change made while one is in flight goes next, as
// one update of the newest state. A failed save is tried again with the state
// as it stands (never an older read); five failures in a row show "저장 실패".
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"
#include "core/decimal.h"
#include "economy/village_holder.h"
#include "platform/backend/reply.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class VilageContent : public engine::SceneSingleton<VilageContent> {
 public:
  static constexpr int kSlots = VillageHolder::kSlots;
  static constexpr int kMaxLevel = 10;
  static constexpr int kFailuresBeforeNotice = 5;
  static constexpr int kFireCostPerLevel = 1800;
  static constexpr double kRetryDelay = 3.0;
  static constexpr std::string_view kSaveTimer = "SaveVillageTime";
  static constexpr std::string_view kTimesColumn = "Vilage";
  static constexpr std::string_view kLevelsColumn = "VilageLevel";

  VilageContent();

  std::array<std::string, kSlots>& VillageStartTime;
  std::array<int, kSlots>& VillageLevel;
  // The facility panel of each slot (none for the slots without one).
  std::array<engine::Widget*, kSlots> VilagePanel{};
  int savecount = 0;  // failed saves in a row

  void RefreshTimer();
  void LoadVillageTime();
  // Nothing is sent before LoadVillageTime has run.
  void SaveVillageTime();
  // Whole hours since the slot's start, at most Maxhour; 0 for a start that
  // does not parse or lies after the server time.
  int GetTimeInt(int num, int Maxhour);
  // The same span in exact hours, capped the same way.
  core::Decimal Hours(int num, int Maxhour);
  // The slot's start becomes now, and the village is saved.
  void ResetStart(int num);
  void LvUP(int num, const core::Decimal& Firecost);
  void OpenPanel(int num);
  void closePanel();

  int Level(int num) const;
  // The fire the slot's next level costs.
  int LevelUpCost(int num) const { return Level(num) * kFireCostPerLevel; }
  bool SaveInFlight() const { return inFlight_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::optional<core::TimeSpan> Elapsed(int num);
  void Send();
  void OnSaved(const backend::Reply& reply);

  bool loaded_ = false;
  bool inFlight_ = false;
  bool pending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
