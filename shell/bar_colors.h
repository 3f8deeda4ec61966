#pragma once
// The colours of the game's gauges: a plain white bar would read as an empty
// slot, and each gauge is told apart by its colour at a glance.
#include "platform/engine/color.h"

namespace game::bar_colors {

inline constexpr engine::Color kHealth{0.80F, 0.16F, 0.18F, 1};
inline constexpr engine::Color kShield{0.85F, 0.88F, 0.95F, 0.55F};
inline constexpr engine::Color kMana{0.20F, 0.42F, 0.90F, 1};
inline constexpr engine::Color kExp{0.90F, 0.72F, 0.18F, 1};

}  // namespace game::bar_colors
