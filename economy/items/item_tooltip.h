#pragma once
// The long description of one item: a skill book's skills, a costume
// ticket's avatar, the description of other non-gear items, or the stat
// lines of gear and scrolls with their set block. The game's one tooltip
// writer, composed in the player's shared text builder.
#include <string>

#include "platform/engine/text.h"

namespace game {

// InfoSlot.CheckItemSkills: writes the tooltip of `ID` into `text`.
void CheckItemSkills(int ID, engine::Text& text);
// The same text, returned.
std::string ItemTooltipText(int ID);

}  // namespace game
