#pragma once
// The weekday god boss: one boss per day of the week (of the server's date),
// its skills and drops on the screen, a try being one use of daily counter 6.
// The day is checked at start and at each start of a fight, so a screen left
// open past midnight shows the old day's boss until the next start.
#include <array>
#include <string>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class ItemBookInfoSlot;

class Godmodemanager : public engine::SceneSingleton<Godmodemanager> {
 public:
  static constexpr int kCounter = 6;

  std::array<int, 7> monid{};
  int today = 0;
  engine::Panel* GodPanel = nullptr;
  engine::Text* time = nullptr;
  engine::Text* RaidCount = nullptr;
  engine::Panel* skillpanel = nullptr;
  std::vector<engine::Image*> godskills;
  std::vector<ItemBookInfoSlot*> dropitemslot;

  void CheckDate();
  std::string daytalk() const;
  // Reads the counters back from the server, then redraws the screen.
  void RefreshCount();
  // Redraws the tries line from the counters as they stand (a refill whose
  // upload has not landed yet stays shown).
  void ShowCount();
  void SpawnGod();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
