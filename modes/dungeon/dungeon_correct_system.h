#pragma once
// The dungeon collection: items donated from the bag to the entries of
// DungeonCorrectDB; every complete entry adds its seventeen stat columns to
// the permanent bonuses the stat formula reads. The counts are the saved
// state; the bonuses are rebuilt from them.
#include <array>
#include <functional>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class DungeonCorrectSystem : public engine::SceneSingleton<DungeonCorrectSystem> {
 public:
  // enumDeungeonStat, in the order of DungeonStat.
  enum enumDeungeonStat : int {
    DD, PV, DV, HIT, STR, DEX, INT, Atkspeed, Crit, DefIgnore, BloodyDmg, Bonuslv,
    Physic_Dmg, Magic_Dmg, CritDmgPercent, Hp, Mp, Length
  };

  int DungeonHowmany = 0;
  std::vector<int> DungeonCorrectCount;
  std::array<float, Length> DungeonStat{};
  int ChooseID = 0;
  engine::Panel* CorrectPanel = nullptr;
  engine::Image* ItemImage = nullptr;
  engine::Text* ItemNameText = nullptr;
  engine::Text* ItemNeedText = nullptr;
  engine::Text* ItemDescription = nullptr;
  engine::Image* ItemHaveImage = nullptr;
  engine::Text* ItemHaveHowmany = nullptr;
  // The slot-refresh event, called in the order of subscription.
  std::vector<std::function<void()>> itemcorrectslots;

  void InitDungeonCollect();
  void CheckDungeonCorrectStat();
  void ResetStat();
  void SetStat(int i);
  void Bt_SetCorrectionPanel(int num);
  void RefreshPanel();
  void Bt_GiveItem();
  void ClosePanel();
  void RefreshCorrectSlots() const;
  // Entry i holds its goal.
  bool IsComplete(int i) const;
  // An older loader: bound to no control.
  void LoadCollection();
  void invokeupdate() const { RefreshCorrectSlots(); }

 protected:
  void Awake() override;
};

}  // namespace game
