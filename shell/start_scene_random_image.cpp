/*
 * Shows one logo picked at random from the list when the object starts; without an image or
 * sprites it changes nothing.
 */
#include "shell/start_scene_random_image.h"

#include "platform/engine/game.h"
#include "platform/engine/random.h"

namespace game {

void StartSceneRandomImage::Start() {
  if (LogoImage == nullptr || LogoSprites.empty()) return;
  const int pick = GetGame().Service<engine::Random>().Range(0, static_cast<int>(LogoSprites.size()));
  LogoImage->SetSprite(LogoSprites[static_cast<std::size_t>(pick)]);
}

}  // namespace game
