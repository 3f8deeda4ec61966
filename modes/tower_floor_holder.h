#pragma once
// The challenge-tower floor (InfinityTowerSystem.INFITOWERLEVEL, 0 = not
// loaded; game.Service<TowerFloorHolder>()).
namespace game {

struct TowerFloorHolder {
  int INFITOWERLEVEL = 0;
};

}  // namespace game
