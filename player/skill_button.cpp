/*
 * Runs one battle skill button from table row to cast. RefreshSkill copies the row of the equipped
 * skill into the fields and resets the cooldown, and CheckDamage turns stats into TotalDamage. A
 * click, the repeating timer or the end of a cooldown enters UsingSkill, which checks the gates,
 * lets startskill pay the costs, apply the effect and set Curtime, then runs the cooldown for
 * Curtime seconds. The named timers kUsingSkill, kCoolDown and kHold carry automatic casting, the
 * cooldown and the long press, and cancelling by name is how the methods stop each other.
 */
#include "player/skill_button.h"

#include <algorithm>
#include <string>

#include "combat/battle_feedback_hooks.h"
#include "combat/battle_item_hooks.h"
#include "combat/battle_manager.h"
#include "combat/buff_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/skill_db.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/gear_links.h"
#include "player/player.h"
#include "player/player_visual_manager.h"
#include "player/pvespecsystem.h"
#include "player/skill_cast_hooks.h"
#include "player/skill_manager.h"
#include "shell/game_managers.h"

namespace game {
namespace {

float FloatOf(std::string_view cell) {
  return TryCellFloat(cell).value_or(0);
}
int IntOf(std::string_view cell) {
  return TryCellInt(cell).value_or(0);
}

// Without a BattleManager this is false, which blocks casts and at the same time opens AutoStart.
bool SkillsAllowed() {
  const BattleManager* shared = BattleManager::TryInstance();
  return shared != nullptr && shared->isSkillon;
}

float SpecCooldown() {
  const pvespecsystem* spec = pvespecsystem::TryInstance();
  return spec == nullptr ? 0 : spec->skillcooldown;
}

int SpecMode() {
  const pvespecsystem* spec = pvespecsystem::TryInstance();
  return spec == nullptr ? 0 : spec->Mode();
}

}  // namespace

void ShowActiveSkillInfo::Awake() {
  const std::string n = std::to_string(Index);
  SkillButton = &GetGame().Ui().AddRootOwnedBy<engine::Button>(this, "UsingSkillButton" + n);
  SkillImage = &SkillButton->Add<engine::Image>("SkillImage" + n);
  SC_Panel = &SkillButton->Add<engine::Image>("SC_Panel" + n);
  SC_Panel->SetFillAmount(0);
  SC_Text = &SkillButton->Add<engine::Text>("SC_Text" + n);
  CoolTimeAni = &SkillButton->Add<engine::Animator>("CoolTimeAni" + n);
  AutoText = &SkillButton->Add<engine::Text>("AutoText" + n, "AUTO");
  AutoText->SetActive(false);
  SkillButton->AddOnClick([this] { UsingSkill(); });
  // A long press switches automatic casting.
  SkillButton->AddOnPress([this] { PressAuto(); });
  SkillButton->AddOnRelease([this] { PullAuto(); });
  // Starts as an empty cell; this comes last because RefreshSkill touches the widgets made above.
  RefreshSkill(0);
}

void ShowActiveSkillInfo::RefreshSkill(int SkillID) {
  const SkillDB::Row* row = SkillID != 0 ? SkillDB::Instance().Find_Id(Key(SkillID)) : nullptr;
  ID = SkillID;
  // A passive skill is treated like an empty cell except that ID keeps its number, so test
  // active_, not ID, to know whether a cast is possible.
  if (row != nullptr && row->SkillType != "패시브") {
    const Player& p = Player::Instance();
    active_ = true;
    SkillButton->SetInteractable(true);
    SkillImage->SetActive(true);
    SkillImage->SetSprite(row->SkillSprite);
    SkillName = row->SkilldisplayName;
    Type = row->SkillType;
    Skill_Type = IntOf(row->SkillSubType);
    SkillDamage = FloatOf(row->SkillDamage);
    MainPower = FloatOf(row->MainPower);
    Attacktime = IntOf(row->AttackCount);
    addskill = IntOf(row->AddSkill);
    Require_HP = FloatOf(row->RequiredHP);
    // Fixed at refresh time: a cost of 50 with ReduceMana -0.2 becomes 40, and a later change of
    // ReduceMana shows only after another RefreshSkill.
    Require_MP = FloatOf(row->RequiredMP) * (1 + p.ReduceMana);
    Scale = FloatOf(row->PowerScale);
    time = FloatOf(row->Cooltime);
    EffectSprite = row->EffectSprite;
    // Needs Type and MainPower from the lines above.
    CheckDamage();
    SkillCoolReset();
    AutoText->SetActive(isAuto);
    return;
  }
  active_ = false;
  SkillButton->SetInteractable(false);
  SkillImage->SetActive(false);
  SkillCoolReset();
  AutoText->SetActive(false);
}

// Caches the damage before crits and item effects, so it must run again when stats change. Atk
// 200, MainPower 1.5 and dmgUp_Physic 0.1 give 200 * 1.5 * 1.1 = 330. Other kinds leave
// TotalDamage as it was; their branches in startskill don't read it.
void ShowActiveSkillInfo::CheckDamage() {
  const Player& p = Player::Instance();
  if (Type == "물리") {
    TotalDamage = p.Atk * MainPower;
    TotalDamage *= 1 + p.dmgUp_Physic;
  } else if (Type == "마법") {
    TotalDamage = p.S_Atk * MainPower;
    TotalDamage *= 1 + p.dmgUp_Magic;
  }
}

void ShowActiveSkillInfo::CheckAutoSkill() {
  // One repeating cast timer per button: the previous fight's goes first.
  CancelInvoke(kUsingSkill);
  // Ticks that fall into a cooldown return at the isDelayed check in UsingSkill.
  if (isAuto) InvokeRepeating(std::string(kUsingSkill), 0, kAutoRepeat, [this] { UsingSkill(); });
}

void ShowActiveSkillInfo::UsingSkill() {
  if (!active_ || isDelayed) return;
  if (!gear_links::BattleState() || !SkillsAllowed()) return;
  // No live monster to aim at: no cast, no cost, no cooldown.
  if (!startskill()) return;
  const int draw = GetGame().Service<engine::Random>().Range(0, 100);
  // The second cast picks its target again, because the first may have killed the monster, and
  // pays HP and MP again. If it lands, it also sets Curtime anew.
  if (draw <= kSecondCastChance && SpecMode() == kSecondCastMode) startskill();

  // An evaded cast keeps the previous length; with none yet it waits the
  // real one, so no cast ever repeats within a frame.
  if (Curtime <= 0) Curtime = LandedCooldown();
  // Curtime is above zero here, so the division holds; a 4 second cooldown plays the animation at
  // speed 0.25.
  cool_speed_ = 1 / Curtime;
  CoolTimeAni->SetTrigger("Start");
  SC_Panel->SetFillAmount(1);
  SC_Text->SetText(core::FormatN1(Curtime));
  CancelInvoke(kCoolDown);
  Invoke(std::string(kCoolDown), Curtime, [this] {
    isDelayed = false;
    SC_Text->SetText("");
    SC_Panel->SetFillAmount(0);
    if (isAuto) UsingSkill();
  });
  // Follows 0.1 seconds after the cooldown ends. If the cooldown's own callback has already cast
  // again, isDelayed turns this call away.
  if (isAuto && SkillsAllowed())
    Invoke(std::string(kUsingSkill), Curtime + kAutoFollow, [this] { UsingSkill(); });
  // Set after startskill, since an item reset inside the cast clears isDelayed through
  // SkillCoolReset.
  isDelayed = true;
}

// With time 10 and skillcooldown 0.2 a physical skill waits 8 seconds. A magic skill adds
// AttackSpeed * 0.007: at AttackSpeed 100 the cut would be 0.9, is capped at 0.7, and leaves 3
// seconds. Other kinds get no cut, and no result drops below 0.35.
float ShowActiveSkillInfo::LandedCooldown() const {
  if (Type == "물리") return std::max(time * (1 - SpecCooldown()), kMinCooldown);
  if (Type == "마법") {
    const float cut =
        std::min(kMaxMagicReduction, SpecCooldown() + Player::Instance().AttackSpeed * kSpeedReduction);
    return std::max(time - time * cut, kMinCooldown);
  }
  return std::max(time, kMinCooldown);
}

bool ShowActiveSkillInfo::startskill() {
  NewBattleManager* battle = NewBattleManager::TryInstance();
  SkillManager* aim = SkillManager::TryInstance();
  BattleManager* shared = BattleManager::TryInstance();
  if (battle == nullptr || aim == nullptr || shared == nullptr) return false;
  const auto live = [battle](int slot) {
    return slot >= 0 && slot < NewBattleManager::kSlots &&
           battle->Monster[static_cast<std::size_t>(slot)] != nullptr &&
           !battle->Monster[static_cast<std::size_t>(slot)]->isDeath;
  };
  // A reference into SkillManager, so a new target chosen here also holds for the other buttons.
  int& Target = aim->Target;
  if (!live(Target)) Target = battle->SelectLiveMonster();
  // Checked again because the selection may find no live monster; returning here, before
  // ReduceHpMp, keeps the failed cast free of cost.
  if (!live(Target)) {
    Target = SkillManager::kNoTarget;
    return false;
  }
  Monsterslot& target = *battle->Monster[static_cast<std::size_t>(Target)];
  const SkillDB::Row* row = SkillDB::Instance().Find_Id(Key(ID));
  MonCount = row == nullptr ? 0 : TryCellInt(row->MonCount).value_or(0);

  shared->ReduceHpMp(Require_HP, Require_MP);
  if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshHPMP();

  engine::Random& random = GetGame().Service<engine::Random>();
  // The monster evades on a tie: MonDV 20 evades a roll of 20 but not 21. Curtime is left alone,
  // so UsingSkill reuses the last length.
  if (target.MonDV >= static_cast<float>(random.Range(0, 100)))
    return true;  // evaded: costs paid, nothing else

  Player& p = Player::Instance();
  BattleItemHooks& items = GetGame().Service<BattleItemHooks>();
  const auto critical = [&] {
    // Here a tie fails: CritPercent 30 needs a roll below 30, unless Crit_Must is set.
    return p.CritPercent > static_cast<float>(random.Range(0, 100)) || p.Crit_Must;
  };
  bool addOn = true;

  if (Type == "물리") {
    battle->ShowPlayerDamagedText(SkillName, "물리스킬", false);
    Curtime = std::max(time * (1 - SpecCooldown()), kMinCooldown);
    // Each physical hit rolls its own crit, and the crit factor is applied after CheckTotalDamage.
    // Magic below rolls once for the whole cast and multiplies before that call.
    for (int hit = 0; hit < Attacktime; ++hit) {
      const bool isCrit = critical();
      float damage = 0;
      if (isCrit) {
        items.CheckPercentAttackCritItemSkills(Target);
        damage = items.CheckTotalDamage(TotalDamage, Type, Target) * p.CritDmgUpPercent;
      } else {
        damage = items.CheckTotalDamage(TotalDamage, Type, Target);
      }
      target.TakeDamage(damage, "물리공격", isCrit, EffectSprite);
    }
  } else if (Type == "마법") {
    GetGame().Service<SkillCastHooks>().CheckPercentMagicItemSkill(TotalDamage, Target);
    battle->ShowPlayerDamagedText(SkillName, "마법공격", false);
    Curtime = LandedCooldown();
    // Must follow the Curtime assignment: a successful item reset replaces it with 0.1, which
    // would otherwise be overwritten.
    UsingSKillItem();
    const bool isCrit = critical();
    if (isCrit) items.CheckPercentAttackCritItemSkills(Target);
    const float base = isCrit ? TotalDamage * p.CritDmgUpPercent : TotalDamage;
    for (int pass = 0; pass < Attacktime; ++pass) {
      // MonCount works as a switch, not a limit: 2 or more strikes every filled slot, less strikes
      // the target alone.
      if (MonCount >= 2) {
        for (Monsterslot* slot : battle->Monster) {
          if (slot != nullptr)
            slot->TakeDamage(items.CheckTotalDamage(base, Type, Target), "마법공격", isCrit, EffectSprite);
        }
      } else {
        target.TakeDamage(items.CheckTotalDamage(base, Type, Target), "마법공격", isCrit, EffectSprite);
      }
    }
  } else if (Type == "지능회복") {
    // Int 50 with Scale 1.5 heals 75; a Scale of zero or less heals nothing.
    HPup = Scale > 0 ? p.Int * Scale : 0;
    battle->IncreaseHpMp(HPup, 0);
    battle->ShowPlayerDamagedText(core::FormatN0(HPup), "체력업", false);
    battle->ShowPlayerDamagedText(SkillName, "체력업", false);
    items.CheckPercentAttackCritItemSkills(Target);
    Curtime = std::max(time, kMinCooldown);
    addOn = false;
  } else if (Type == "정신쉴드") {
    if (BuffManager* buffs = BuffManager::TryInstance()) {
      // This kind reads its columns differently: PowerScale is the buff's count and MainPower its
      // timer.
      buffs->Buff_Count[0] = row == nullptr ? 0 : FloatOf(row->PowerScale);
      buffs->Buff_Timer[0] = static_cast<float>(row == nullptr ? 0 : IntOf(row->MainPower));
    }
    Curtime = std::max(time, kMinCooldown);
    addOn = false;
  } else if (Type == "마저감소") {
    // For this kind the attack count serves as the debuff's time and MainPower as its percent.
    GetGame().Service<SkillCastHooks>().Debuff_MagicDecrease(target, static_cast<float>(Attacktime),
                                                             MainPower);
    Curtime = std::max(time, kMinCooldown);
    addOn = false;
  }
  // Heals, shields and debuffs clear addOn, and an evaded cast has returned earlier, so neither
  // triggers the follow-up skill.
  if (addOn && addskill != 0) items.SkillAttacks(addskill, false, Target);
  return true;
}

void ShowActiveSkillInfo::UsingSKillItem() {
  const PlayerVisualManager* visual = PlayerVisualManager::TryInstance();
  if (visual == nullptr) return;
  engine::Random& random = GetGame().Service<engine::Random>();
  for (const int id : visual->UsingMagicSkillID) {
    const MonItemSkillDB::Row* row = MonItemSkillDB::Instance().Find_Id(Key(id));
    if (row == nullptr) continue;
    SkillPercent = IntOf(row->Hit);
    // Each listed item rolls for itself, so several can succeed in one cast; repeated resets end
    // with the same 0.1.
    if (row->SkillSubType == "시간초기화" && SkillPercent >= random.Range(0, 100)) {
      SkillCool_Item();
      if (NewBattleManager* battle = NewBattleManager::TryInstance()) {
        battle->ShowPlayerDamagedText("초기화:" + SkillName, "마법스킬", true);
      }
    }
  }
}

void ShowActiveSkillInfo::SkillCoolReset() {
  Curtime = 0;
  SC_Text->SetText("");
  SC_Panel->SetFillAmount(0);
  isDelayed = false;
  // The end of the cut-short cooldown must not end a later one early.
  CancelInvoke(kCoolDown);
}

void ShowActiveSkillInfo::SkillCool_Item() {
  SkillCoolReset();
  // Set after the reset, which zeroes Curtime. UsingSkill then takes 0.1 as the new cooldown,
  // deliberately under the 0.35 floor.
  Curtime = kItemResetCooldown;
}

void ShowActiveSkillInfo::SetAuto(bool on) {
  isAuto = on;
  AutoText->SetActive(on && active_);
  // Off means off now: no pending or repeating cast of this button goes on.
  if (!on) CancelInvoke(kUsingSkill);
}

// Works only while skills are not allowed, and the argument is inverted: true switches automatic
// casting off, false switches it on.
void ShowActiveSkillInfo::AutoStart(bool isAutos) {
  if (SkillsAllowed()) return;
  SetAuto(!isAutos);
  EndHold();
}

void ShowActiveSkillInfo::PressAuto() {
  // Keeps a repeated press from starting a second hold timer.
  if (ispress) return;
  ispress = true;
  if (ID == 0) {
    EndHold();
    return;
  }
  InvokeRepeating(std::string(kHold), kHoldTick, kHoldTick, [this] { HoldTick(); });
}

void ShowActiveSkillInfo::HoldTick() {
  Autogauge += static_cast<float>(kHoldTick);
  // The comparison is strict: ticks bring the gauge to 0.5, 1.0, 1.5 and 2.0, so the flip comes on
  // the fourth, after two seconds.
  if (Autogauge > kHoldFlip) {
    SetAuto(!isAuto);
    EndHold();
  }
}

void ShowActiveSkillInfo::PullAuto() {
  EndHold();
}

// Shared end of every hold, flipped or released early; zeroing the gauge stops short presses from
// adding up.
void ShowActiveSkillInfo::EndHold() {
  ispress = false;
  Autogauge = 0;
  CancelInvoke(kHold);
}

}  // namespace game
