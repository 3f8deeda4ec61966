#pragma once
// A label that swaps to its English form when the language flag is 1.
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/text.h"

namespace game {

class UITranslate : public engine::SceneObject {
 public:
  UITranslate() = default;
  UITranslate(engine::Text* label, std::string english) : text(label), eng(std::move(english)) {}

  engine::Text* text = nullptr;
  // "\n" written as backslash and n stands for a line break.
  std::string eng;

  void Translate();

 protected:
  void Start() override { Translate(); }
};

}  // namespace game
