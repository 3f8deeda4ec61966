#pragma once
// One gear preset: its number, its text ("0", then the worn item id of each
// gear slot 1 to n-1, joined by ","), the parts of that text and one item
// icon per gear slot.
#include <string>
#include <vector>

#include "platform/engine/toggle.h"
#include "player/item_icon.h"

namespace game {

class Quickequipslot {
 public:
  int num = 0;
  std::string quickslotstring;
  std::vector<std::string> itemids;
  std::vector<ItemIcon> itemslot;        // index = gear slot; 0 unused
  std::vector<engine::Widget*> itemroot;  // the widget of each icon
  engine::Toggle* toggle = nullptr;

  // The preset toggle: this preset becomes the chosen one.
  void SelectToggle() const;
  // Redraws the icons from the text.
  void Refresh();
};

}  // namespace game
