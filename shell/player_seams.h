#pragma once
// What the character record calls in subsystems built after it. Each hook is a
// game service field with a neutral default; the owning subsystem replaces it
// when it is built (game.Service<PlayerSeams>().SetStat = ...). The record
// itself never changes.
#include <functional>

#include "core/decimal.h"

namespace game {

struct PlayerSeams {
  // The stat formula (Player::GetTotalStats): recompute every derived stat
  // and the game speed. Default: only the level row's Lv and MaxExp, which
  // the level-up loop needs to stay coherent.
  std::function<void()> GetTotalStats;
  // GameManagers.SetStat: full recompute, level copy, HP/MP refill, HUD texts.
  // Default: GetTotalStats.
  std::function<void()> SetStat;
  // GameManagers.RefreshMoney: gold and fire texts, and their local save. Default: nothing.
  std::function<void()> RefreshMoney;
  // GameManagers.RefreshExpBar(cur, max). Default: nothing.
  std::function<void(const core::Decimal& cur, const core::Decimal& max)> RefreshExpBar;
  // GameManagers.LvAnimatorStart: the level-up animation. Default: nothing.
  std::function<void()> LvAnimatorStart;
  // GameManagers.ResetHPMP: shield 0, HP and MP to their maxima, bars redrawn. Default: nothing.
  std::function<void()> ResetHPMP;
  // GameManagers.SetPremiumService: premium icon, AutoBattleCount, stats. Default: nothing.
  std::function<void()> SetPremiumService;
  // SaveAndLoad.SavePlayerStat: the local save of the record. Default: nothing.
  std::function<void()> SavePlayerStat;
  // UIManager.ShowReviewPanel: the store review prompt. Default: nothing.
  std::function<void()> ShowReviewPanel;
  // EventTimeManager.HotTime_Exp: the hot-time experience fraction now. Default: 0.
  std::function<core::Decimal()> HotTimeExp;
  // BackendInGame.InternetPanel shown (true) or hidden (false). Default: nothing.
  std::function<void(bool shown)> ShowInternetPanel;
  // Inventory.ResetInventory: the bag emptied. Default: nothing.
  std::function<void()> ResetInventory;
  // Whether one bag cell holds the item with at least that count. Default: false.
  std::function<bool(int item_id, int howmany)> BagHasCell;

  PlayerSeams();
};

}  // namespace game
