/*
 * Runs one frame of the game and tells whether a scene still has unstarted objects.
 */
#include "app/frontend/frame_step.h"

#include "platform/engine/device.h"
#include "platform/engine/game.h"

namespace frontend {

void StepFrame(engine::Game& game, double real_seconds) {
  if (const auto* device = game.FindService<engine::Device>()) {
    const int rate = device->TargetFrameRate();
    // A rate of 0 or below leaves the game's own rate alone. This comes before Step, so a new rate
    // already holds for this frame.
    if (rate > 0 && rate != game.TargetFrameRate()) game.SetTargetFrameRate(rate);
  }
  game.Step(real_seconds);
}

bool AwaitingStart(const engine::Game& game) {
  for (const auto* object : game.FindObjects<engine::SceneObject>()) {
    if (!object->IsStarted()) return true;
  }
  return false;
}

}  // namespace frontend
