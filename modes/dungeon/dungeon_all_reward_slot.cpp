/*
 * A reward slot is built once and hidden, then filled and shown as either an item with its count
 * or a "+" with a number, and hidden again by ClosePanel. Build has to come first, since the other
 * methods use its widgets unchecked.
 */
#include "modes/dungeon/dungeon_all_reward_slot.h"

#include <optional>

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "modes/sprite_of.h"

namespace game {

void DungeonAllRewardSlot::Build(engine::Widget& parent, const std::string& name) {
  Slot = &parent.Add<engine::Panel>(name);
  ItemImage = &Slot->Add<engine::Image>(name + "_Icon");
  ItemHowmany = &Slot->Add<engine::Text>(name + "_Count");
  Slot->SetActive(false);
}

void DungeonAllRewardSlot::RefrestPanel(int ItemID, int HowmanyItem) {
  ID = ItemID;
  Howmany = HowmanyItem;
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(ItemID));
  ItemImage->SetSprite(item != nullptr ? SpriteOf(item->ItemSprite) : std::nullopt);
  ItemHowmany->SetText(std::to_string(HowmanyItem));
  Slot->SetActive(true);
}

// ID and Howmany keep their values from the last RefrestPanel; only the widgets change here.
void DungeonAllRewardSlot::ShwoLastPanel(int howmany) {
  ItemImage->SetSprite(std::nullopt);
  ItemHowmany->SetText("+" + std::to_string(howmany));
  Slot->SetActive(true);
}

void DungeonAllRewardSlot::ClosePanel() {
  Slot->SetActive(false);
}

}  // namespace game
