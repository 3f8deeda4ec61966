/*
 * Turns rows of the item and monster skill table into fight effects: changed damage, debuffs,
 * extra hits and healing. InstallHooks puts the entry points on the fight's hooks; an entry point
 * reads an effect list of the worn equipment, or is handed an id, finds the row and applies it to
 * a monster slot or the player. Spawn and outgoing-damage effects apply without a chance, while
 * the hit, magic and defence effects go through Roll and the row's Hit. CheckItemEffectOnce
 * belongs at the start of a spawn, since it resets the player's item bonuses before building them
 * again. An effect whose row or monster is absent is skipped.
 */
#include "combat/battle_item_manager.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "combat/battle_item_hooks.h"
#include "combat/battle_manager.h"
#include "combat/buff_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "combat/status_effects.h"
#include "combat/table_reads.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/mon_item_skill_db.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "player/player_visual_manager.h"
#include "player/skill_cast_hooks.h"
#include "player/skill_holder.h"
#include "shell/game_managers.h"

namespace game {
namespace {

using R = MonItemSkillDB::Row;

// Null when the id has no row, so callers test the result before reading a cell.
const R* SkillRow(int id) {
  return MonItemSkillDB::Instance().Find_Id(Key(id));
}

float F(const R& row, TextCell R::*field) {
  return combat_cells::Float(row, field);
}
int I(const R& row, TextCell R::*field) {
  return combat_cells::Int(row, field);
}

// Null without a NewBattleManager, for an index below 0 or at kSlots and above, and when the slot
// itself holds null. Callers therefore need one null test and no range check of their own.
Monsterslot* SlotAt(int index) {
  NewBattleManager* battle = NewBattleManager::TryInstance();
  if (battle == nullptr || index < 0 || index >= NewBattleManager::kSlots) return nullptr;
  return battle->Monster[static_cast<std::size_t>(index)];
}

// Has to outlive the call: List hands it out by reference when there is no PlayerVisualManager.
const std::vector<int> kNone;

// An effect list of the worn equipment (empty without the manager).
const std::vector<int>& List(std::vector<int> PlayerVisualManager::*list) {
  // The result refers to the manager's own vector, not a snapshot. A caller that runs effects
  // while walking it has to copy it first.
  const PlayerVisualManager* visual = PlayerVisualManager::TryInstance();
  return visual != nullptr ? visual->*list : kNone;
}

// The weapon's row: only the first id of a weapon list counts.
const R* WeaponRow(std::vector<int> PlayerVisualManager::*list) {
  const std::vector<int>& ids = List(list);
  // Null both when the list is empty and when its first id has no row, so one test at the caller
  // covers both cases.
  return ids.empty() ? nullptr : SkillRow(ids.front());
}

// To be called after an item bonus on the player has changed; does nothing without the hub.
void BattleStat() {
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetBattleStat();
}

void ShowOverPlayer(const std::string& text, const std::string& type, bool isCrit) {
  if (NewBattleManager* battle = NewBattleManager::TryInstance())
    battle->ShowPlayerDamagedText(text, type, isCrit);
}

}  // namespace

// A roll equal to the chance succeeds, because callers test `roll <= Hit` or give up on `roll >
// Hit`: with Hit 30, a 30 passes and a 31 fails.
int BattleItemManager::Roll() {
  return GetGame().Service<engine::Random>().Range(0, 100);
}

// ---- Spawn -------------------------------------------------------------------------------

void BattleItemManager::ResetAllBuff() {
  // The bonuses are reset before SetStat below, so the stats are set from the player without the
  // previous spawn's item bonuses.
  Player::Instance().ResetItemBonuses();
  if (BattleManager* bm = BattleManager::TryInstance()) {
    for (engine::Panel* icon : bm->Player_Debuffpanels) icon->SetActive(false);
  }
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetStat();
}

// Runs after the monsters are built, because the last loop changes their slots. The reset has to
// stay first: the bonuses below are written on top of what it leaves.
void BattleItemManager::CheckItemEffectOnce() {
  ResetAllBuff();
  Player& p = Player::Instance();
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon5)) {
    const SkillHolder& skills = GetGame().Service<SkillHolder>();
    // Limits the walk to the skill places in use without passing the end of the vector. The inner
    // max matters because a negative skillusemax cast to size_t would become a huge number.
    const std::size_t used =
        std::min(skills.Equip_Skills.size(), static_cast<std::size_t>(std::max(skills.skillusemax, 0)));
    for (std::size_t i = 0; i < used; ++i) {
      // Adds once per 0 entry: with 5 places in use, two of them 0, and PhysicDmg 10, the bonus
      // grows by 20. As this adds instead of assigning, it relies on the reset above.
      if (skills.Equip_Skills[i] == 0) p.ItemDotdmg += F(*row, &R::PhysicDmg);
    }
    BattleStat();
  }
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon9)) {
    // RequiredMP serves as a fraction of the maximum mana here, not as a cost: 0.1 with MaxMana
    // 5000 gives 500.
    p.ItemHealthUp = F(*row, &R::RequiredMP) * p.MaxMana;
    BattleStat();
  }
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon3)) {
    // The same column is stored as it stands here, without scaling by MaxMana.
    p.ItemReduceMana = F(*row, &R::RequiredMP);
    BattleStat();
  }
  const NewBattleManager* battle = NewBattleManager::TryInstance();
  // MonHowmany is capped at kSlots, and without a battle the count is 0, so the loop below does
  // nothing.
  const int monsters = battle != nullptr ? std::min(battle->MonHowmany, NewBattleManager::kSlots) : 0;
  for (int id : List(&PlayerVisualManager::StatsSkillID)) {
    const R* row = SkillRow(id);
    if (row == nullptr || row->SkillSubType != "적방어력감소퍼센트") continue;
    for (int i = 0; i < monsters; ++i) {
      // Rows of this sub-type add up: two worn rows call ReducePV twice on the same slot.
      if (Monsterslot* slot = SlotAt(i)) slot->ReducePV(F(*row, &R::DamagePercent));
    }
  }
}

