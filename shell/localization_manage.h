#pragma once
// The game's language flag: 1 English, 0 Korean. 1 until the language
// component starts, 0 from then on, so the game shows Korean.
#include "platform/engine/scene_object.h"

namespace engine {
class Game;
}

namespace game {

// The flag's value, kept for the whole run (a service of the game).
struct LanguageState {
  int LanguageNumber = 1;
};

class LocalizationManage : public engine::SceneObject {
 public:
  static int LanguageNumber();
  static void SetLanguageNumber(int number);

 protected:
  void Start() override;
};

}  // namespace game
