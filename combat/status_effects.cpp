/*
 * Keeps a monster slot's effects as timer and count entries in the slot's own arrays, with no
 * state held here. The setters write those entries, and Debuff_TimerStart works through them: it
 * clears the hold, deals damage for the stacking effects, then counts down the crowd-control and
 * weakening ones. Damage goes through TakeDamage_Dot, which applies resistance and the critical
 * roll before it lowers health and asks for the death check. InstallHooks must run before ticks or
 * skills can reach this code through the hooks.
 */
#include "combat/status_effects.h"

#include <algorithm>
#include <cstddef>

#include "combat/dps_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "combat/status_effect_hooks.h"
#include "core/number_format.h"
#include "platform/engine/color.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "player/skill_cast_hooks.h"

namespace game {
namespace {

constexpr engine::Color kGrey{0.5F, 0.5F, 0.5F, 1};

// One stacking effect: its slot, its stack label, its per-tick damage and the
// name its hit carries.
struct DotKind {
  int slot;
  // Index into DebuffStack, whose order differs from the slot numbers: bleeding is slot 1 but
  // label 0, high poison slot 12 but label 6.
  int label;
  // Read from the player at each tick, not stored when the effect lands, so a changed player value
  // alters stacks already running.
  float (*perStack)(const Player&);
  std::string_view name;
};

// The tick's damage order.
constexpr std::array<DotKind, 7> kDots = {{
    {StatusEffects::kPoison, 1, [](const Player& p) { return p.Debuff_PoisonDmg; }, "독"},
    {StatusEffects::kBloody, 0, [](const Player& p) { return p.Debuff_BloodyDmg; }, "출혈"},
    {StatusEffects::kInfect, 2, [](const Player& p) { return p.Debuff_Infect_Dmg; }, "감염"},
    {StatusEffects::kFired, 3, [](const Player& p) { return p.Debuff_Fired_Dmg; }, "화상"},
    {StatusEffects::kIgnisia, 4, [](const Player& p) { return p.Debuff_Fired_Dmg * 1.5F; }, "재앙"},
    {StatusEffects::kReaper, 5, [](const Player& p) { return p.Debuff_BloodyDmg * 1.5F; }, "과다출혈"},
    {StatusEffects::kHighPoison, 6, [](const Player& p) { return p.Debuff_PoisonDmg * 1.5F; }, "극독"},
}};

std::size_t At(int slot) {
  return static_cast<std::size_t>(slot);
}

// The slot must be one listed in kDots, since the search result is dereferenced directly.
const DotKind& KindOf(int slot) {
  return *std::find_if(kDots.begin(), kDots.end(), [slot](const DotKind& k) { return k.slot == slot; });
}

void Icon(Monsterslot& slot, int s, bool on) {
  if (engine::Panel* icon = slot.Mon_Debuffpanels[At(s)]) icon->SetActive(on);
}

void ShowStacks(Monsterslot& slot, const DotKind& kind) {
  if (engine::Text* label = slot.DebuffStack[At(kind.label)])
    label->SetText(core::FormatN0(slot.Debuff_Count[At(kind.slot)]));
}

// Dot_count is both the stack ceiling and the duration. With a limit of 10, adding 5 to 8 stacks
// gives 10, not 13, and the timer goes back to 10 even when the stacks were already full.
void Stack(Monsterslot& slot, int s, int count) {
  const float limit = Player::Instance().Dot_count;
  slot.Debuff_Count[At(s)] = std::min(slot.Debuff_Count[At(s)] + static_cast<float>(count), limit);
  slot.Debuff_Timer[At(s)] = limit;
  Icon(slot, s, true);
  ShowStacks(slot, KindOf(s));
}

// Idle means a timer of exactly 0 and each tick takes off 1, so durations are expected in whole
// ticks. The icon is left alone here and appears at the next tick.
void Timed(Monsterslot& slot, int s, float time) {
  if (slot.Debuff_Timer[At(s)] != 0) return;
  slot.Debuff_Timer[At(s)] = time;
}

// A crowd-control slot at a tick: counts down and holds the monster.
void HoldTick(Monsterslot& slot, int s, engine::Color colour) {
  // A time of 2 holds the monster for two ticks; the third finds 0 and only hides the icon. State
  // and colour need no release here, because the tick resets both before calling this.
  if (slot.Debuff_Timer[At(s)] > 0) {
    slot.Debuff_Timer[At(s)] -= 1;
    Icon(slot, s, true);
    slot.MonImage->SetColor(colour);
    slot.state = 1;
  } else {
    Icon(slot, s, false);
  }
}

void CountDown(Monsterslot& slot, int s) {
  if (slot.Debuff_Timer[At(s)] > 0) {
    slot.Debuff_Timer[At(s)] -= 1;
    Icon(slot, s, true);
  } else {
    Icon(slot, s, false);
  }
}

// Damage over time is booked into the meter only while the slot's own fight
// runs: a slot left ticking after its fight never inflates the next one.
bool OfTheRunningFight(const Monsterslot& slot) {
  const NewBattleManager* battle = NewBattleManager::TryInstance();
  // The bound on SlotIndex is tested before the array is read, and the address comparison rejects
  // a slot object that is not the one placed at that index.
  return battle != nullptr && battle->BattleState && slot.SlotIndex < battle->MonHowmany &&
         battle->Monster[At(slot.SlotIndex)] == &slot;
}

}  // namespace

void StatusEffects::Debuff_Poison(Monsterslot& slot, int count) {
  Stack(slot, kPoison, count);
}
void StatusEffects::Debuff_Bloody(Monsterslot& slot, int count) {
  Stack(slot, kBloody, count);
}
void StatusEffects::Debuff_Infect(Monsterslot& slot, int count) {
  Stack(slot, kInfect, count);
}
void StatusEffects::Debuff_fired(Monsterslot& slot, int count) {
  Stack(slot, kFired, count);
}
void StatusEffects::Debuff_fired_Ignisia(Monsterslot& slot, int count) {
  Stack(slot, kIgnisia, count);
}
void StatusEffects::Debuff_ReaperScythe(Monsterslot& slot, int count) {
  Stack(slot, kReaper, count);
}
void StatusEffects::Debuff_HighPoison(Monsterslot& slot, int count) {
  Stack(slot, kHighPoison, count);
}

void StatusEffects::Debuff_BecomeStone(Monsterslot& slot, float time) {
  Timed(slot, kStone, time);
}
void StatusEffects::Debuff_BecomeSlow(Monsterslot& slot, float time) {
  Timed(slot, kSlow, time);
}
void StatusEffects::Debuff_BecomeIce(Monsterslot& slot, float time) {
  Timed(slot, kIce, time);
}
void StatusEffects::Debuff_BecomeStun(Monsterslot& slot, float time) {
  Timed(slot, kStun, time);
}

void StatusEffects::Debuff_BecomeReduceAttack(Monsterslot& slot, float time, float Percent) {
  if (slot.Debuff_Timer[At(kReduceAttack)] != 0) return;
  slot.Debuff_Timer[At(kReduceAttack)] = time;
  slot.Debuff_Count[At(kReduceAttack)] = Percent;
}

void StatusEffects::Debuff_MagicDecrease(Monsterslot& slot, float time, float percent) {
  if (slot.Debuff_Timer[At(kMagicDecrease)] != 0) return;
  slot.Debuff_Timer[At(kMagicDecrease)] = time;
  slot.Debuff_Count[At(kMagicDecrease)] = percent;
}

void StatusEffects::Boom_HighPoison(Monsterslot& slot) {
  const float total = Player::Instance().Debuff_PoisonDmg * slot.Debuff_Count[At(kPoison)];
  slot.Debuff_Timer[At(kHighPoison)] = 0;
  slot.Debuff_Count[At(kHighPoison)] = 0;
  Icon(slot, kHighPoison, false);
  TakeDamage_Dot(slot, "극독폭파", total, "상태이상", false, "0");
}

void StatusEffects::Debuff_TimerStart(Monsterslot& slot) {
  // Reset first, so the monster is free unless one of the HoldTick calls below sets state to 1
  // again in this same tick.
  slot.state = 0;
  slot.MonImage->SetColor(engine::Color::White());
  const Player& p = Player::Instance();
  for (const DotKind& kind : kDots) {
    const std::size_t s = At(kind.slot);
    if (slot.Debuff_Timer[s] > 0) {
      // At 20 per stack and 5 stacks the raw hit is 100. The timer is tested before it is lowered,
      // so a duration of 10 gives ten hits.
      slot.TotalDamage = kind.perStack(p) * slot.Debuff_Count[s];
      slot.Debuff_Timer[s] -= 1;
      Icon(slot, kind.slot, true);
      ShowStacks(slot, kind);
      TakeDamage_Dot(slot, std::string(kind.name), slot.TotalDamage, "상태이상", false, "0");
    } else {
      Icon(slot, kind.slot, false);
    }
  }
  // Order decides the tint: each active hold overwrites the last, so a monster both petrified and
  // frozen shows cyan, not grey.
  HoldTick(slot, kStone, kGrey);
  HoldTick(slot, kIce, engine::Color::Cyan());
  HoldTick(slot, kStun, engine::Color::Cyan());
  CountDown(slot, kSlow);
  CountDown(slot, kReduceAttack);
  if (slot.Debuff_Timer[At(kMagicDecrease)] > 0) {
    slot.Debuff_Timer[At(kMagicDecrease)] -= 1;
    Icon(slot, kMagicDecrease, true);
  } else {
    // The percentage outlives the last counted tick: a cut of 2 ticks is still stored after the
    // second and cleared at the third.
    slot.Debuff_Count[At(kMagicDecrease)] = 0;
    Icon(slot, kMagicDecrease, false);
  }
}

std::string_view StatusEffects::DotLabel(std::string_view DotType) {
  struct Label {
    std::string_view type;
    std::string_view text;
  };
  static constexpr std::array<Label, 8> kLabels = {{
      {"독", "<color=green><size=12>독</size></color>\n"},
      {"출혈", "<color=red><size=12>출혈</size></color>\n"},
      {"감염", "<color=purple><size=12>감염</size></color>\n"},
      {"화상", "<color=magenta><size=12>화상</size></color>\n"},
      {"재앙", "<color=magenta><size=12>재앙</size></color>\n"},
      {"과다출혈", "<color=red><size=12>과다출혈</size></color>\n"},
      {"극독", "<color=green><size=12>극독</size></color>\n"},
      {"극독폭파", "<color=green><size=12>극독(중첩폭파)</size></color>\n"},
  }};
  for (const Label& l : kLabels) {
    if (l.type == DotType) return l.text;
  }
  return {};
}

bool StatusEffects::CheckCrit() {
  const int roll = engine::Game::Current().Service<engine::Random>().Range(0, 100);
  return static_cast<float>(roll) <= Player::Instance().CritPercent;
}

void StatusEffects::TakeDamage_Dot(Monsterslot& slot, const std::string& DotType, float Damage,
                                   const std::string& AttackType, bool isCrit, const std::string& EffectID) {
  const std::string_view label = DotLabel(DotType);
  // MonDotResist is a fraction: 0.2 turns 100 into 80. At 1 or more the branch below applies,
  // where the hit still costs 1 health but skips the critical roll and the meter.
  Damage -= Damage * slot.MonDotResist;
  if (Damage <= 0) {
    slot.Mon_curhp -= 1;
    slot.ShowMonDamagedText("1", AttackType, false);
    return;
  }
  if (CheckCrit()) {
    isCrit = true;
    // Used as a direct multiplier: 1.5 turns 80 into 120.
    Damage *= Player::Instance().CritDmgUpPercent;
  }
  slot.ShowMonDamagedText(std::string(label) + core::FormatN0(Damage), AttackType, isCrit);
  slot.DmgSaved += Damage;
  if (OfTheRunningFight(slot)) {
    if (Dpsmanager* meter = Dpsmanager::TryInstance()) meter->adddot(Damage);
  }
  slot.Mon_curhp -= Damage;
  slot.DamageEffect_Mon(EffectID);
  slot.HealthBarRefresh();
  // Comes after the subtraction so that the death check sees the lowered health.
  if (NewBattleManager* battle = NewBattleManager::TryInstance()) battle->CheckDeath();
}

void StatusEffects::InstallHooks(engine::Game& game) {
  game.Service<StatusEffectHooks>().Debuff_TimerStart = [](Monsterslot& slot) { Debuff_TimerStart(slot); };
  game.Service<SkillCastHooks>().Debuff_MagicDecrease = [](Monsterslot& slot, float time, float percent) {
    Debuff_MagicDecrease(slot, time, percent);
  };
}

}  // namespace game
