/*
 * Shows the hit picture and replaces the owner's pending hide call, so an earlier hit's timer
 * cannot cut a later flash short.
 */
#include "combat/hit_flash.h"

#include <utility>

namespace game {

void FlashHit(engine::SceneObject& owner, engine::Image& effect, std::string_view timer, std::string sprite) {
  if (!sprite.empty()) effect.SetSprite(std::move(sprite));
  effect.SetActive(true);
  owner.CancelInvoke(timer);
  engine::Image* shown = &effect;
  owner.Invoke(std::string(timer), kHitFlashSeconds, [shown] { shown->SetActive(false); });
}

}  // namespace game
