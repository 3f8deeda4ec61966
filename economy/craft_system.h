#pragma once
// Crafting: what the player has learned to make. CraftSystem::Instance().
#include "platform/engine/scene_singleton.h"

namespace game {

class CraftSystem : public engine::SceneSingleton<CraftSystem> {
 public:
  // A recipe item's use: learns recipe `CraftID` when it needs learning.
  // True only when it was learned before; false for a recipe that needs no
  // learning (or has no row) and for one learned now.
  bool GetRecipe(int CraftID);
};

}  // namespace game
