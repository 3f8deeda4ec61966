#pragma once
// The item icon tile of every item list outside the bag window: icon, rarity
// frame and a count or enchant level; a tap opens the read-only item popup.
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace engine {
class Game;
}

namespace game {

class ItemBookInfoSlot : public engine::SceneObject {
 public:
  int ItemID = 0;
  int Howmany = 0;
  engine::Widget* Tile = nullptr;
  engine::Image* ItemImage = nullptr;
  engine::Image* ItemRareImage = nullptr;
  engine::Button* InvenSlotButton = nullptr;
  engine::Text* ItemNumText = nullptr;
  std::string ItemType;

  // Makes the tile's widgets under `parent` (hidden until an item is shown).
  void BuildTile(engine::Widget& parent, const std::string& name);
  void ShowItem(int id, int howmany);
  void ShowInvenItem();
  void ShowinfoSlot();

 protected:
  void Start() override { ShowInvenItem(); }
};

// Places the tile named `name` in a square of `size`: the frame under the
// button, the icon and the count on the button (so the button shows what it
// opens), the count in a corner.
void LayOutItemTile(engine::Game& game, const std::string& name, float size);

}  // namespace game
