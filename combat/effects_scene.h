#pragma once
// The fight's effect objects of the main scene: the item and monster skill
// engine, the damage meter, the floating-text pools, gathering and the older
// single-monster loop, and the fight hooks they fill. Built after the
// fight objects (CombatScene::Build).
namespace engine {
class Game;
}

namespace game {

struct EffectsScene {
  static void Build(engine::Game& game);
  // The hooks alone (the objects already stand).
  static void InstallHooks(engine::Game& game);
};

}  // namespace game
