#pragma once
// Places the main scene on the 480 x 800 portrait screen: the HUD on top, the
// battle view under it, the content bar (slots and tools) and the menu bar
// along the bottom; every other panel opens over them on the overlay stack.
#include "platform/engine/scene_object.h"
#include "platform/engine/widget.h"

namespace engine {
class Game;
}  // namespace engine

namespace game {

// Screen regions of the main scene; the menu buttons sit in the bottom bar.
namespace main_scene_layout {
engine::Rect Hud();
engine::Rect BattleView();
engine::Rect ContentBar();
engine::Rect BottomBar();
}  // namespace main_scene_layout

// Sets the rects by widget name; run once the scene's panels are built.
void ApplyMainSceneLayout(engine::Game& game);

// Created last in the scene: the panels are built in the other objects'
// Awake and Start, so it places them after both.
class MainSceneLayout : public engine::SceneObject {
 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
