#pragma once
// The monster book's own tiles: a monster (picture and level; its button
// opens the detail view) and an item it drops (icon and coloured name; its
// button opens the item's detail popup).
#include <string>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/text.h"
#include "platform/engine/widget.h"

namespace game {

class MonsterBookSlot {
 public:
  int MonID = 0;
  engine::Widget* root = nullptr;
  engine::Image* MonImage = nullptr;
  engine::Text* MonLvText = nullptr;

  // What a shown tile draws: the monster's picture and "Lv." with its level.
  void OnEnable();
  void ShowMoninfo(int monid) { MonID = monid; }
  void ShowMonData() const;
};

class MonsterBookDropSlot {
 public:
  int ItemID = 0;
  engine::Widget* root = nullptr;
  engine::Image* Icon = nullptr;
  engine::Text* NameText = nullptr;

  void Refreshing(int ID);
  void ShowItemInfo() const;
};

}  // namespace game
