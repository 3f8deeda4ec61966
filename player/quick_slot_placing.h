#pragma once
// What the item panel does to the six quick slots when it places an item
// (InfoSlot.slotselectingID, SetItemtoSlot, StopSetItemSlot,
// CheckSetItemSameSlot, RefreshQuickSlot, QuickSlotSaveAll). The item panel
// is built later and calls these; the quick slots call them too.
#include <vector>

namespace game {

class QuickSlot;

// The item id being placed (game.Service<QuickSlotPlacing>()).
struct QuickSlotPlacing {
  int slotselectingID = 0;
};

namespace quick_slots {

// The scene's quick slots by slot number.
std::vector<QuickSlot*> All();
// Placing mode on: automatic use stops on every slot, each is marked moving.
void SetItemtoSlot(int itemID);
// Placing mode off: every moving mark cleared.
void StopSetItemSlot();
// Empties every slot holding an item of the chosen item's MonDD group, then
// the slot that holds the chosen item itself.
void CheckSetItemSameSlot();
// Redraws the count of the slot holding the chosen item.
void RefreshQuickSlot();
// Writes every slot's id under its key.
void QuickSlotSaveAll();

}  // namespace quick_slots
}  // namespace game
