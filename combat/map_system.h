#pragma once
// The world-map panel: a first page of regions and a second page that shows
// one group of map buttons; each map button travels to its map.
#include <array>

#include "platform/engine/button.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/widget.h"

namespace game {

class MapSystem : public engine::SceneSingleton<MapSystem> {
 public:
  static constexpr int kGroups = 7;

  engine::Panel* MapPanel = nullptr;
  engine::Panel* FirstMap = nullptr;
  engine::Panel* SecondMap = nullptr;
  std::array<engine::Panel*, kGroups> MapType{};
  engine::Button* Goback_Button = nullptr;

  void OpenMap();
  void GoChooseField(int num);
  void CloseSecondPanels();
  void CloseMapPanel() const;

  // The group whose page lists maps of a map type.
  static int GroupOfMapType(int type);

 protected:
  void Awake() override;
};

}  // namespace game
