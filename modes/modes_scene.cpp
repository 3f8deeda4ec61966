/*
 * Creates the objects of the game's side contents, then fills the start-up hooks that reach them.
 * The hooks are plain functions kept in a shared service, so the start-up code can call into the
 * collection, the field and the tower without holding their objects.
 */
#include "modes/modes_scene.h"

#include "modes/dungeon/dungeon_auto_check.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "modes/dungeon/dungeon_manager.h"
#include "modes/dungeon/dungon_info_manager.h"
#include "modes/infinity_field.h"
#include "modes/raid/godmodemanager.h"
#include "modes/raid/raid_manager.h"
#include "modes/tower/infinity_tower_system.h"
#include "platform/engine/game.h"
#include "shell/start_up_seams.h"

namespace game {

void ModesScene::Build(engine::Game& game) {
  game.Create<DungeonManager>("DungeonManager");
  game.Create<DungeonAutoCheck>("DungeonAutoCheck");
  game.Create<DungeonCorrectSystem>("DungeonCorrectSystem");
  game.Create<DungonInfoManager>("DungonInfoManager");
  game.Create<InfinityTowerSystem>("InfinityTowerSystem");
  game.Create<InfinityField>("InfinityField");
  game.Create<RaidManager>("RaidManager");
  game.Create<Godmodemanager>("Godmodemanager");

  // Each hook captures nothing and looks its object up when called. A call made while the object
  // is absent is therefore skipped, where a captured pointer could have outlived its target.
  StartUpSeams& start = game.Service<StartUpSeams>();
  start.InitDungeonCollect = [] {
    if (DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) collection->InitDungeonCollect();
  };
  start.CheckDungeonCorrectStat = [] {
    if (DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance()) collection->CheckDungeonCorrectStat();
  };
  start.InfinityFieldRefreshPanel = [] {
    if (InfinityField* field = InfinityField::TryInstance()) field->RefreshPanel();
  };
  start.InfinityTowerGetLevel = [] {
    if (InfinityTowerSystem* tower = InfinityTowerSystem::TryInstance()) tower->GetLevel();
  };
}

}  // namespace game
