#include "shell/start_up_seams.h"

#include <cstddef>

#include "combat/battle_state_holder.h"
#include "data/tables/dungeon_correct_db.h"
#include "economy/slot_enchant_holder.h"
#include "modes/dungeon_collection_holder.h"
#include "platform/engine/game.h"

namespace game {
namespace {

// One engraving pair per equipment slot.
constexpr std::size_t kEngravingSlots = 13;

}  // namespace

StartUpSeams::StartUpSeams() {
  InitDungeonCollect = [] {
    DungeonCollectionHolder& d = engine::CurrentService<DungeonCollectionHolder>();
    d.DungeonCorrectCount.assign(static_cast<std::size_t>(DungeonCorrectDB::Instance().NumRows()), 0);
    d.DungeonStat.fill(0);
  };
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
    s.E1.assign(kEngravingSlots, 0);
    s.E2.assign(kEngravingSlots, 0);
  };
  SlotEnchantRefreshAll = [] {};
  InitMonlevel = [] { engine::CurrentService<BattleStateHolder>().MonLevel = 1; };
  InfinityFieldRefreshPanel = [] {};
  InfinityTowerGetLevel = [] {};
  VillageRefreshTimer = [] {};
  PVPInitSpec = [] {};
  ArenaGetRating = [] {};
  ShowRefrshCheckdmg = [] {};
  SaveVillageTime = [] {};
}

}  // namespace game