// ---- Outgoing damage ------------------------------------------------------------------------

float BattleItemManager::CheckTotalDamage(float Dmg, const std::string& type, int Target) {
  // Besides returning the changed damage, this heals the player and refreshes ItemAttackSpeed and
  // Crit_Must, so it must run once per outgoing hit and not as a preview.
  Player& p = Player::Instance();
  Monsterslot* S = SlotAt(Target);
  // Read once before the effects, so Weapon1 and Weapon2 judge the same state. A missing slot
  // counts as not bleeding.
  const bool bleeding = S != nullptr && S->Debuff_Count[StatusEffects::kBloody] > 0;
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon1); row != nullptr && bleeding) {
    // RequiredHP is a flat number of points here, whereas Weapon7 below uses it as a share of
    // MaxHealth.
    const float heal = F(*row, &R::RequiredHP);
    if (NewBattleManager* battle = NewBattleManager::TryInstance()) battle->IncreaseHpMp(heal, 0);
    ShowOverPlayer(core::FormatN0(heal), "체력업", false);
  }
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon2); row != nullptr && bleeding) {
    // DamagePercent is an added share: 0.2 turns 100 into 120.
    Dmg += F(*row, &R::DamagePercent) * Dmg;
  }
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon7)) {
    // With RequiredHP 0.3 and MaxHealth 1000 the speed bonus holds at 300 HP or less. It is judged
    // again at each outgoing hit and set back to 0 above that mark, so healing ends it at the next
    // hit, not at once.
    p.ItemAttackSpeed = p.CurHp <= F(*row, &R::RequiredHP) * p.MaxHealth ? F(*row, &R::AttackSpeed) : 0;
    BattleStat();
  }
  if (const R* row = WeaponRow(&PlayerVisualManager::Weapon3); row != nullptr && type == "마법") {
    // DamagePercent is the whole factor here, not an added share: 1.5 turns 100 into 150, and 0.5
    // would halve it.
    Dmg *= F(*row, &R::DamagePercent);
  }
  if (!List(&PlayerVisualManager::Weapon8).empty()) {
    // Assigned both ways, so the forced critical ends at the first hit after the timer has run
    // out. SkillAttacks reads the flag in its own critical tests.
    p.Crit_Must = S != nullptr && S->Debuff_Timer[StatusEffects::kReduceAttack] > 0;
  }
  return Dmg;
}

