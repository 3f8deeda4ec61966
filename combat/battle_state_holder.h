#pragma once
// The fight flags the shell and the bag look at before they act, until the
// battle controller owns them (game.Service<BattleStateHolder>()).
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
