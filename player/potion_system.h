#pragma once
// Drinking a potion from a quick slot: only below the option thresholds, and
// never at full HP. A scene object of the main scene: PotionSystem::Instance().
#include <array>

#include "platform/engine/scene_singleton.h"

namespace game {

class PotionSystem : public engine::SceneSingleton<PotionSystem> {
 public:
  std::array<float, 4> HPMPPoint{};  // [0] HP and [1] MP of the potion being used

  // Whether the potion was drunk (one leaves the bag; nothing is saved).
  bool UsingPotion(int ID);
};

}  // namespace game
