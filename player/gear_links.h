#pragma once
// The few things equipping and the stat formula read or call in the HUD hub,
// the local save, the fight state, the skill bag and the slot engravings, in
// one place so each has a single way in.
#include <array>
#include <vector>

namespace game::gear_links {

// BattleManager.isFight: a gathering or dungeon fight is on.
bool IsFight();
// NewBattleManager.CantBattle: a field fight is set up, running or cooling down.
bool CantBattle();
// NewBattleManager.BattleState: a field fight is running.
bool BattleState();
// Any fight at all: stats then recompute without refilling HP and MP.
inline bool InAnyFight() { return IsFight() || CantBattle() || BattleState(); }

// GameManagers.SetStat (full recompute and refill) and SetBattleStat (no refill).
void SetStat();
void SetBattleStat();
// SetStat, or SetBattleStat while a fight is on.
inline void SetStatKeepingFight() { InAnyFight() ? SetBattleStat() : SetStat(); }

// SaveAndLoad.SaveInven / SaveAvarta.
void SaveInven();
void SaveAvarta();

// Skill.Equip_Skills: every equip cell, 0 empty.
std::vector<int> EquipSkills();
// SlotEnchant.E1[i], E2[i]: the engraving rows of gear slot i, 0 none.
struct Engraving {
  int E1 = 0;
  int E2 = 0;
};
std::vector<Engraving> Engravings();
// DungeonCorrectSystem.DungeonStat.
std::array<float, 17> DungeonStat();

}  // namespace game::gear_links
