#pragma once
// What a fight asks of the dungeon run (DungeonManager) and the picture
// check (DungeonAutoCheck), until they are built. Defaults: a run of one
// round with no monsters, so nothing spawns and nothing follows a clear.
#include <functional>
#include <vector>

namespace game {

struct DungeonHooks {
  // DungeonManager.SpawnInvokeDungeonMob: picks the wave's monsters.
  std::function<void()> SpawnInvokeDungeonMob = [] {};
  // DungeonManager.MaxMonSpawn and NowSpawnDungeonMob: the wave's monster ids.
  std::function<std::vector<int>()> NowSpawnDungeonMob = [] { return std::vector<int>(); };
  // DungeonManager.UpRound_Invoke: all monsters of a wave are dead.
  std::function<void()> UpRound_Invoke = [] {};
  // DungeonManager.DeathRound: the player died in the run.
  std::function<void()> DeathRound = [] {};
  // DungeonManager.SetDungeon: the player landed on a dungeon map.
  std::function<void()> SetDungeon = [] {};
  // DungeonManager.DungeonCurRound / DungeonMaxRound, for the round label.
  std::function<int()> DungeonCurRound = [] { return 1; };
  std::function<int()> DungeonMaxRound = [] { return 1; };
  // DungeonAutoCheck.ShwoAutoCheckPanel(true): the picture check.
  std::function<void(bool shown)> ShwoAutoCheckPanel = [](bool) {};
  // A picture check is waiting for its answer.
  std::function<bool()> isAutoCheckPending = [] { return false; };
};

}  // namespace game
