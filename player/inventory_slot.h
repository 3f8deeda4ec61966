#pragma once
// One cell of the bag window: it shows bag entry `Inventorynum` and, on a
// tap, opens the item panel for it or, in the panel's pick-for-disassembly
// mode, marks or unmarks it.
#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"
#include "player/item_icon.h"

namespace game {

class InventorySlot {
 public:
  int Inventorynum = 0;
  int ItemID = 0;
  int ItemHowmany = 0;
  bool isLock = false;
  int ItemType = 0;
  bool isCheckDestroy = false;

  // Widgets (made by the bag window's builder).
  engine::Panel* root = nullptr;
  ItemIcon icon;
  engine::Image* SelectImage = nullptr;
  engine::Image* DisalbeItem = nullptr;
  engine::Image* LockItem = nullptr;
  engine::Button* button = nullptr;

  // Binds the cell to entry `num` and draws it from the bag (cleared when
  // the bag has no such entry).
  void Refresh(int num);
  void ResetInvenItem();
  void ShowInvenItem();
  // The tap.
  void ShowinfoSlot();
};

}  // namespace game
