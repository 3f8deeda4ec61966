#pragma once
// The drawing every item tile of the bag window shares: the icon from the
// item's sprite, the frame in its rarity colour, and the number text (the
// count, else the enchant level in yellow, else nothing).
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/image.h"
#include "platform/engine/text.h"

namespace game {

struct ItemIcon {
  engine::Image* icon = nullptr;
  engine::Image* frame = nullptr;
  engine::Text* number = nullptr;
};

// The picture of a sprite column ("Null" and missing pictures are none).
std::optional<std::string> ItemSprite(std::string_view path);

// Draws `id` with `howmany`; the count shows when it is at least
// `minShownCount`. False (nothing drawn) for id 0 or an id the item table
// does not hold.
bool DrawItemIcon(const ItemIcon& widgets, int id, int howmany, int minShownCount);

}  // namespace game