void BattleItemManager::CheckPercentAttackItemSkills(int TargetNum) {
  // Copies: an effect may end the fight, and the lists must not change under the walk.
  const std::vector<int> attacks = List(&PlayerVisualManager::AttackSkillsID);
  for (int id : attacks) SkillAttacks(id, false, TargetNum);
  // Read only after the attack effects have run, so it reflects the equipment as they left it.
  const std::vector<int> buffs = List(&PlayerVisualManager::AttackBuffSkillsID);
  for (int id : buffs) SkillBuff(id);
}

void BattleItemManager::CheckPercentAttackCritItemSkills(int TargetNum) {
  // A copy for the same reason as in CheckPercentAttackItemSkills.
  const std::vector<int> crits = List(&PlayerVisualManager::AttackCritSkillsID);
  for (int id : crits) SkillAttack_crit(id, TargetNum);
}

void BattleItemManager::SkillAttack_crit(int MonSkillID, int Target) {
  const int r = Roll();
  const R* row = SkillRow(MonSkillID);
  Monsterslot* S = SlotAt(Target);
  if (row == nullptr || S == nullptr || static_cast<float>(r) > F(*row, &R::Hit)) return;
  // Flagged as critical because the hit that led here was one; SkillDamage is passed as it is,
  // without CritDmgUpPercent.
  S->TakeDamage(F(*row, &R::SkillDamage), "아이템", true, row->EffectSprite);
}

