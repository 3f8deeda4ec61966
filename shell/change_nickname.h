#pragma once
// The main scene's nickname change form (changeNIckname): one input and a
// button. A change that fails for any reason says so; only a change the
// service took shows the success line and the new name in the HUD.
#include "platform/engine/input_field.h"
#include "platform/engine/scene_singleton.h"
#include "platform/engine/text.h"

namespace game {

class changeNIckname : public engine::SceneSingleton<changeNIckname> {
 public:
  engine::InputField* input = nullptr;
  engine::Text* alert = nullptr;  // not written

  void ChangeNIckname();
};

}  // namespace game
