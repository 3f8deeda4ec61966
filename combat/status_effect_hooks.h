#pragma once
// The status-effect tick of a monster slot (Monsterslot.Debuff_TimerStart),
// until the status effects are built. Default: nothing (every timer is idle,
// so a tick has nothing to count down). Installed by the status effects
// (game.Service<StatusEffectHooks>().Debuff_TimerStart = ...).
#include <functional>

namespace game {

class Monsterslot;

struct StatusEffectHooks {
  std::function<void(Monsterslot& slot)> Debuff_TimerStart = [](Monsterslot&) {};
};

}  // namespace game