// Applies one row by its sub-type; a sub-type not named below has no effect. isPlayer is true when
// the skill belongs to a monster, and then MonTargetNum is the slot of that monster. The roll is
// made once, and the branches share it.
void BattleItemManager::SkillAttacks(int MonSkillID, bool isPlayer, int MonTargetNum) {
  const int r = Roll();
  Monsterslot* S = SlotAt(MonTargetNum);
  const R* row = SkillRow(MonSkillID);
  if (S == nullptr || row == nullptr) return;
  const std::string& sub = row->SkillSubType;
  const float hit = F(*row, &R::Hit);
  const bool pass = static_cast<float>(r) <= hit;
  // Freeze and petrification land half as often on a slot without super armour.
  const bool passControl = static_cast<float>(r) <= (S->isSuperArmor ? hit : hit / 2);
  // Its meaning depends on the sub-type: an amount handed to the debuff calls, the number of hits
  // for the attack types, or the mark that the counted attack has to reach.
  const int count = I(*row, &R::AttackCount);
  const std::string& sprite = row->EffectSprite;
  Player& p = Player::Instance();
  engine::Random& rng = GetGame().Service<engine::Random>();

  if (sub == "독" || sub == "출혈" || sub == "감염" || sub == "화상") {
    if (!pass) return;
    if (sub == "독") StatusEffects::Debuff_Poison(*S, count);
    if (sub == "출혈") StatusEffects::Debuff_Bloody(*S, count);
    if (sub == "감염") StatusEffects::Debuff_Infect(*S, count);
    if (sub == "화상") StatusEffects::Debuff_fired(*S, count);
    S->DamageEffect_Mon(sprite);
  } else if (sub == "화상이그니시아") {
    if (pass) StatusEffects::Debuff_fired_Ignisia(*S, count);
  } else if (sub == "과다출혈") {
    if (pass) StatusEffects::Debuff_ReaperScythe(*S, count);
  } else if (sub == "극독") {
    if (pass) StatusEffects::Debuff_HighPoison(*S, count);
  } else if (sub == "극독폭파") {
    // Needs exactly 5 stacks; with fewer, a passed roll does nothing.
    if (pass && S->Debuff_Count[StatusEffects::kHighPoison] == 5) StatusEffects::Boom_HighPoison(*S);
  } else if (sub == "서리") {
    // Requires the timer to be 0, so a running effect is neither renewed nor extended. The slow,
    // freeze and petrification branches keep the same rule.
    if (isPlayer || !pass || S->Debuff_Timer[StatusEffects::kReduceAttack] != 0) return;
    StatusEffects::Debuff_BecomeReduceAttack(*S, static_cast<float>(count), F(*row, &R::DamagePercent));
    S->ShowMonDamagedText("서리", "마법스킬", false);
    S->DamageEffect_Mon(sprite);
  } else if (sub == "감전") {
    if (!pass || S->Debuff_Timer[StatusEffects::kSlow] != 0) return;
    StatusEffects::Debuff_BecomeSlow(*S, static_cast<float>(count));
    S->ShowMonDamagedText("감전", "감전", false);
    S->DamageEffect_Mon(sprite);
  } else if (sub == "동결") {
    if (!passControl || S->Debuff_Timer[StatusEffects::kIce] != 0) return;
    StatusEffects::Debuff_BecomeIce(*S, static_cast<float>(count));
    S->ShowMonDamagedText("동결", "동결", false);
    S->DamageEffect_Mon(sprite);
  } else if (sub == "석화") {
    if (!passControl || S->Debuff_Timer[StatusEffects::kStone] != 0) return;
    StatusEffects::Debuff_BecomeStone(*S, static_cast<float>(count));
    S->ShowMonDamagedText("석화", "석화", false);
    S->DamageEffect_Mon(sprite);
  } else if (sub == "공격") {
    if (!pass) return;
    // A second roll, apart from the one for landing, decides the critical.
    const int r2 = rng.Range(0, 100);
    if (isPlayer) {
      const bool crit = static_cast<float>(r2) <= S->MonCrit;
      NewBattleManager& battle = NewBattleManager::Instance();
      // A monster's skill: its slot computes the damage through AttackDmg and the player takes it,
      // while the skill's name appears over the monster.
      battle.TakeDamage(S->AttackDmg(F(*row, &R::SkillDamage)), "공격", crit, sprite);
      S->ShowMonDamagedText(row->SkilldisplayName, "아이템스킬공격", crit);
    } else {
      const bool crit = static_cast<float>(r2) <= p.CritPercent || p.Crit_Must;
      const float damage =
          crit ? F(*row, &R::SkillDamage) * (1 + p.CritDmgUpPercent) : F(*row, &R::SkillDamage);
      // One critical roll covers the whole series: SkillDamage 200, CritDmgUpPercent 0.5 and count
      // 3 give three hits of 300 or three of 200. A count of 0 deals nothing.
      for (int k = 0; k < count; ++k) S->TakeDamage(damage, "아이템", crit, sprite);
    }
  } else if (sub == "공격력피해") {
    if (!pass) return;
    // Atk 1000, DamagePercent 0.5 and dmgUp_Physic 0.2 give 600; a critical with CritDmgUpPercent
    // 0.5 makes it 900 per hit.
    const float D = p.Atk * F(*row, &R::DamagePercent) * (1 + p.dmgUp_Physic);
    const int r2 = rng.Range(0, 100);
    const bool crit = static_cast<float>(r2) <= p.CritPercent || p.Crit_Must;
    const float damage = crit ? D * (1 + p.CritDmgUpPercent) : D;
    for (int k = 0; k < count; ++k) S->TakeDamage(damage, "아이템스킬공격", crit, sprite);
  } else if (sub == "마법력피해") {
    if (pass)
      S->TakeDamage(p.S_Atk * F(*row, &R::DamagePercent) * (1 + p.dmgUp_Magic), "아이템스킬공격", false,
                    sprite);
  } else if (sub == "정신력피해") {
    if (isPlayer || !pass) return;
    S->TakeDamage(p.MaxMana * F(*row, &R::DamagePercent) * (1 + p.dmgUp_Magic), "마법공격", false, sprite);
  } else if (sub == "체력감소피해") {
    // The player's HP must be strictly above the RequiredHP share of the maximum, otherwise
    // nothing is paid and nothing is dealt.
    if (isPlayer || !pass || !(p.CurHp > p.MaxHealth * F(*row, &R::RequiredHP))) return;
    const float cost = p.MaxHealth * F(*row, &R::DamagePercent);
    if (NewBattleManager* battle = NewBattleManager::TryInstance()) battle->ReduceHpMp(cost, 0);
    // The damage grows from the HP paid: MaxHealth 10000 and DamagePercent 0.05 cost 500, and
    // SkillDamage 4 with dmgUp_Physic 0.1 makes 2200.
    S->TakeDamage(cost * F(*row, &R::SkillDamage) * (1 + p.dmgUp_Physic), "공격", false, sprite);
  } else if (sub == "3타공격력") {
    // Counts failed rolls too. With count 3, a failed third call leaves the counter at 3, and a
    // fourth call that passes fires and sets it back to 0.
    AttackCounter[0] += 1;
    // At least, not exactly: a failed roll on the counting call must not
    // leave the counter past the mark for the rest of the scene.
    if (!pass || AttackCounter[0] < count) return;
    AttackCounter[0] = 0;
    // The critical bonus is always part of this hit, without a critical roll.
    S->TakeDamage(p.Atk * F(*row, &R::DamagePercent) * (1 + p.CritDmgUpPercent) * (1 + p.dmgUp_Physic),
                  "아이템스킬공격", false, sprite);
    ShowOverPlayer(row->SkilldisplayName, "아이템스킬공격", false);
  }
}

