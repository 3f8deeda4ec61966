#pragma once
// A hit picture over who was hit shows for a moment and goes again, so it
// never hides the figure it lies over between hits.
#include <string>
#include <string_view>

#include "platform/engine/image.h"
#include "platform/engine/scene_object.h"

namespace game {

inline constexpr double kHitFlashSeconds = 0.3;

// Shows `effect` with `sprite` (or its last picture when empty) and hides it
// after the flash; a hit during the flash starts it again. `timer` names the
// owner's timed call.
void FlashHit(engine::SceneObject& owner, engine::Image& effect, std::string_view timer, std::string sprite = {});

}  // namespace game
