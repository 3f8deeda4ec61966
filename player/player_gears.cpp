/*
 * Keeps the worn item ids and their set ids by slot, plus the worn avatar. Changing one slot
 * writes both arrays at the same index and then has the visual manager, when there is one, recount
 * the set effects from them. The bag is not touched here, so callers move the items themselves.
 */
#include "player/player_gears.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "player/player_visual_manager.h"

namespace game {

int PlayerGears::GetGearID(int Index) const {
  return Index >= 0 && Index < kSlots ? Gears[static_cast<std::size_t>(Index)] : 0;
}

int PlayerGears::GetGearSetID(int Index) const {
  return Index >= 0 && Index < kSlots ? Gears_Set[static_cast<std::size_t>(Index)] : 0;
}

bool PlayerGears::AddGear(int index, int ItemID) {
  if (!IsGearSlot(index)) return false;
  // The id must have a row in the item table; a missing one is not handled here.
  const ITEMDB::Row& item = ITEMDB::Instance().Get_Id(Key(ItemID));
  const auto at = static_cast<std::size_t>(index);
  Gears[at] = ItemID;
  Gears_Set[at] = CellInt(item, &ITEMDB::Row::SetID);
  if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->CheckSetItem();
  return true;
}

bool PlayerGears::ResetGearIndex(int Index) {
  if (Index < 0 || Index >= kSlots) return false;
  const auto at = static_cast<std::size_t>(Index);
  Gears[at] = 0;
  Gears_Set[at] = 0;
  if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->CheckSetItem();
  return true;
}

void PlayerGears::ResetEquip() {
  Gears.fill(0);
  Gears_Set.fill(0);
}

void PlayerGears::EquipAvarta(int AvartaID) {
  // Stored first, because the visual manager reads Avarta from this object when it redraws.
  Avarta = AvartaID;
  if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->EquipAvarta();
}

}  // namespace game
