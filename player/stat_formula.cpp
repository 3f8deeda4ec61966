/*
 * Computes the derived stats in one pass from the inputs alone and changes nothing outside its
 * result. The order of the steps matters, because later lines read fields of the result that
 * earlier ones have finished. Strength, dexterity and intelligence come first, since attack,
 * defence, health, mana and the debuffs build on them. Attack speed then spills into critical
 * damage, and critical damage into defence penetration, so the caps on both must wait until the
 * spill has been taken. The battle interval uses the capped speed.
 */
#include "player/stat_formula.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

core::Decimal ToDecimal(float value) { return core::Decimal::FromFloat(value); }

int TruncateToInt(float value) {
  if (!std::isfinite(value)) return 0;
  // The upper bound is the largest float below 2^31. The int maximum 2147483647 would round up to
  // 2^31 as a float, and casting that to int is undefined. A value of 2.9 becomes 2, and -2.9
  // becomes -2.
  return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0F, 2147483520.0F));
}

}  // namespace

StatResults ComputeStats(const StatInputs& in, const std::string& weaponType) {
  const GearSums& gear = in.gear;
  const SkillSums& skill = in.skill;
  const EffectSums& effect = in.effect;
  const AvatarStats& avatar = in.avatar;
  const AltarStats& altar = in.altar;
  const PassiveStats& passive = in.passive;
  const SpecStats& spec = in.spec;
  const LevelRowStats& J = in.row;
  const auto& DS = in.DS;
  const auto& Cook = in.Cook;
  const auto& Guild = in.Guild;
  StatResults r;

  // Base values follow the level of the row being computed, so a level-up
  // counts at once.
  const auto lv = static_cast<float>(J.Lv);
  r.BasicStr = in.race.Str * lv;
  r.BasicDex = in.race.Dex * lv;
  r.BasicInt = in.race.Int * lv;
  r.MaxExp = J.RequiredExp;

  // The percentages scale the bracketed sum only; the collection and passive bonuses are added
  // afterwards at face value. A sum of 200 with 0.10 and 0.05 gives 200 * 1.15 = 230, and bonuses
  // of 10 and 5 bring it to 245.
  r.Str = (r.BasicStr + J.Str + gear.Str + skill.Str + effect.Str + altar.Str + avatar.str) *
              (1 + effect.StrPercent + spec.strpup) +
          DS[4] + passive.STR;
  r.Dex = (r.BasicDex + J.Dex + gear.Dex + skill.Dex + effect.Dex + altar.Dex + avatar.dex) *
              (1 + effect.DexPercent + spec.dexpup) +
          DS[5] + passive.DEX;
  r.Int = (r.BasicInt + J.Int + gear.Int + skill.Int + effect.Int + altar.Int + avatar.Int) *
              (1 + effect.IntPercent + spec.intpup) +
          DS[6] + passive.INT;

  // Each part is converted before adding, so the sum is made in decimal and not in float.
  r.Expp = ToDecimal(effect.EXPP) + ToDecimal(Guild[2]) + ToDecimal(gear.ExtraExp) + ToDecimal(in.PVP_Exp);

  const float reduce = in.fight.Atk_reduce;
  // The combat reduction is taken off before the percentages apply, so they scale it too: 1000
  // flat attack less 100, with 0.2 in percentages, gives 900 * 1.2 = 1080.
  r.Atk = avatar.atk + gear.PhysicDD + 3 * r.Str + 5 * r.Dex + Cook[1] + J.DD - reduce + altar.DD + DS[0] +
          passive.DD + Guild[0];
  r.Atk = r.Atk * (1 + gear.Atkpercent + effect.AtkP + spec.atkpercent + in.PVP_Atk);
  // The gear share leaves out the attributes, food, level row, guild and percentages.
  r.GearAtks = gear.PhysicDD + avatar.atk - reduce + altar.DD + DS[0] + passive.DD;

  const bool magic = weaponType == "마법";
  const bool mixed = weaponType == "복합";
  // For any other weapon kind S_Atk and GearMAtks stay at 0.
  if (magic || mixed) {
    r.S_Atk = 10 * r.Int + Cook[1] + J.DD + avatar.matk + gear.MagicDD - reduce + altar.DD + DS[0] + passive.DD;
    // A mixed weapon lets the gear's physical percentage raise magic attack as well: 0.1 physical
    // and 0.2 magic give a factor of 1.3, where a purely magic weapon gets 1.2.
    const float physicalShare = mixed ? gear.Atkpercent : 0.0F;
    r.S_Atk = r.S_Atk * (1 + physicalShare + gear.Matkpercent + effect.AtkP + spec.matkpercent + in.PVP_Atk);
    r.GearMAtks = gear.MagicDD + avatar.matk + 10 * r.Int - reduce + altar.DD + DS[0] + passive.DD;
  }

  r.Def = gear.PV + J.PV + avatar.def + r.Str + altar.PV + DS[1] + passive.PV + Guild[1];
  r.GearDefs = gear.PV + avatar.def + altar.PV + DS[1] + passive.PV;
  // The skill value is a percentage of the finished sum: 20 turns a defence of 500 into 600.
  // GearDefs is not affected.
  if (skill.PV > 0) r.Def = r.Def + skill.PV * 0.01F * r.Def;

  r.Hit = gear.HIT + static_cast<float>(J.HIT) + skill.Hit + effect.HitUp + avatar.hit + DS[3] + passive.HIT +
          spec.hit;
  if (r.Hit < 0) r.Hit = 1;

  r.Dodge = Cook[7] + static_cast<float>(J.DV) + skill.DV + effect.DodgeUp + avatar.dodge + gear.DV + altar.DV +
            DS[2] + passive.DV;
  if (r.Dodge > 130) r.Dodge = 130;

  r.CritPercent = gear.Crit + Cook[4] + skill.Crit + effect.Crit + altar.Crit + DS[8] + passive.CRIT + Guild[5] +
                  spec.crit;
  if (r.CritPercent >= 100) r.CritPercent = 100;

  // Strength enters twice, with 150 and with 20, so one point is worth 170 health.
  r.MaxHealth = 18 * r.Int + 30 * r.Dex + 150 * r.Str + Cook[2] + J.Hp + 20 * r.Str + gear.HealthUp +
                effect.HealthUp + avatar.hp + in.fight.ItemHealthUp + passive.HP + Guild[6] + DS[15];
  r.MaxGearHealth = gear.HealthUp + effect.HealthUp + avatar.hp + in.fight.ItemHealthUp + passive.HP;

  r.MaxMana = effect.ManaUp + J.Mp + 100 * r.Int + gear.ManaUp + avatar.mp + in.fight.ItemManaUp + passive.MP +
              Guild[7] + DS[16];
  r.MaxGearMana = gear.ManaUp + avatar.mp + in.fight.ItemManaUp + passive.MP;

  r.GatherAtk = gear.GatherAtk + effect.GatherSpeed + avatar.gathers + passive.GATHER;
  r.AutoBattleCount = in.isPremium ? 1.0F : 3.0F;

  r.AttackSpeed = Cook[3] + effect.AttackSpeed + altar.AttackSpeed + DS[7] + passive.ATTACKSPPED + Guild[4] +
                  spec.atkspd + gear.AttackSpeed + avatar.attacks + in.fight.ItemAttackSpeed;
  r.maxcritdmg = 3.5F + gear.MaxCritdmg + effect.MaxCriDmg + spec.maxcritdmg;

  // Attack speed past 90 spills into critical damage, measured before its cap.
  const float speedOverflow = r.AttackSpeed >= 90 ? (r.AttackSpeed - 90) * 0.003F : 0.0F;
  // At an attack speed of 120 the spill is (120 - 90) * 0.003 = 0.09, and it counts in full even
  // when the speed itself is cut below.
  r.CritDmgUpPercent = 1.5F + Cook[5] + gear.CritP + effect.CritDmg + altar.Critdmg + speedOverflow +
                       passive.CRITP + spec.critdmg + DS[14] + avatar.critp;

  r.dmgUp_Magic = gear.MagDmg + effect.SkillDmg + spec.magicdmgup + DS[13];
  r.dmgUp_Physic = effect.PhysicDmg + in.fight.ItemdmgUp_Physic + gear.PhyDmg + spec.physicdmgup + DS[12];
  if (r.dmgUp_Magic <= 0) r.dmgUp_Magic = 0.01F;
  if (r.dmgUp_Physic <= 0) r.dmgUp_Physic = 0.01F;

  r.AddDotDmg = gear.Add_Bloody + Cook[8] + DS[10] + passive.DrainHPP + effect.DotSum + spec.dotdmgup +
                in.fight.ItemDotdmg + avatar.DotDmg;
  // With no bonus the factor is 1, so the debuffs below keep their base damage: 100 strength gives
  // 10 * 100 * 1 = 1000 bleeding damage.
  if (r.AddDotDmg <= 0) r.AddDotDmg = 1;

  // Critical damage past 3.5 spills into defence penetration, before its cap.
  const float critOverflow = r.CritDmgUpPercent >= 3.5F ? (r.CritDmgUpPercent - 3) * 0.3F : 0.0F;
  // The spill starts at 3.5 but is counted from 3: critical damage of 3.4 adds nothing, 3.5 adds
  // 0.15 and 4.0 adds 0.3.
  r.AddDefIgnore = gear.Def_Ignore + Cook[6] + critOverflow + DS[9] + passive.PVIGNORE + altar.GatherkSpeed +
                   spec.Def_Ignore + avatar.ignoredef;

  if (r.CritDmgUpPercent >= r.maxcritdmg) r.CritDmgUpPercent = r.maxcritdmg;
  // The gear value is a fraction and the other two are points: 0.05 from gear and 2 from effects
  // give a cap of 5 + 2 + 90 = 97.
  r.maxattackspeed = 100 * gear.MaxAttackSpeed + effect.MaxAttackSpeed + spec.maxatkspd + 90;
  if (r.AttackSpeed >= r.maxattackspeed) r.AttackSpeed = r.maxattackspeed;

  r.Debuff_BloodyDmg = 10 * r.Str * r.AddDotDmg;
  r.Debuff_PoisonDmg = 10 * r.Dex * r.AddDotDmg;
  r.Debuff_Infect_Dmg = 12 * r.Dex * r.AddDotDmg;
  r.Debuff_Fired_Dmg = 6 * r.Int * r.AddDotDmg;

  // A speed of 40 gives an interval of 0.6, which premium halves to 0.3. The floor comes last, so
  // it holds for premium too.
  r.Battle_Term = 1 - 0.01F * r.AttackSpeed;
  if (in.isPremium) r.Battle_Term *= 0.5F;
  // The negated comparison is also true for NaN, which a plain "less than" test would let through
  // to the timer.
  if (!(r.Battle_Term >= kMinBattleTerm)) r.Battle_Term = kMinBattleTerm;
  r.Gather_Term = 0.6F - 0.001F * r.GatherAtk;
  if (!(r.Gather_Term >= kMinGatherTerm)) r.Gather_Term = kMinGatherTerm;

  r.LevelBonus = TruncateToInt(DS[11]);
  r.BattlePoint = gear.BattlePoint + J.BattlePoint;
  r.PotionPercent = gear.PotionPercent + spec.potionup + in.PVP_Potion;

  // The summed skill power is tripled and replaces the base speed: a power of 1 gives 3.0, not 1.3
  // times that.
  r.TimeScale = skill.GMPower > 0 ? 3.0 * static_cast<double>(skill.GMPower) : kBaseTimeScale;

  r.ReduceMana = avatar.ReduceMp + in.fight.ItemReduceMana + spec.manause;
  r.Dot_count = 15 + spec.dotcountup;
  r.Craftingtime = gear.CraftDown;
  return r;
}

}  // namespace game
