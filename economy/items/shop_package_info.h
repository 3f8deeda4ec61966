#pragma once
// One row tile of a package: the item's picture, coloured name and amount,
// an info button that opens the detail popup, and, in a choice box, the
// toggle that picks the row.
#include <functional>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/toggle.h"
#include "platform/engine/widget.h"

namespace game {

class ShopPackageInfo {
 public:
  int ID = 0;
  int Howmany = 0;
  engine::Widget* root = nullptr;
  engine::Image* ItemSprite = nullptr;
  engine::Text* ItemName = nullptr;
  engine::Text* ItemHowmany = nullptr;
  engine::Button* InfoButton = nullptr;
  engine::Toggle* selectT = nullptr;
  // The box view's answer to a pick (true: refused) and to an unpick.
  std::function<bool(ShopPackageInfo&)> onPick = [](ShopPackageInfo&) { return false; };
  std::function<void(ShopPackageInfo&)> onUnpick = [](ShopPackageInfo&) {};

  // Redraws the tile from ID and Howmany; nothing for ID 0.
  void Refresh(bool isChoice);
  // The toggle's change handler.
  void TouchToggle(bool isOn);
};

}  // namespace game
