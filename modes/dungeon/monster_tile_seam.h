#pragma once
// MonsterBookSlot.MonID: how a monster tile outside the monster book shows
// its monster. Until the monster book is built the tile shows the monster's
// picture; the book installs its own slot (game.Service<MonsterTileSeam>()).
#include <functional>

#include "platform/engine/image.h"

namespace game {

struct MonsterTileSeam {
  std::function<void(engine::Image& tile, int MonID)> SetMonID;
  MonsterTileSeam();
};

}  // namespace game
