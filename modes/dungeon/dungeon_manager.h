#pragma once
// A dungeon run: the dungeon's monsters sorted by kind on arrival, one wave
// per round (an elite every few rounds, the boss on the last), the next round
// two seconds after a cleared wave, the clear with its guild experience every
// fifth time, and the fall-back to a checkpoint round on the player's death.
// Scene state only: nothing here is saved.
#include <string_view>
#include <vector>

#include "platform/engine/scene_singleton.h"

namespace game {

class DungeonManager : public engine::SceneSingleton<DungeonManager> {
 public:
  static constexpr double kNextRoundDelay = 2.0;
  static constexpr std::string_view kNextRoundTimer = "NextRoundStart";
  static constexpr std::string_view kClearToast = "던전을 클리어 하셨습니다.";
  static constexpr std::string_view kGuildExpToast = "길드 경험치 획득";
  static constexpr int kClearsPerGuildPay = 5;

  std::vector<int> Dungeon_Mob_Normal;
  std::vector<int> Dungeon_Mob_Elite;
  std::vector<int> Dungeon_Mob_Boss;
  int DungeonMaxRound = 0;
  int DungeonDeathRound = 0;
  int DungeonMiddleBossTerm = 0;
  int DungeonCurRound = 1;
  int MaxMonSpawn = 0;
  std::vector<int> NowSpawnDungeonMob;
  int cleardungeon = 0;
  int points = 0;

  void SetDungeon();
  // Builds the current round's wave; false (the wave left empty and the fault
  // logged) when a list the round needs is empty.
  bool SpawnInvokeDungeonMob();
  void UpRound_Invoke();
  void NextRoundStart();
  void DeathRound();
  // An older start handler: bound to no control.
  void AutoDungeonSetting_Button();

 private:
  void Clear();
  void RefreshFloor() const;
};

}  // namespace game
