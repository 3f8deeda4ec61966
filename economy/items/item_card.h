#pragma once
// The face of one item that the item panel, its worn-item side window and
// the item detail popup all show: title, kind, picture, coloured name,
// rarity word, tooltip, values, sell price and the rarity frame. The count
// or enchant label is each view's own.
#include <string>

#include "data/tables/item_db.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace game {

struct ItemCard {
  engine::Text* title = nullptr;
  engine::Text* kind = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* name = nullptr;
  engine::Text* count = nullptr;
  engine::Text* rare = nullptr;
  engine::Text* tooltip = nullptr;
  engine::Text* values = nullptr;
  engine::Text* price = nullptr;
  engine::Image* outline = nullptr;
  std::string namestring;  // the rarity word last shown
};

// Fills every part of `card` the card has; the count is left to the caller.
void FillItemCard(ItemCard& card, int id, const ITEMDB::Row& item);
// The count label in white, or the enchant level in yellow, or "" (`level` 0 or less).
void ShowCount(engine::Text& text, int count);
void ShowEnchantLevel(engine::Text& text, int level);

}  // namespace game
