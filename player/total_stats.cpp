/*
 * Recomputes the player's stats and connects that work to the rest of the game. RunTotalStats
 * gathers the inputs, runs the pure formula, writes the results to the player and then sets the
 * level and the game speed. The player record is both source and target: battle-time bonuses are
 * read from it and derived stats are written back to separate fields, so repeated runs do not pile
 * up. Gear, visuals and rankings may not exist yet, and their inputs then stay at the defaults.
 * InstallPlayerStats puts the entry points into the shared services through which other code calls
 * them.
 */
#include "player/total_stats.h"

#include "data/cell.h"
#include "data/tables/item_db.h"
#include "economy/cook_buff.h"
#include "platform/engine/game.h"
#include "player/altar_bonus.h"
#include "player/gear_links.h"
#include "player/passive_bonus.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "player/spec_bonus.h"
#include "player/stat_sources.h"
#include "shell/gear_seams.h"
#include "shell/player_seams.h"
#include "social/players/ranking_system.h"
#include "social/guild_skill_bonus.h"

namespace game {

// Besides collecting the inputs, this updates the player's WeaponType, so it must run before the
// formula is given that field.
StatInputs GatherStatInputs(Player& player) {
  engine::Game& game = player.GetGame();
  StatInputs in;
  in.race = ReadRaceStats(player.Racenum);
  if (auto row = ReadLevelRow(player.JobID)) in.row = *row;

  const std::vector<int> skills = gear_links::EquipSkills();
  in.skill = SumSkillStats(skills);

  if (const PlayerGears* gears = PlayerGears::TryInstance()) {
    if (const int weapon = gears->GetGearID(PlayerGears::kMainWeapon); weapon != 0) {
      // The kind must be set before SumGearStats runs below, because that call splits the item
      // damage by it. With an empty main slot, the kind stored earlier stays in force.
      player.WeaponType = ITEMDB::Instance().Get_Id(Key(weapon)).WeaponType;
    }
    in.gear = SumGearStats(gears->Gears, player.WeaponType);
    in.avatar = ReadAvatarStats(gears->Avarta);
  } else {
    // Without the gear object the gear sums stay at zero, but the avatar row for id 0 is still
    // read.
    in.avatar = ReadAvatarStats(0);
  }
  if (const PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) {
    in.effect = SumEffectStats(visual->StatsSkillID);
  }

  in.altar = game.Service<AltarBonus>().values;
  in.passive = game.Service<PassiveBonus>().values;
  in.spec = game.Service<SpecBonus>().values;
  in.DS = gear_links::DungeonStat();
  in.Cook = game.Service<CookBuff>().CookValue;
  const GuildSkillBonus& guild = game.Service<GuildSkillBonus>();
  // The slot number is also the index the formula uses, so slot 0 feeds Guild[0], which goes into
  // attack.
  for (int slot = 0; slot < static_cast<int>(in.Guild.size()); ++slot) {
    in.Guild[static_cast<std::size_t>(slot)] = guild.GetSkillstat(slot);
  }
  // The arena-rank buff lives in the rankings; none before the main scene builds them.
  if (const RankingSystem* arena = RankingSystem::TryInstance()) {
    in.PVP_Atk = arena->PVP_Atk;
    in.PVP_Exp = arena->PVP_Exp;
    in.PVP_Potion = arena->PVP_Potion;
  }

  // These values are matched by position to the fields of InFightStats. All of them go into float
  // fields, so a swapped pair would compile and quietly give wrong stats.
  in.fight = {player.Atk_reduce,   player.ItemAttackSpeed, player.ItemdmgUp_Physic, player.ItemHealthUp,
              player.ItemManaUp,   player.ItemReduceMana,  player.ItemDotdmg};
  in.isPremium = player.isPremium;
  return in;
}

// Copies every result except TimeScale, which RunTotalStats hands to the engine. A field added to
// StatResults needs its own line here, or the player never sees it. The battle-time inputs are not
// among the results, so combat's values survive a recomputation.
void ApplyStatResults(Player& p, const StatResults& r) {
  p.BasicStr = r.BasicStr;
  p.BasicDex = r.BasicDex;
  p.BasicInt = r.BasicInt;
  p.MaxExp = r.MaxExp;
  p.Expp = r.Expp;
  p.Str = r.Str;
  p.Dex = r.Dex;
  p.Int = r.Int;
  p.Atk = r.Atk;
  p.S_Atk = r.S_Atk;
  p.Def = r.Def;
  p.GearAtks = r.GearAtks;
  p.GearMAtks = r.GearMAtks;
  p.GearDefs = r.GearDefs;
  p.Hit = r.Hit;
  p.Dodge = r.Dodge;
  p.CritPercent = r.CritPercent;
  p.MaxHealth = r.MaxHealth;
  p.MaxGearHealth = r.MaxGearHealth;
  p.MaxMana = r.MaxMana;
  p.MaxGearMana = r.MaxGearMana;
  p.GatherAtk = r.GatherAtk;
  p.AutoBattleCount = r.AutoBattleCount;
  p.AttackSpeed = r.AttackSpeed;
  p.maxcritdmg = r.maxcritdmg;
  p.CritDmgUpPercent = r.CritDmgUpPercent;
  p.dmgUp_Magic = r.dmgUp_Magic;
  p.dmgUp_Physic = r.dmgUp_Physic;
  p.AddDotDmg = r.AddDotDmg;
  p.AddDefIgnore = r.AddDefIgnore;
  p.maxattackspeed = r.maxattackspeed;
  p.Debuff_BloodyDmg = r.Debuff_BloodyDmg;
  p.Debuff_PoisonDmg = r.Debuff_PoisonDmg;
  p.Debuff_Infect_Dmg = r.Debuff_Infect_Dmg;
  p.Debuff_Fired_Dmg = r.Debuff_Fired_Dmg;
  p.Battle_Term = r.Battle_Term;
  p.Gather_Term = r.Gather_Term;
  p.LevelBonus = r.LevelBonus;
  p.BattlePoint = r.BattlePoint;
  p.PotionPercent = r.PotionPercent;
  p.ReduceMana = r.ReduceMana;
  p.Dot_count = r.Dot_count;
  p.Craftingtime = r.Craftingtime;
}

void RunTotalStats() {
  Player& player = Player::Instance();
  const std::optional<LevelRowStats> row = ReadLevelRow(player.JobID);
  // This leaves before anything is written, so a record without a level row keeps its earlier
  // stats, level and game speed.
  if (!row) return;
  // The gathering has to be a finished step of its own, because the next line reads the WeaponType
  // it may have changed.
  const StatInputs in = GatherStatInputs(player);
  const StatResults results = ComputeStats(in, player.WeaponType);
  ApplyStatResults(player, results);
  // The level the base values were computed with; the HUD hub copies the same.
  player.Lv = row->Lv;
  player.GetGame().SetTimeScale(results.TimeScale);
}

void InstallPlayerStats(engine::Game& game) {
  game.Service<PlayerSeams>().GetTotalStats = [] { RunTotalStats(); };

  // The handlers below look their object up on each call and capture nothing, so they can be
  // installed before the gear and visual objects exist. Until then the getters return an empty
  // list or 0, and the other handlers do nothing.
  GearSeams& gear = game.Service<GearSeams>();
  gear.GetGears = [] {
    const PlayerGears* gears = PlayerGears::TryInstance();
    // The gear ids are copied into a new vector, so the caller's list does not follow later
    // equipment changes.
    return gears == nullptr ? std::vector<int>() : std::vector<int>(gears->Gears.begin(), gears->Gears.end());
  };
  gear.GetAvarta = [] {
    const PlayerGears* gears = PlayerGears::TryInstance();
    return gears == nullptr ? 0 : gears->Avarta;
  };
  gear.ResetEquip = [] {
    if (PlayerGears* gears = PlayerGears::TryInstance()) gears->ResetEquip();
  };
  gear.EquipGears_Load = [](int id) {
    if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->EquipGears_Load(id);
  };
  gear.EquipAvarta = [](int id) {
    if (PlayerGears* gears = PlayerGears::TryInstance()) gears->EquipAvarta(id);
  };
  gear.EquipAvarta_Start = [] {
    if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->EquipAvarta_Start();
  };
  gear.InitPlayerVisulalManager = [] {
    if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->InitPlayerVisulalManager();
  };
  gear.RefreshPlayerVisualManager = [] {
    if (PlayerVisualManager* visual = PlayerVisualManager::TryInstance()) visual->RefreshPlayerVisualManager();
  };
}

}  // namespace game
