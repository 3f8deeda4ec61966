#pragma once
// The main-scene start's calls into subsystems that are built later, and the
// loads' calls into village code. Each hook has a neutral default
// (or the little the holders allow); the owning subsystem installs its real
// call (game.Service<StartUpSeams>().LoadMap = ...). The order in which the
// main scene calls them stays in InitManager.
#include <functional>

namespace game {

struct StartUpSeams {
  // ---- When the main scene's objects are created ---------------------------------
  std::function<void()> InitDungeonCollect;  // DungeonCorrectSystem.InitDungeonCollect
  // Skill.AwakeSkillInven. Default: nothing.
  std::function<void()> AwakeSkillInven;

  // ---- When it starts ------------------------------------------------------------------
  std::function<void()> InitInventory;              // InventoryManager.InitInventory
  std::function<void()> LoadPrefSkils;              // Skill.LoadPrefSkils
  std::function<void()> RefreshPassive;             // PassiveSystem.RefreshPassive
  std::function<void()> TotemRefresh;               // TotemSystem.Refresh
  std::function<void()> LoadMap;                    // LocateManager.LoadMap
  std::function<void()> CheckDungeonCorrectStat;    // DungeonCorrectSystem.CheckDungeonCorrectStat
  std::function<void()> GetGuildPassive;            // GuildSkill.GetGuildPassive
  std::function<void()> SlotEnchantGetSkill;        // SlotEnchant.getSkill (sizes E1 and E2)
  std::function<void()> SlotEnchantRefreshAll;      // SlotEnchant.RefreshAll
  std::function<void()> InitMonlevel;               // NewBattleManager.InitMonlevel. Default: MonLevel = 1
  std::function<void()> InfinityFieldRefreshPanel;  // InfinityField.RefreshPanel
  std::function<void()> InfinityTowerGetLevel;  // InfinityTowerSystem.GetLevel
  std::function<void()> VillageRefreshTimer;    // VilageContent.RefreshTimer

  // ---- Loads and saves -------------------------------------------------------------------
  std::function<void()> ShowRefrshCheckdmg;      // Skill.ShowRefrshCheckdmg
  std::function<void()> SaveVillageTime;         // VilageContent.SaveVillageTime

  StartUpSeams();
};

}  // namespace game