void BattleItemManager::SkillBuff(int MonSkillID) {
  const int r = Roll();
  const R* row = SkillRow(MonSkillID);
  if (row == nullptr || static_cast<float>(r) > F(*row, &R::Hit)) return;
  const float hp = F(*row, &R::HPperTurn);
  const float mp = F(*row, &R::MPperTurn);
  // HP and MP come from the one roll, and both texts are requested even when an amount is 0.
  if (NewBattleManager* battle = NewBattleManager::TryInstance()) battle->IncreaseHpMp(hp, mp);
  ShowOverPlayer(core::FormatN0(hp), "체력업", false);
  ShowOverPlayer(core::FormatN0(mp), "마나업", false);
}

// Dmg is the damage of the magic hit that set this off; the follow-up hits take their share of it.
void BattleItemManager::CheckPercentMagicItemSkill(float Dmg, int Target) {
  const std::vector<int> follows = List(&PlayerVisualManager::MagicAttackPlusID);
  for (int id : follows) SkillMagicAttack_plus(id, Dmg, Target);
  const std::vector<int>& weapon10 = List(&PlayerVisualManager::Weapon10);
  Monsterslot* S = SlotAt(Target);
  if (!weapon10.empty() && S != nullptr && S->Debuff_Count[StatusEffects::kIgnisia] > 0) {
    // Based on the player's S_Atk instead of Dmg, so the size of the first hit does not matter. It
    // still has to pass the row's Hit.
    SkillMagicAttack_plus(weapon10.front(), Player::Instance().S_Atk, Target);
  }
}

void BattleItemManager::SkillMagicAttack_plus(int MonSkillID, float Dmg, int Target) {
  const int r = Roll();
  const R* row = SkillRow(MonSkillID);
  Monsterslot* S = SlotAt(Target);
  if (row == nullptr || S == nullptr || static_cast<float>(r) > F(*row, &R::Hit)) return;
  // DamagePercent 0.3 on a Dmg of 1000 adds a hit of 300.
  S->TakeDamage(F(*row, &R::DamagePercent) * Dmg, "아이템", false, row->EffectSprite);
}

// ---- The player being hit ------------------------------------------------------------------------

void BattleItemManager::CheckHitItem(int Target) {
  const std::vector<int> defences = List(&PlayerVisualManager::DefenseID);
  for (int id : defences) CheckBuffCount(id, false, Target);
}

