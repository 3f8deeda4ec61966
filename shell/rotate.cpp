/*
 * Scales the turn by frame time, so speed ignores frame rate.
 */
#include "shell/rotate.h"

#include "platform/engine/game.h"

namespace game {

void Rotate::Update() { angle[1] += kDegreesPerSecond * static_cast<float>(GetGame().DeltaTime()); }

}  // namespace game
