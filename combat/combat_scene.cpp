/*
 * Creates the fight objects of a scene and hands them to one another. The flag holder is fetched
 * first because both battle managers take it in their constructors, and the monster slots are
 * created right after the controller whose Monster array stores their addresses.
 */
#include "combat/combat_scene.h"

#include <string>

#include "combat/battle_manager.h"
#include "combat/battle_state_holder.h"
#include "combat/buff_manager.h"
#include "combat/effects_scene.h"
#include "combat/locate_manager.h"
#include "combat/map_system.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "platform/engine/game.h"
#include "shell/start_up_seams.h"

namespace game {

void CombatScene::Build(engine::Game& game) {
  BattleStateHolder& flags = game.Service<BattleStateHolder>();
  game.Create<BattleManager>("BattleManager", flags);
  NewBattleManager& battle = game.Create<NewBattleManager>("NewBattleManager", flags);
  for (int i = 0; i < NewBattleManager::kSlots; ++i) {
    battle.Monster[static_cast<std::size_t>(i)] =
        &game.Create<Monsterslot>("Monsterslot" + std::to_string(i), i);
  }
  game.Create<BuffManager>("BuffManager");
  game.Create<MapSystem>("MapSystem");
  game.Create<LocateManager>("LocateManager");
  EffectsScene::Build(game);

  StartUpSeams& start = game.Service<StartUpSeams>();
  // The start-up hooks look the manager up at each call instead of capturing it, so a call without
  // an instance does nothing.
  start.LoadMap = [] {
    if (LocateManager* locate = LocateManager::TryInstance()) locate->LoadMap();
  };
  start.InitMonlevel = [] {
    if (NewBattleManager* nbm = NewBattleManager::TryInstance()) nbm->InitMonlevel();
  };
}

}  // namespace game
