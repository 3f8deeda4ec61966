/*
 * Copies or sums table cells into the plain structs that the stat formula takes. Each reader looks
 * its rows up by id and passes over an id without a row, so it adds nothing; only the level reader
 * reports the gap to its caller. The summing functions start from zero and add once per list
 * entry, so an id that appears twice counts twice. None of them keeps state between calls.
 */
#include "player/stat_sources.h"

#include "data/cell.h"
#include "data/tables/avarta_db.h"
#include "data/tables/item_db.h"
#include "data/tables/job_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/race_db.h"
#include "data/tables/skill_db.h"

namespace game {
namespace {

// The number its table converted at load; only a cell that did not convert
// is read again (and named in the error).
template <class Row>
float Num(const Row& row, TextCell Row::*field) {
  // The column arrives as a pointer to member, so this one function serves the float columns of
  // every table, and a column the row type lacks fails to compile.
  return CellFloat(row, field);
}

}  // namespace

RaceStats ReadRaceStats(int Racenum) {
  using R = RaceDB::Row;
  const R* row = RaceDB::Instance().Find_RaceID(Key(Racenum));
  if (row == nullptr) return {};  // a race the tables dropped adds nothing
  // The values fill the struct by position, so they must stay in its field order: Str, Dex, Int.
  return {Num(*row, &R::Str), Num(*row, &R::Dex), Num(*row, &R::Int)};
}

std::optional<LevelRowStats> ReadLevelRow(int JobID) {
  using R = JobDB::Row;
  const R* row = JobDB::Instance().Find_ID(Key(JobID));
  // An empty result differs from a row of zeros: RunTotalStats stops on it and leaves the player's
  // present stats alone.
  if (row == nullptr) return std::nullopt;
  LevelRowStats s;
  s.Lv = CellInt(*row, &R::Lv);
  // The required experience is read as a decimal and never passes through float, which holds only
  // about seven digits exactly.
  s.RequiredExp = CellDecimal(*row, &R::RequiredExp);
  s.Str = Num(*row, &R::Str);
  s.Dex = Num(*row, &R::Dex);
  s.Int = Num(*row, &R::Int);
  s.DD = Num(*row, &R::DD);
  s.PV = Num(*row, &R::PV);
  s.HIT = CellInt(*row, &R::HIT);
  s.DV = CellInt(*row, &R::DV);
  s.Hp = Num(*row, &R::Hp);
  s.Mp = Num(*row, &R::Mp);
  s.BattlePoint = Num(*row, &R::BattlePoint);
  return s;
}

GearSums SumGearStats(std::span<const int> gears, const std::string& weaponType) {
  using R = ITEMDB::Row;
  const ITEMDB& items = ITEMDB::Instance();
  GearSums g;
  for (int id : gears) {
    // An empty slot skips the lookup, and an id the item table does not know is passed over in the
    // same way.
    const R* found = id == 0 ? nullptr : items.Find_Id(Key(id));
    if (found == nullptr) continue;
    const R& row = *found;
    const auto f = [&row](TextCell R::*field) { return Num(row, field); };
    g.Str += f(&R::Str);
    g.Dex += f(&R::Dex);
    g.Int += f(&R::Int);
    const float dd = f(&R::DD);
    // The caller's weapon kind decides where the damage of every worn item goes, whatever the item
    // itself is. With a mixed weapon, items of 100 and 40 give 70 physical and 70 magic. With a
    // kind not listed here, the item damage reaches neither sum.
    if (weaponType == "물리") {
      g.PhysicDD += dd;
    } else if (weaponType == "마법") {
      g.MagicDD += dd;
    } else if (weaponType == "복합") {
      g.PhysicDD += 0.5F * dd;
      g.MagicDD += 0.5F * dd;
    }
    g.PV += f(&R::PV);
    g.HIT += f(&R::HIT);
    g.DV += f(&R::DV);
    g.Crit += f(&R::Crit);
    g.CritP += f(&R::CritP);
    g.GatherAtk += f(&R::GatherAtk);
    g.AttackSpeed += f(&R::AttackSpeed);
    g.HealthUp += f(&R::HealthUp);
    g.ManaUp += f(&R::ManaUp);
    g.Add_Bloody += f(&R::Add_Bloody);
    g.Def_Ignore += f(&R::Def_Ignore);
    g.ExtraExp += f(&R::ExtraExp);
    g.PhyDmg += f(&R::PhyDmg);
    g.MagDmg += f(&R::MagDmg);
    g.MaxAttackSpeed += f(&R::MaxAttackSpeed);
    g.MaxCritdmg += f(&R::MaxCritdmg);
    g.BattlePoint += f(&R::BattlePoint);
    g.CraftDown += f(&R::CraftDown);
    g.Atkpercent += f(&R::Atkpercent);
    g.Matkpercent += f(&R::Matkpercent);
    g.PotionPercent += f(&R::PotionPercent);
  }
  return g;
}

SkillSums SumSkillStats(std::span<const int> skills) {
  using R = SkillDB::Row;
  const SkillDB& table = SkillDB::Instance();
  SkillSums s;
  for (int id : skills) {
    const R* found = id == 0 ? nullptr : table.Find_Id(Key(id));
    if (found == nullptr) continue;
    const R& row = *found;
    s.Str += Num(row, &R::Str);
    s.Dex += Num(row, &R::Dex);
    s.Int += Num(row, &R::Int);
    s.Crit += Num(row, &R::Crit);
    s.DV += Num(row, &R::DV);
    s.PV += Num(row, &R::PV);
    s.Hit += Num(row, &R::Hit);
    // The formula turns this sum into the game speed, so two equipped skills with a power of 1
    // each give 2 and a speed of 3.0 * 2 = 6.
    s.GMPower += Num(row, &R::GMPower);
  }
  return s;
}

EffectSums SumEffectStats(std::span<const int> effectIds) {
  using R = MonItemSkillDB::Row;
  const MonItemSkillDB& table = MonItemSkillDB::Instance();
  EffectSums e;
  for (int id : effectIds) {
    // Unlike gear and skills, an id of 0 gets no special treatment here; it is looked up like the
    // rest and skipped only if it has no row.
    const R* found = table.Find_Id(Key(id));
    if (found == nullptr) continue;
    const R& row = *found;
    const auto f = [&row](TextCell R::*field) { return Num(row, field); };
    e.Str += f(&R::Str);
    e.Dex += f(&R::Dex);
    e.Int += f(&R::Int);
    e.HitUp += f(&R::HitUp);
    e.DodgeUp += f(&R::DodgeUp);
    e.Crit += f(&R::Crit);
    e.CritDmg += f(&R::CritDmg);
    e.GatherSpeed += f(&R::GatherSpeed);
    e.AttackSpeed += f(&R::AttackSpeed);
    e.HealthUp += f(&R::HealthUp);
    e.ManaUp += f(&R::ManaUp);
    e.SkillDmg += f(&R::SkillDmg);
    e.PhysicDmg += f(&R::PhysicDmg);
    e.AtkP += f(&R::AtkP);
    e.StrPercent += f(&R::StrPercent);
    e.DexPercent += f(&R::DexPercent);
    e.IntPercent += f(&R::IntPercent);
    e.EXPP += f(&R::EXPP);
    // The effect's status damage counts three times over.
    const float dot = f(&R::DotDmg);
    // A cell of 0.2 adds 0.6 in all. Float addition rounds at each step, so a single addition of 3
    // * dot could differ in the last digits.
    e.DotSum += dot;
    e.DotSum += dot;
    e.DotSum += dot;
    e.MaxAttackSpeed += f(&R::MaxAttackSpeed);
    e.MaxCriDmg += f(&R::MaxCriDmg);
  }
  return e;
}

AvatarStats ReadAvatarStats(int avatarId) {
  using R = AvartaDB::Row;
  const R* found = AvartaDB::Instance().Find_id(Key(avatarId));
  // An id without a row gives an avatar of zeros. The id 0 is looked up like any other, so
  // whatever its row holds does count.
  if (found == nullptr) return {};
  const R& row = *found;
  const auto f = [&row](TextCell R::*field) { return Num(row, field); };
  AvatarStats a;
  a.str = f(&R::str);
  a.dex = f(&R::dex);
  a.Int = f(&R::Int);
  a.atk = f(&R::atk);
  a.matk = f(&R::matk);
  a.def = f(&R::def);
  a.hp = f(&R::hp);
  a.mp = f(&R::mp);
  a.ReduceMp = f(&R::ReduceMp);
  a.hit = f(&R::hit);
  a.dodge = f(&R::dodge);
  a.attacks = f(&R::attacks);
  a.gathers = f(&R::gathers);
  a.DotDmg = f(&R::DotDmg);
  a.ignoredef = f(&R::ignoredef);
  a.critp = f(&R::critp);
  return a;
}

}  // namespace game
