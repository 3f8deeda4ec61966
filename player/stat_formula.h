#pragma once
// The character's stat formula as a pure function: every input in, every
// derived stat out. Player::GetTotalStats gathers the inputs from the tables
// and the subsystems, runs this, and writes the results back.
#include <array>
#include <string>

#include "core/decimal.h"

namespace game {

struct RaceStats {
  float Str = 0, Dex = 0, Int = 0;
};

// The job-and-level row the character stands on.
struct LevelRowStats {
  int Lv = 0;
  core::Decimal RequiredExp;
  float Str = 0, Dex = 0, Int = 0, DD = 0, PV = 0;
  int HIT = 0, DV = 0;
  float Hp = 0, Mp = 0, BattlePoint = 0;
};

// Sums over the equipped skills.
struct SkillSums {
  float Str = 0, Dex = 0, Int = 0, Crit = 0, DV = 0, PV = 0, Hit = 0, GMPower = 0;
};

// Sums over the worn gear; DD already split by the weapon kind.
struct GearSums {
  float Str = 0, Dex = 0, Int = 0, PhysicDD = 0, MagicDD = 0, PV = 0, HIT = 0, DV = 0, Crit = 0, CritP = 0;
  float GatherAtk = 0, AttackSpeed = 0, HealthUp = 0, ManaUp = 0, Add_Bloody = 0, Def_Ignore = 0;
  float ExtraExp = 0, PhyDmg = 0, MagDmg = 0, MaxAttackSpeed = 0, MaxCritdmg = 0, BattlePoint = 0;
  float CraftDown = 0, Atkpercent = 0, Matkpercent = 0, PotionPercent = 0;
};

// Sums over the active "StatUp" set and engraving effects.
struct EffectSums {
  float Str = 0, Dex = 0, Int = 0, HitUp = 0, DodgeUp = 0, Crit = 0, CritDmg = 0, GatherSpeed = 0;
  float AttackSpeed = 0, HealthUp = 0, ManaUp = 0, SkillDmg = 0, PhysicDmg = 0, AtkP = 0;
  float StrPercent = 0, DexPercent = 0, IntPercent = 0, EXPP = 0, DotSum = 0, MaxAttackSpeed = 0, MaxCriDmg = 0;
};

// The worn avatar's row (id 0 is the "no avatar" row).
struct AvatarStats {
  float str = 0, dex = 0, Int = 0, atk = 0, matk = 0, def = 0, hp = 0, mp = 0, ReduceMp = 0;
  float hit = 0, dodge = 0, attacks = 0, gathers = 0, DotDmg = 0, ignoredef = 0, critp = 0;
};

// The altar's bonuses; GatherkSpeed is the altar's defence penetration.
struct AltarStats {
  float Str = 0, Dex = 0, Int = 0, PV = 0, DD = 0, DV = 0, Crit = 0, Critdmg = 0, AttackSpeed = 0, GatherkSpeed = 0;
};

// The random passive's bonuses.
struct PassiveStats {
  float STR = 0, DEX = 0, INT = 0, DD = 0, PV = 0, DV = 0, HIT = 0, CRIT = 0, CRITP = 0, HP = 0, MP = 0;
  float GATHER = 0, ATTACKSPPED = 0, DrainHPP = 0, PVIGNORE = 0;
};

// The PVE spec sums.
struct SpecStats {
  float strpup = 0, dexpup = 0, intpup = 0, atkpercent = 0, matkpercent = 0, hit = 0, crit = 0, atkspd = 0;
  float maxcritdmg = 0, critdmg = 0, magicdmgup = 0, physicdmgup = 0, dotdmgup = 0, Def_Ignore = 0;
  float maxatkspd = 0, potionup = 0, manause = 0, dotcountup = 0;
};

// Battle-time bonuses and debuffs written by combat.
struct InFightStats {
  float Atk_reduce = 0, ItemAttackSpeed = 0, ItemdmgUp_Physic = 0, ItemHealthUp = 0, ItemManaUp = 0;
  float ItemReduceMana = 0, ItemDotdmg = 0;
};

struct StatInputs {
  RaceStats race;
  LevelRowStats row;
  SkillSums skill;
  GearSums gear;
  EffectSums effect;
  AvatarStats avatar;
  AltarStats altar;
  PassiveStats passive;
  SpecStats spec;
  std::array<float, 17> DS{};    // dungeon collection bonuses
  std::array<float, 9> Cook{};   // food buff; [0] unused here
  std::array<float, 8> Guild{};  // guild passive slots; [3] (drop) unused here
  float PVP_Atk = 0, PVP_Exp = 0, PVP_Potion = 0;
  InFightStats fight;
  bool isPremium = false;
};

struct StatResults {
  float BasicStr = 0, BasicDex = 0, BasicInt = 0;
  core::Decimal MaxExp;
  core::Decimal Expp;
  float Str = 0, Dex = 0, Int = 0;
  float Atk = 0, S_Atk = 0, Def = 0, GearAtks = 0, GearMAtks = 0, GearDefs = 0;
  float Hit = 0, Dodge = 0, CritPercent = 0;
  float MaxHealth = 0, MaxGearHealth = 0, MaxMana = 0, MaxGearMana = 0;
  float GatherAtk = 0, AutoBattleCount = 0, AttackSpeed = 0, maxcritdmg = 0, CritDmgUpPercent = 0;
  float dmgUp_Magic = 0, dmgUp_Physic = 0, AddDotDmg = 0, AddDefIgnore = 0, maxattackspeed = 0;
  float Debuff_BloodyDmg = 0, Debuff_PoisonDmg = 0, Debuff_Infect_Dmg = 0, Debuff_Fired_Dmg = 0;
  float Battle_Term = 0, Gather_Term = 0;
  int LevelBonus = 0;
  float BattlePoint = 0, PotionPercent = 0, ReduceMana = 0, Dot_count = 0, Craftingtime = 0;
  double TimeScale = 0;  // the engine's game speed
};

// The attack and gathering intervals never fall to 0 or below: a timer on
// such a period would never let the frame end.
inline constexpr float kMinBattleTerm = 0.05F;
inline constexpr float kMinGatherTerm = 0.05F;
// The game speed without speed skills.
inline constexpr double kBaseTimeScale = 1.3;

// `weaponType` is the main weapon's damage kind ("물리", "마법", "복합", other).
StatResults ComputeStats(const StatInputs& in, const std::string& weaponType);

}  // namespace game
