#pragma once
// A decorative spinner: turns about the vertical axis at 100 degrees per game second.
#include <array>

#include "platform/engine/scene_object.h"

namespace game {

class Rotate : public engine::SceneObject, public engine::EveryFrame {
 public:
  static constexpr float kDegreesPerSecond = 100;
  // Euler angles in degrees; the scene may set the starting ones.
  std::array<float, 3> angle{};

 protected:
  void Update() override;
};

}  // namespace game
