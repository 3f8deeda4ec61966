#pragma once
// The fight flags the shell, the bag and equipping look at before they act.
// They live here, a game service, and the battle controller's and the battle
// manager's fields of the same names are bound to them (NewBattleManager's
// CantBattle, BattleState, MonLevel, RaidStartTime, RaidEndTime and
// BattleManager's isFight), so code that runs without a main scene still
// reads the same values (game.Service<BattleStateHolder>()).
#include "core/date_time.h"

namespace game {

struct BattleStateHolder {
  bool isFight = false;      // BattleManager.isFight: gathering or dungeon fight on
  bool BattleState = false;  // NewBattleManager.BattleState: a fight is running
  bool CantBattle = false;   // NewBattleManager.CantBattle: set up, running or cooling down
  int MonLevel = 1;          // monsters per field wave
  core::DateTime RaidStartTime;
  core::DateTime RaidEndTime;
};

}  // namespace game
