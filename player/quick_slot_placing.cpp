/*
 * Carries out item placement across all quick slots, with the chosen id shared through the
 * QuickSlotPlacing service. SetItemtoSlot stores that id and marks the slots; a tapped slot then
 * clears duplicates here, takes the id and ends the mode. Slots are looked up through All on each
 * pass, so no pointers are kept between calls.
 */
#include "player/quick_slot_placing.h"

#include <algorithm>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "platform/engine/game.h"
#include "player/quick_slot.h"
#include "shell/encrypted_player_prefs.h"

namespace game::quick_slots {
namespace {

int Chosen() { return engine::Game::Current().Service<QuickSlotPlacing>().slotselectingID; }

const TextCell* GroupOf(int id) {
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(id));
  return row == nullptr ? nullptr : &row->MonDD;
}

}  // namespace

std::vector<QuickSlot*> All() {
  std::vector<QuickSlot*> slots = engine::Game::Current().FindObjects<QuickSlot>();
  std::stable_sort(slots.begin(), slots.end(), [](const QuickSlot* a, const QuickSlot* b) {
    return a->slotnum < b->slotnum;
  });
  return slots;
}

void SetItemtoSlot(int itemID) {
  engine::Game::Current().Service<QuickSlotPlacing>().slotselectingID = itemID;
  for (QuickSlot* slot : All()) {
    slot->StopAuto();
    slot->isMoving = true;
  }
}

void StopSetItemSlot() {
  for (QuickSlot* slot : All()) slot->isMoving = false;
}

// The first pass empties slots by group and needs an item row for the chosen id. The second
// compares ids alone, so it still clears a duplicate when no row was found.
void CheckSetItemSameSlot() {
  const int chosen = Chosen();
  const TextCell* group = GroupOf(chosen);
  for (QuickSlot* slot : All()) {
    if (slot->ID == 0 || group == nullptr) continue;
    const TextCell* other = GroupOf(slot->ID);
    if (other != nullptr && *other == *group) slot->RemoveItem();
  }
  for (QuickSlot* slot : All()) {
    if (slot->ID == chosen) slot->RemoveItem();
  }
}

void RefreshQuickSlot() {
  const int chosen = Chosen();
  if (chosen == 0) return;
  for (QuickSlot* slot : All()) {
    if (slot->ID == chosen) slot->RefreshHowmany();
  }
}

void QuickSlotSaveAll() {
  for (QuickSlot* slot : All()) EncryptedPlayerPrefs::SetInt(slot->Key(), slot->ID);
}

}  // namespace game::quick_slots
