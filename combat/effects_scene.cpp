/*
 * Creates the effect objects of a fight and then fills the hooks through which the battle code
 * reaches them.
 */
#include "combat/effects_scene.h"

#include "combat/battle_feedback_hooks.h"
#include "combat/battle_item_manager.h"
#include "combat/dps_manager.h"
#include "combat/floating_text.h"
#include "combat/gathering.h"
#include "combat/single_battle.h"
#include "combat/status_effects.h"
#include "platform/engine/game.h"

namespace game {

void EffectsScene::Build(engine::Game& game) {
  game.Create<BattleItemManager>("BattleItemManager");
  game.Create<Dpsmanager>("Dpsmanager");
  FloatingTexts::Build(game);
  game.Create<BattleGathering>("BattleGathering");
  game.Create<SingleBattle>("SingleBattle");
  InstallHooks(game);
}

void EffectsScene::InstallHooks(engine::Game& game) {
  StatusEffects::InstallHooks(game);
  BattleItemManager::InstallHooks(game);
  FloatingTexts::InstallHooks(game);
  BattleFeedbackHooks& feedback = game.Service<BattleFeedbackHooks>();
  // These hooks find the meter at call time, so they hold no pointer to a scene object and do
  // nothing when no meter exists. Installing them again just replaces them.
  feedback.StartDps = [] {
    if (Dpsmanager* meter = Dpsmanager::TryInstance()) meter->StartDps();
  };
  feedback.AddDps = [](float damage) {
    if (Dpsmanager* meter = Dpsmanager::TryInstance()) meter->adddps(damage);
  };
}

}  // namespace game
