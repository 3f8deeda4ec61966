/*
 * Gives equipment and stat code one way to the fight state, stats, save, skills and engravings,
 * finding the owner anew at each call. The skill, engraving and dungeon getters return copies, so
 * editing a result leaves the owner unchanged.
 */
#include "player/gear_links.h"

#include <algorithm>

#include "combat/battle_state_holder.h"
#include "economy/slot_enchant_holder.h"
#include "modes/dungeon/dungeon_correct_system.h"
#include "platform/engine/game.h"
#include "player/player.h"
#include "player/skill_holder.h"
#include "shell/game_managers.h"
#include "shell/player_seams.h"
#include "shell/save_and_load.h"

namespace game::gear_links {
namespace {

engine::Game& G() { return engine::Game::Current(); }
const BattleStateHolder& Fight() { return G().Service<BattleStateHolder>(); }

}  // namespace

bool IsFight() { return Fight().isFight; }
bool CantBattle() { return Fight().CantBattle; }
bool BattleState() { return Fight().BattleState; }

void SetStat() { G().Service<PlayerSeams>().SetStat(); }
void SetBattleStat() {
  if (GameManagers* hub = GameManagers::TryInstance()) {
    hub->SetBattleStat();
  } else {
    // Without the hub the totals are recomputed on the player directly.
    Player::Instance().GetTotalStats();
  }
}

void SaveInven() {
  // Does nothing in a scene that has no SaveAndLoad.
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
}

void SaveAvarta() {
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveAvarta();
}

std::vector<int> EquipSkills() { return G().Service<SkillHolder>().Equip_Skills; }

std::vector<Engraving> Engravings() {
  const SlotEnchantHolder& holder = G().Service<SlotEnchantHolder>();
  // The shorter list sets the length, so neither is read past its end: 10 and 8 entries give 8
  // pairs.
  const std::size_t n = std::min(holder.E1.size(), holder.E2.size());
  std::vector<Engraving> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = {holder.E1[i], holder.E2[i]};
  return out;
}

std::array<float, 17> DungeonStat() {
  const DungeonCorrectSystem* collection = DungeonCorrectSystem::TryInstance();
  // Without the collection the result is 17 zeros.
  return collection != nullptr ? collection->DungeonStat : std::array<float, 17>{};
}

}  // namespace game::gear_links
