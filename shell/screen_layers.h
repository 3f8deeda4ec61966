#pragma once
// The layers of the screen, bottom to top: what draws (and takes taps) above what.

namespace game {

// Layers of the screen, bottom to top.
namespace screen_layers {
inline constexpr int kOverlay = 100;  // + 2 per panel of the stack
inline constexpr int kMenuBar = 500;  // the menu stays in reach over open panels
inline constexpr int kFullScreen = 800;  // loading veil, battery saving
inline constexpr int kModal = 900;
inline constexpr int kToast = 1000;
}  // namespace screen_layers

}  // namespace game
