/*
 * Two tiles tie the item collection to the screen. One resolves an entry number to its item's
 * picture and hands that number to DungeonCorrectSystem when clicked. The other adds a callback to
 * the collection's listener list on Start, shows or hides its highlight on each call, and empties
 * its place in the list when destroyed.
 */
#include "modes/dungeon/collection_tiles.h"

#include "data/cell.h"
#include "data/tables/dungeon_correct_db.h"
#include "data/tables/item_db.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/sprite_of.h"
#include "player/item_book_info_slot.h"

namespace game {

// Must run before SetItem, which uses the image made here. The click handler keeps `this`, so the
// slot must not move or die while its button can still be clicked.
void DungeonCorrectSlot::Build(engine::Widget& parent, const std::string& name) {
  Tile = &parent.Add<engine::Button>(name);
  DungeonCorrectImage = &Tile->Add<engine::Image>(name + "_Image");
  Tile->AddOnClick([this] { ShowCorrect(); });
}

// Goes from entry number to item id to picture; a missing row on the way clears the picture. The
// number is stored even then, and a later click opens whatever was set last.
void DungeonCorrectSlot::SetItem(int correctnum) {
  DungeonCorrectNum = correctnum;
  const DungeonCorrectDB::Row* entry = DungeonCorrectDB::Instance().Find_Num(Key(correctnum));
  const ITEMDB::Row* item = entry != nullptr ? ITEMDB::Instance().Find_Id(entry->ItemID) : nullptr;
  DungeonCorrectImage->SetSprite(item != nullptr ? SpriteOf(item->ItemSprite) : std::nullopt);
}

void DungeonCorrectSlot::ShowCorrect() const {
  if (DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) {
    collection->Bt_SetCorrectionPanel(DungeonCorrectNum);
  }
}

ItemCollectorSlot::ItemCollectorSlot(int collectnum_, ItemBookInfoSlot& items_)
    : collectnum(collectnum_), items(&items_) {}

void ItemCollectorSlot::Start() {
  if (items->Tile != nullptr) {
    Selecthighlight_Image = &items->Tile->Add<engine::Image>(items->Tile->Name() + "_Collected");
    Selecthighlight_Image->SetActive(false);
  }
  // Subscription is tried only here, so a tile started before the collection exists gets no
  // events.
  if (DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) {
    listening_ = collection->itemcorrectslots.size();
    collection->itemcorrectslots.emplace_back([this] { CheckItemCollector(); });
  }
}

void ItemCollectorSlot::OnDestroy() {
  // A tile that goes before the collection stops listening.
  DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance();
  if (collection != nullptr && listening_ && *listening_ < collection->itemcorrectslots.size()) {
    // The place is emptied, not erased, because other tiles remember theirs by index: with
    // listeners 0, 1 and 2, erasing 1 would shift 2. RefreshCorrectSlots skips empty places.
    collection->itemcorrectslots[*listening_] = nullptr;
  }
}

void ItemCollectorSlot::CheckItemCollector() {
  const DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance();
  if (Selecthighlight_Image == nullptr || collection == nullptr) return;
  Selecthighlight_Image->SetActive(collection->IsComplete(collectnum));
}

}  // namespace game
