#pragma once
// One slot of the end-of-dungeon reward panel: an item picture and its count,
// or, on the last slot, "+" and how many items did not fit.
#include <string>

#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class DungeonAllRewardSlot {
 public:
  int ID = 0;
  int Howmany = 0;
  engine::Panel* Slot = nullptr;
  engine::Image* ItemImage = nullptr;
  engine::Text* ItemHowmany = nullptr;

  // Makes the slot's widgets under `parent`, hidden.
  void Build(engine::Widget& parent, const std::string& name);
  void RefrestPanel(int ItemID, int HowmanyItem);
  void ShwoLastPanel(int howmany);
  void ClosePanel();
};

}  // namespace game
