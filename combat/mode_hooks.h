#pragma once
// What fights and travel ask of the game modes (infinity field, tower, raid,
// god boss, guild raid) until those are built. Defaults: level 0 with
// no bonuses, nothing shown, nothing paid.
#include <functional>
#include <string>

#include "core/decimal.h"

namespace game {

// InfinityField.InfinityLevel and its bonuses.
struct InfinityScaling {
  int InfinityLevel = 0;
  float Infi_HP = 0;
  float Infi_DD = 0;
  float Infi_PV = 0;
  float Infi_Resist = 0;
  float Infi_DotResist = 0;
  core::Decimal Infi_EXP;
};

// The raid boss as the raid panel shows it (RaidManager.ShowInfo).
struct RaidBossInfo {
  std::string name;
  int level = 0;
  float maxHp = 0;
  float dd = 0;
  float pv = 0;
  float dv = 0;
  float crit = 0;
};

struct ModeHooks {
  std::function<InfinityScaling()> Infinity = [] { return InfinityScaling{}; };
  // InfinityField.InfiReward: the wave reward of the infinity field.
  std::function<void()> InfiReward = [] {};
  // InfinityTowerSystem.UpLevel / GetLevel.
  std::function<void()> TowerUpLevel = [] {};
  std::function<void()> TowerGetLevel = [] {};
  // RaidManager.ShowSkillIcon / ShowInfo / SpawnRaidMob.
  std::function<void()> RaidShowSkillIcon = [] {};
  std::function<void(const RaidBossInfo& info)> RaidShowInfo = [](const RaidBossInfo&) {};
  std::function<void()> SpawnRaidMob = [] {};
  // Godmodemanager.RefreshCount: god-boss tries left today.
  std::function<void()> GodRefreshCount = [] {};
  // GuildInfo.RefreshGuildinfov2 and GuildRaidManager.RefreshRaidMonSter.
  std::function<bool()> RefreshGuildinfov2 = [] { return false; };
  std::function<void()> RefreshRaidMonSter = [] {};
};

}  // namespace game
