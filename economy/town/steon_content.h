#pragma once
// The mine (village slot 1): each hour away yields ore; the player picks one
// of the offered ores and collects the yield fixed when it was picked, which
// restarts the count for all of them. A yield that does not fit the bag is
// refused and the count goes on.
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

// One offered ore: its item, the units per hour and facility level, its tile.
struct StoneContentslot {
  int itemID = 0;
  int PerHowmany = 0;
  engine::Image* ItemImage = nullptr;
  engine::Image* SelectIcon = nullptr;
  bool isSelect = false;
};

class SteonContent : public engine::SceneSingleton<SteonContent> {
 public:
  static constexpr int kSlot = 1;
  static constexpr int kMaxHours = 6;

  std::vector<StoneContentslot> Items;
  engine::Image* SelectItemImage = nullptr;
  engine::Text* SelectHowmany = nullptr;
  engine::Text* CostText = nullptr;
  engine::Text* LV_TEXT = nullptr;

  int ID = 0;
  int Howmany = 0;
  int cost = 0;

  void RefreshPanel();
  void RefreshCost();
  void SelectItem(int num);
  void SetID(int id, int howmany);
  void RemoveSelectAll();
  void SetText();
  void TakeItem();
  void ReSetTimer();
  void bt_levelUp();
};

}  // namespace game
