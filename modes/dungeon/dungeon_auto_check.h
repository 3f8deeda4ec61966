#pragma once
// The picture check that interrupts every fourth dungeon start: the player
// picks the shown picture among the choice buttons; a right pick starts the
// run, a wrong one sends the player to the town.
#include <string>
#include <vector>

#include "platform/engine/button.h"
#include "platform/engine/image.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class DungeonAutoCheck : public engine::SceneSingleton<DungeonAutoCheck> {
 public:
  engine::Panel* AutoDungeonCheckPanel = nullptr;
  std::vector<std::string> ItemImages;
  std::vector<engine::Image*> ChooseItemImage;
  engine::Image* SelectedItem = nullptr;
  int NowCheckINDEX = 0;
  std::vector<int> RandomCheckIndex;
  bool isDoingAutoCheck = false;

  void ShwoAutoCheckPanel(bool isAuto);
  void PressButton(int Index);

 protected:
  void Awake() override;
};

}  // namespace game
