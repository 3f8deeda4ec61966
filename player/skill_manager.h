#pragma once
// The monster slot the player's skills aim at. The fight start sets it; the
// battle buttons replace a dead target.
#include "platform/engine/scene_singleton.h"

namespace game {

class SkillManager : public engine::SceneSingleton<SkillManager> {
 public:
  static constexpr int kNoTarget = -1;
  int Target = kNoTarget;  // 0..2, -1 none
};

}  // namespace game
