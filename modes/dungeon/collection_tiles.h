#pragma once
// The collection's two tiles: DungeonCorrectSlot shows an entry's item and
// opens the donation panel on it; ItemCollectorSlot lights an item tile once
// its entry is complete, redrawn whenever the collection raises its event.
#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/widget.h"

namespace game {

class ItemBookInfoSlot;

class DungeonCorrectSlot {
 public:
  int DungeonCorrectNum = 0;
  engine::Button* Tile = nullptr;
  engine::Image* DungeonCorrectImage = nullptr;

  void Build(engine::Widget& parent, const std::string& name);
  void SetItem(int correctnum);
  void ShowCorrect() const;
};

class ItemCollectorSlot : public engine::SceneObject {
 public:
  ItemCollectorSlot(int collectnum, ItemBookInfoSlot& items);

  int collectnum = 0;
  ItemBookInfoSlot* items = nullptr;
  engine::Image* Selecthighlight_Image = nullptr;

  void CheckItemCollector();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Where this tile listens in the collection's event; none before Start.
  std::optional<std::size_t> listening_;
};

}  // namespace game
