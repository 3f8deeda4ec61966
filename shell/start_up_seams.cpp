/*
 * Gives each hook a callable default, so a start-up call that no subsystem has taken over does
 * nothing instead of throwing std::bad_function_call; only two defaults change state, through
 * services looked up when the hook runs, not here.
 */
#include "shell/start_up_seams.h"

#include <cstddef>

#include "combat/battle_state_holder.h"
#include "economy/slot_enchant_holder.h"
#include "platform/engine/game.h"

namespace game {
namespace {

// One engraving pair per equipment slot.
constexpr std::size_t kEngravingSlots = 13;

}  // namespace

StartUpSeams::StartUpSeams() {
  InitDungeonCollect = [] {};
  AwakeSkillInven = [] {};
  InitInventory = [] {};
  LoadPrefSkils = [] {};
  RefreshPassive = [] {};
  TotemRefresh = [] {};
  LoadMap = [] {};
  CheckDungeonCorrectStat = [] {};
  GetGuildPassive = [] {};
  SlotEnchantGetSkill = [] {
    SlotEnchantHolder& s = engine::CurrentService<SlotEnchantHolder>();
    // assign replaces the old contents, so a repeated call sets both lists back to 13 zeros.
    s.E1.assign(kEngravingSlots, 0);
    s.E2.assign(kEngravingSlots, 0);
  };
  SlotEnchantRefreshAll = [] {};
  InitMonlevel = [] { engine::CurrentService<BattleStateHolder>().MonLevel = 1; };
  InfinityFieldRefreshPanel = [] {};
  InfinityTowerGetLevel = [] {};
  VillageRefreshTimer = [] {};
  ShowRefrshCheckdmg = [] {};
  SaveVillageTime = [] {};
}

}  // namespace game