void BattleItemManager::CheckBuffCount(int SkillID, bool isPlayer, int Target) {
  const int r = Roll();
  // -1 means that the player has no target, so there is nobody to strike back at.
  if (Target == -1) return;
  Monsterslot* S = SlotAt(Target);
  const R* row = SkillRow(SkillID);
  if (S == nullptr || row == nullptr) return;
  const float hit = F(*row, &R::Hit);
  if (row->SkillSubType == "스턴") {
    if (isPlayer || static_cast<float>(r) > (S->isSuperArmor ? hit : hit / 2)) return;
    StatusEffects::Debuff_BecomeStun(*S, static_cast<float>(I(*row, &R::AttackCount)));
    S->ShowMonDamagedText("석화", "석화", false);
    S->DamageEffect_Mon(row->EffectSprite);
  } else if (row->SkillSubType == "공격받을때체력비례피해") {
    if (static_cast<float>(r) > hit) return;
    S->DamageEffect_Mon(row->EffectSprite);
    // A cell that is no whole number reads as 0 (and is logged), so the hit
    // and its death check still run.
    const auto share = static_cast<float>(I(*row, &R::DamagePercent));
    S->TakeDamage(Player::Instance().MaxHealth * share, "아이템스킬공격", false, row->EffectSprite);
  }
}

// Works on the mana shield buff, index 0 of BuffManager's arrays. Without a BuffManager the damage
// passes unchanged.
float BattleItemManager::MonTotalAttack(float Damage) {
  BuffManager* buffs = BuffManager::TryInstance();
  if (buffs == nullptr) return Damage;
  Player& p = Player::Instance();
  bool took = false;
  if (buffs->Buff_Timer[0] > 0 && p.CurMp > 50) {
    p.CurMp -= 100;
    // Buff_Count[0] is the share taken off: 0.3 turns 200 into 140.
    Damage -= buffs->Buff_Count[0] * Damage;
    took = true;
  }
  // Set at each hit, not when the buff ends: the icon shows whether the shield took part in the
  // latest one.
  if (engine::Panel* icon = buffs->Buffpanels[0]) icon->SetActive(took);
  return Damage;
}

// ---- Hooks ------------------------------------------------------------------------------------------

void BattleItemManager::InstallHooks(engine::Game& game) {
  // The lambdas capture nothing and look the manager up at call time, since it lives only as long
  // as its scene while the hooks belong to the game. Without a manager the damage hooks return
  // their input and the others do nothing.
  BattleItemHooks& hooks = game.Service<BattleItemHooks>();
  hooks.CheckItemEffectOnce = [] {
    if (BattleItemManager* m = TryInstance()) m->CheckItemEffectOnce();
  };
  hooks.CheckTotalDamage = [](float dmg, const std::string& type, int target) {
    BattleItemManager* m = TryInstance();
    return m != nullptr ? m->CheckTotalDamage(dmg, type, target) : dmg;
  };
  hooks.CheckPercentAttackItemSkills = [](int target) {
    if (BattleItemManager* m = TryInstance()) m->CheckPercentAttackItemSkills(target);
  };
  hooks.CheckPercentAttackCritItemSkills = [](int target) {
    if (BattleItemManager* m = TryInstance()) m->CheckPercentAttackCritItemSkills(target);
  };
  hooks.CheckHitItem = [](int target) {
    if (BattleItemManager* m = TryInstance()) m->CheckHitItem(target);
  };
  hooks.MonTotalAttack = [](float damage) {
    BattleItemManager* m = TryInstance();
    return m != nullptr ? m->MonTotalAttack(damage) : damage;
  };
  hooks.SkillAttacks = [](int id, bool isPlayer, int target) {
    if (BattleItemManager* m = TryInstance()) m->SkillAttacks(id, isPlayer, target);
  };
  // The magic follow-up hangs on the skill casting hooks, a separate service from the fight's
  // hooks above.
  game.Service<SkillCastHooks>().CheckPercentMagicItemSkill = [](float dmg, int target) {
    if (BattleItemManager* m = TryInstance()) m->CheckPercentMagicItemSkill(dmg, target);
  };
}

}  // namespace game
