#pragma once
// The start scene's picture, one of several drawn at random.
#include <string>
#include <vector>

#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"

namespace game {

class StartSceneRandomImage : public engine::SceneObject {
 public:
  engine::Image* LogoImage = nullptr;
  std::vector<std::string> LogoSprites;

 protected:
  void Start() override;
};

}  // namespace game
