/*
 * Drives a fight from one spawn to the next. A SpawnMonster method fills the slots, sets Type and
 * MonHowmany and arms BattleStart, which lets the monsters strike first and then starts the
 * player's repeating attack. Landed blows on both sides lead to CheckDeath, which settles a win or
 * a loss and calls BattleDone; after a cool-down CanTouchBattle either frees the player to start
 * another fight or chains the next field wave. CantBattle blocks new spawns from an accepted wave
 * until that release, while BattleState is true only between BattleStart and the fight's end.
 */
#include "combat/new_battle_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "combat/hit_flash.h"
#include "combat/battle_feedback_hooks.h"
#include "combat/battle_item_hooks.h"
#include "combat/battle_manager.h"
#include "combat/buff_manager.h"
#include "combat/fight_links.h"
#include "combat/hud_links.h"
#include "combat/kill_reward_hooks.h"
#include "combat/locate_manager.h"
#include "combat/monsterslot.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_spawn_db.h"
#include "modes/dungeon/dungeon_auto_check.h"
#include "modes/dungeon/dungeon_manager.h"
#include "modes/infinity_field.h"
#include "modes/tower/infinity_tower_system.h"
#include "platform/engine/button.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

engine::Random& Rng() {
  return engine::Game::Current().Service<engine::Random>();
}

bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> words) {
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return type == w; });
}

}  // namespace

NewBattleManager::NewBattleManager(BattleStateHolder& flags)
    : CantBattle(flags.CantBattle),
      BattleState(flags.BattleState),
      MonLevel(flags.MonLevel),
      RaidStartTime(flags.RaidStartTime),
      RaidEndTime(flags.RaidEndTime) {}

void NewBattleManager::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "NewBattleManager");
  AutoToggle = &root.Add<engine::Toggle>("AutoToggle");
  AutoToggle->AddOnValueChanged([this](bool) { SpawnMonster_Field_Auto(); });
  AutoToggle_Infi = &root.Add<engine::Toggle>("AutoToggle_Infi");
  AutoToggle_Infi->AddOnValueChanged([this](bool) { SpawnMonster_Field_infi_Auto(); });
  MonLevelText = &root.Add<engine::Text>("MonLevelText", std::to_string(MonLevel));
  root.Add<engine::Button>("Bt_UpMonsterLevel", "+").AddOnClick([this] { Bt_UpMonsterLevel(); });
  root.Add<engine::Button>("Bt_DownMonsterLevel", "-").AddOnClick([this] { Bt_DownMonsterLevel(); });
  root.Add<engine::Button>("ShowMonLevelInfo", "?").AddOnClick([this] { ShowMonLevelInfo(); });
  ItemDropPanel = &root.Add<engine::Panel>("ItemDropPanel");
  ItemEarnPanel.Build(*ItemDropPanel, "ItemEarnPanel", kToastPanels);
  Player_DamageEffect = &root.Add<engine::Image>("Player_DamageEffect");
  Player_DamageEffect->SetActive(false);
  Player_DamageEffect_Ani = &root.Add<engine::Animator>("Player_DamageEffect_Ani");
}

// ---- Spawns ------------------------------------------------------------------------

int NewBattleManager::RandomMapMonster() {
  // The upper bound is excluded, so five entries draw 0 to 4. The list must not be empty, which
  // the callers check first; an ID listed twice is drawn twice as often.
  const int at = Rng().Range(0, static_cast<int>(NowMapMonster.size()));
  return NowMapMonster[static_cast<std::size_t>(at)];
}

// Only starts the clock; the caller has to set CantBattle, or a second spawn could rebuild the
// slots during the delay.
void NewBattleManager::ArmFight(double delay) {
  engine::CurrentService<BattleItemHooks>().CheckItemEffectOnce();
  hud_links::SetHPMP();
  Invoke(std::string(kBattleStart), delay, [this] { BattleStart(); });
}

namespace {
// Slots past the fight's count are hidden: only the used ones show.
void HideUnused(const std::array<Monsterslot*, NewBattleManager::kSlots>& slots, int used) {
  for (int i = used; i < NewBattleManager::kSlots; ++i) {
    if (Monsterslot* slot = slots[static_cast<std::size_t>(i)]) slot->RemoveMonster();
  }
}

bool AnyUsedSlotAlive(const std::array<Monsterslot*, NewBattleManager::kSlots>& slots, int used) {
  for (int i = 0; i < used && i < NewBattleManager::kSlots; ++i) {
    const Monsterslot* slot = slots[static_cast<std::size_t>(i)];
    if (slot != nullptr && !slot->isDeath) return true;
  }
  return false;
}
}  // namespace

// True means refused. It reads isDeath, which a builder clears on success, so call it after
// MonHowmany is set and the builders have run.
bool NewBattleManager::RefuseEmptyWave() {
  // A slot whose monster row is missing stays empty and dead; a wave of only
  // such slots is no fight, and nothing would ever end it.
  if (AnyUsedSlotAlive(Monster, MonHowmany)) return false;
  HideUnused(Monster, 0);
  UIManager::Toast(kNoMonsterToast, false);
  return true;
}

bool NewBattleManager::StartWave(double delay) {
  if (RefuseEmptyWave()) return false;
  CantBattle = true;
  ArmFight(delay);
  return true;
}

bool NewBattleManager::RefuseWhileTravelling() {
  // The map changes under the wave at the end of the transition.
  const LocateManager* locate = LocateManager::TryInstance();
  if (locate == nullptr || !locate->Travelling()) return false;
  UIManager::Toast(LocateManager::kCantMove, false);
  return true;
}

bool NewBattleManager::SpawnMonster_Field() {
  // The travel check stands last because it shows a toast, which would mislead when the spawn is
  // refused for another reason.
  if (CantBattle || NowMapMonster.empty() || RefuseWhileTravelling()) return false;
  MonHowmany = std::clamp(MonLevel, 1, kSlots);
  Type = "사냥";
  for (int i = 0; i < MonHowmany; ++i)
    Monster[static_cast<std::size_t>(i)]->InitMon_FieldMon(RandomMapMonster(), "사냥");
  HideUnused(Monster, MonHowmany);
  return StartWave(kStartDelay);
}

bool NewBattleManager::SpawnMonster_Infi_Field() {
  if (CantBattle || NowMapMonster.empty() || RefuseWhileTravelling()) return false;
  MonHowmany = kSlots;
  Type = "사냥";
  for (int i = 0; i < MonHowmany; ++i) {
    Monster[static_cast<std::size_t>(i)]->InitMon_InifinityFieldMon(RandomMapMonster(), "사냥");
  }
  return StartWave(kStartDelay);
}

bool NewBattleManager::SpawnMonster_DojunMon(int monid) {
  if (CantBattle) return false;
  MonHowmany = 1;
  Type = "도전의탑";
  Monster[0]->InitMon_DojunTower(monid, "도전의탑");
  HideUnused(Monster, MonHowmany);
  return StartWave(kStartDelay);
}

bool NewBattleManager::SpawnMonster_GuildRaidMon(int monid, const std::string& hp) {
  if (CantBattle) return false;
  // The boss's HP comes from the guild's shared record: anything but a finite
  // number of at least 0 would book negative or endless damage.
  const std::optional<float> saved = TryCellFloat(hp);
  // This is stricter than InitMon_GuildRaid, which would start the boss at full HP for unreadable
  // text; here such text starts no fight. isfinite also catches NaN, which a test for less than 0
  // would let through.
  if (!saved || !std::isfinite(*saved) || *saved < 0) {
    std::fprintf(stderr, "combat: guild raid boss HP \"%s\" refused\n", hp.c_str());
    UIManager::Toast(kNoMonsterToast, false);
    return false;
  }
  MonHowmany = 1;
  Type = "길드 레이드";
  Monster[0]->InitMon_GuildRaid(monid, "길드 레이드", hp);
  HideUnused(Monster, MonHowmany);
  return StartWave(kStartDelay);
}

void NewBattleManager::DungeonStartButton() {
  if (BattleManager::Instance().dungeonclearCount < 3) {
    SpawnMonster_Dungeon();
  } else {
    if (DungeonAutoCheck* check = DungeonAutoCheck::TryInstance()) check->ShwoAutoCheckPanel(true);
  }
}

namespace {
// The dungeon wave's monsters (at most three); false when the round has none.
bool BuildDungeonWave(NewBattleManager& m) {
  DungeonManager* dungeon = DungeonManager::TryInstance();
  if (dungeon == nullptr || !dungeon->SpawnInvokeDungeonMob()) return false;
  const std::vector<int>& mobs = dungeon->NowSpawnDungeonMob;
  m.MonHowmany = std::min(static_cast<int>(mobs.size()), NewBattleManager::kSlots);
  if (m.MonHowmany == 0) return false;
  m.Type = "던전";
  for (int i = 0; i < m.MonHowmany; ++i) {
    m.Monster[static_cast<std::size_t>(i)]->InitMon_FieldMon(mobs[static_cast<std::size_t>(i)], "던전");
  }
  HideUnused(m.Monster, m.MonHowmany);
  return true;
}
}  // namespace

bool NewBattleManager::SpawnMonster_Dungeon() {
  if (CantBattle) return false;
  // The wave first: the entry is paid and the run counted only for a wave that starts.
  if (!BuildDungeonWave(*this) || RefuseEmptyWave()) return false;
  BattleManager& bm = BattleManager::Instance();
  // The builders have already shown the monsters, so a refused ticket hides them again. CantBattle
  // is not set yet and needs no undoing.
  if (!bm.CheckTicket(true)) {
    HideUnused(Monster, 0);
    return false;
  }
  bm.dungeonclearCount += 1;
  // With isAuto on, CanTouchBattle returns early for a dungeon and keeps CantBattle set, so no
  // other fight can slip in between two rounds.
  SetAuto(true);
  CantBattle = true;
  ArmFight(kStartDelay);
  return true;
}

// CantBattle is not tested, because it is still held from the round just won. The ticket and the
// run count belong to the first round and are left alone.
bool NewBattleManager::SpawnMonster_Dungeon_NextRound() {
  if (!BuildDungeonWave(*this) || RefuseEmptyWave()) return false;
  SetAuto(true);
  CantBattle = true;
  ArmFight(kNextRoundDelay);
  return true;
}

bool NewBattleManager::SpawnMonster_Raid(int MONID, int head, int body, int wing) {
  if (CantBattle) return false;
  MonHowmany = 1;
  Type = "레이드";
  // Mind the order: this method takes head, body, wing, while InitMon_Raid takes body, head, wing.
  Monster[0]->InitMon_Raid(MONID, "레이드", body, head, wing);
  HideUnused(Monster, MonHowmany);
  // A missing part leaves the slot empty: refused before the day's count is spent.
  if (RefuseEmptyWave()) return false;
  engine::CurrentService<FightLinks>().ConSumeCount(0);
  RaidStartTime = Player::Instance().GetServerTime();
  CantBattle = true;
  ArmFight(kRaidDelay);
  return true;
}

bool NewBattleManager::SpawnMonster_God(int MONID) {
  if (CantBattle) return false;
  MonHowmany = 1;
  Type = "신의길";
  Monster[0]->InitMon_GodRaid(MONID, "신의길");
  HideUnused(Monster, MonHowmany);
  if (RefuseEmptyWave()) return false;
  engine::CurrentService<FightLinks>().ConSumeCount(6);
  RaidStartTime = Player::Instance().GetServerTime();
  CantBattle = true;
  ArmFight(kGodDelay);
  return true;
}

bool NewBattleManager::SpawnMonster_SpawnBoss(int MonID) {
  if (CantBattle) return false;
  MonHowmany = 1;
  // The manager and the slot get different types: the slot is built as a field monster, while the
  // manager's type makes CanTouchBattle release the player instead of chaining a wave.
  Type = "소환";
  Monster[0]->InitMon_FieldMon(MonID, "사냥");
  HideUnused(Monster, MonHowmany);
  return StartWave(kStartDelay);
}

// CanTouchBattle leads here with CantBattle still set, so that flag is no reason to refuse, and
// the exits for an empty map or an empty wave have to clear it.
void NewBattleManager::SpawnMonsterAuto() {
  if (IsOneOf(Type, {"길드 레이드", "신의길", "레이드"})) return;
  // A map without monsters ends the automatic chain instead of leaving the
  // fight flag set for good.
  if (NowMapMonster.empty()) {
    CantBattle = false;
    return;
  }
  MonHowmany = std::clamp(MonLevel, 1, kSlots);
  for (int i = 0; i < MonHowmany; ++i)
    Monster[static_cast<std::size_t>(i)]->InitMon_FieldMon(RandomMapMonster(), "사냥");
  HideUnused(Monster, MonHowmany);
  RespawnWave();
}

void NewBattleManager::SpawnMonsterAutoInfi() {
  if (NowMapMonster.empty()) {
    CantBattle = false;
    return;
  }
  MonHowmany = kSlots;
  for (int i = 0; i < MonHowmany; ++i) {
    Monster[static_cast<std::size_t>(i)]->InitMon_InifinityFieldMon(RandomMapMonster(), "사냥");
  }
  RespawnWave();
}

void NewBattleManager::RespawnWave() {
  // Unlike StartWave, a refusal here has to release CantBattle, which is held over from the last
  // fight; otherwise no new spawn would be accepted.
  if (RefuseEmptyWave()) {
    CantBattle = false;
    return;
  }
  engine::CurrentService<BattleItemHooks>().CheckItemEffectOnce();
  hud_links::SetHPMP();
  CantBattle = true;
  Invoke(std::string(kBattleStart), kStartDelay, [this] { BattleStart(); });
}

// ---- Fight cycle ------------------------------------------------------------------------

void NewBattleManager::BattleStart() {
  // Nothing left alive to fight: the fight ends before it begins.
  if (!AnyUsedSlotAlive(Monster, MonHowmany)) {
    CantBattle = false;
    return;
  }
  neverdietimer = false;
  isPlayerDie = false;
  neverdie = false;
  BattleState = true;
  SetPlayerEffect();
  if (BuffManager* buffs = BuffManager::TryInstance()) buffs->RemoveAllBuff();
  // Attack arms the next blow itself, so any timer still pending is dropped first to keep one
  // chain per monster.
  for (int i = 0; i < MonHowmany; ++i) Monster[static_cast<std::size_t>(i)]->InvokeStopAttack();
  // If one monster's blow ends the fight, the calls after it return at once because BattleState is
  // false.
  for (int i = 0; i < MonHowmany; ++i) Monster[static_cast<std::size_t>(i)]->Attack();
  // The monsters' first blows may already have ended the fight.
  if (!BattleState) return;
  engine::CurrentService<FightLinks>().SetSkillTarget(SelectLiveMonster());
  engine::CurrentService<BattleFeedbackHooks>().StartDps();
  // A Battle_Term of 0.5 attacks once a second; the floor of 0.05 keeps the period at 0.1 seconds
  // or more.
  const double period = 2.0 * std::max(Player::Instance().Battle_Term, 0.05F);
  // One attack chain per fight, whatever the last one left pending.
  CancelInvoke(kPlayerAttack);
  InvokeRepeating(std::string(kPlayerAttack), period, period, [this] { PlayerAttack(); });
  // The repeat waits a full period before its first call, so the opening attack is made here.
  PlayerAttack();
  if (!BattleState) return;
  if (BattleManager* bm = BattleManager::TryInstance()) bm->UsingSkillStart();
}

void NewBattleManager::PlayerAttack() {
  if (isPlayerDie || !BattleState) {
    CancelInvoke(kPlayerAttack);
    return;
  }
  const int mode = engine::CurrentService<FightLinks>().SpecMode();
  const int low = mode == 1 ? MonHowmany : 1;
  BattleItemHooks& items = engine::CurrentService<BattleItemHooks>();
  const Player& p = Player::Instance();
  for (int k = 0;; ++k) {
    // The number of blows is drawn again at each step. With three monsters outside mode 1 the draw
    // is 1 or 2, so the first blow always passes, the second passes half the time and a third
    // never comes.
    const int strikes = Rng().Range(low, MonHowmany);
    if (!(k < strikes && k < kSlots && BattleState && !isPlayerDie)) break;
    int target = k;
    TargetNum = target;
    // Blow k aims at slot k; a dead one is swapped for a random live one, so the blow is not
    // wasted. A result below 0 means there is no target left.
    if (Monster[static_cast<std::size_t>(target)]->isDeath) {
      target = SelectLiveMonster();
      if (target < 0) break;
    }
    // Mode 5 attacks with S_Atk and the magic bonus instead of the physical pair: 1000 with a
    // bonus of 0.2 gives 1200. A crit multiplies that again, so a CritDmgUpPercent of 0.5 passes
    // 1800 to CheckTotalDamage.
    TotalDmg = mode == 5 ? p.S_Atk * (1 + p.dmgUp_Magic) : p.Atk * (1 + p.dmgUp_Physic);
    Monsterslot& slot = *Monster[static_cast<std::size_t>(target)];
    if (isCritical()) {
      const float damage = items.CheckTotalDamage(TotalDmg * (1 + p.CritDmgUpPercent), "물리", target);
      slot.TakeDamage(damage, "물리공격", true, WeaponEffect);
      items.CheckPercentAttackCritItemSkills(target);
    } else {
      const float damage = items.CheckTotalDamage(TotalDmg, "물리", target);
      slot.TakeDamage(damage, "공격", true, WeaponEffect);
    }
    items.CheckPercentAttackItemSkills(target);
  }
}

int NewBattleManager::SelectLiveMonster() {
  if (!BattleState || isPlayerDie) return -1;
  bool anyAlive = false;
  for (int i = 0; i < MonHowmany && i < kSlots; ++i)
    anyAlive = anyAlive || !Monster[static_cast<std::size_t>(i)]->isDeath;
  // Without this test the loop below would spin forever on a dead wave. Redrawing until a live
  // slot comes up gives each live monster the same chance, and TargetNum keeps the choice.
  if (!anyAlive) return -1;
  while (true) {
    TargetNum = Rng().Range(0, std::min(MonHowmany, kSlots));
    if (!Monster[static_cast<std::size_t>(TargetNum)]->isDeath) return TargetNum;
  }
}

bool NewBattleManager::isCritical() {
  const Player& p = Player::Instance();
  CritRandom = static_cast<float>(Rng().Range(0, 100));
  // The roll runs from 0 to 99 and equality counts, so a CritPercent of 20 crits on 21 of 100
  // rolls.
  return CritRandom <= p.CritPercent || p.Crit_Must;
}

void NewBattleManager::TakeDamage(float Damage, const std::string& AttackType, bool isCrit,
                                  const std::string& EffectID) {
  // A blow that lands after the fight ended would hit the restored HP.
  if (!BattleState) return;
  float damage = engine::CurrentService<BattleItemHooks>().MonTotalAttack(Damage);
  if (damage <= 0) damage = 1;
  Player& p = Player::Instance();
  p.CurHp -= damage;
  hud_links::RefreshHPMP();
  ShowPlayerDamagedText(core::FormatN0(damage), AttackType, isCrit);
  DamageEffect_Player(EffectID);
  engine::CurrentService<BattleItemHooks>().CheckHitItem(TargetNum);
  CheckDeath();
}

void NewBattleManager::CheckDeath() {
  if (!BattleState) return;
  MonDeathCount = 0;
  for (int i = 0; i < MonHowmany && i < kSlots; ++i) {
    if (Monster[static_cast<std::size_t>(i)]->isDeath) ++MonDeathCount;
  }
  Player& p = Player::Instance();
  // A win is tested first, so a last monster falling together with the player counts as a win.
  // BattleDone then drops BattleState and further calls return at the top, so the mode's follow-up
  // runs once.
  if (MonDeathCount >= MonHowmany) {
    if (Type == "던전") {
      if (DungeonManager* dungeon = DungeonManager::TryInstance()) dungeon->UpRound_Invoke();
    }
    // Goes by the player's map, since SpawnMonster_Infi_Field uses the same Type as an ordinary
    // hunt.
    if (p.NowLocate == kInfinityMap) {
      if (InfinityField* field = InfinityField::TryInstance()) field->InfiReward();
    }
    if (Type == "도전의탑") {
      if (InfinityTowerSystem* tower = InfinityTowerSystem::TryInstance()) tower->UpLevel();
    }
    BattleDone();
    if (BattleManager* bm = BattleManager::TryInstance()) bm->isSkillon = false;
    return;
  }
  if (p.CurHp > 0) return;
  p.CurHp = 0;
  // Mode 2 delays a defeat once per fight. The first fatal check starts LastStand, and until it
  // ends HP is held at 0 without losing. Then neverdie is true and the next fatal check falls
  // through to the defeat below; the end of the wait alone does not end the fight.
  if (engine::CurrentService<FightLinks>().SpecMode() == 2 && !neverdie) {
    if (neverdietimer) return;
    neverdietimer = true;
    ShowPlayerDamagedText("무적 발동", "체력업", false);
    StartSequence(LastStand());
    return;
  }
  if (Type == "던전") {
    if (DungeonManager* dungeon = DungeonManager::TryInstance()) dungeon->DeathRound();
  }
  // A lost floor stops its clock: no time-out reaches a later fight.
  if (Type == "도전의탑") {
    if (InfinityTowerSystem* tower = InfinityTowerSystem::TryInstance()) tower->StopTimer();
  }
  if (Type == "길드 레이드") engine::CurrentService<KillRewardHooks>().GuildRaidLost();
  BattleDone();
  isPlayerDie = true;
  if (BattleManager* bm = BattleManager::TryInstance()) bm->isSkillon = false;
  UIManager::Toast(kDeathToast, false);
}

engine::Sequence NewBattleManager::LastStand() {
  co_await engine::Wait(kLastStand);
  neverdie = true;
}

// Serves wins and losses alike: HP is refilled, and DeathMonster_Removed ends the slots without
// paying for monsters still standing. CantBattle stays set until the cool-down has passed.
void NewBattleManager::BattleDone() {
  BattleState = false;
  Player& p = Player::Instance();
  p.CurHp = p.MaxHealth;
  hud_links::RefreshHPMP();
  for (Monsterslot* slot : Monster) {
    if (slot != nullptr) slot->DeathMonster_Removed();
  }
  Invoke(std::string(kCanTouchBattle), kCoolDown, [this] { CanTouchBattle(); });
}

// Differs from BattleDone in its timer: CanTouchDungeon frees CantBattle without conditions,
// whereas CanTouchBattle would keep it set for an automatic dungeon.
void NewBattleManager::DungeonDone() {
  BattleState = false;
  Player& p = Player::Instance();
  p.CurHp = p.MaxHealth;
  hud_links::RefreshHPMP();
  for (Monsterslot* slot : Monster) {
    if (slot != nullptr) slot->DeathMonster_Removed();
  }
  if (BattleManager* bm = BattleManager::TryInstance()) bm->isSkillon = false;
  Invoke(std::string(kCanTouchDungeon), kCoolDown, [this] { CanTouchDungeon(); });
}

void NewBattleManager::CanTouchBattle() {
  if (!isAuto || IsOneOf(Type, {"레이드", "소환", "길드 레이드", "신의길"})) {
    CantBattle = false;
    return;
  }
  // CantBattle stays set here: the run goes on through SpawnMonster_Dungeon_NextRound or ends
  // through DungeonDone.
  if (Type == "던전") return;
  const double delay = Player::Instance().isPremium ? 1.0 : 3.0;
  if (Player::Instance().NowLocate == kInfinityMap) {
    Invoke(std::string(kSpawnAutoInfi), delay, [this] { SpawnMonsterAutoInfi(); });
  } else {
    Invoke(std::string(kSpawnAuto), delay, [this] { SpawnMonsterAuto(); });
  }
}

void NewBattleManager::CanTouchDungeon() {
  CantBattle = false;
}

void NewBattleManager::ShowPlayerDamagedText(const std::string& Damage, const std::string& Type_,
                                             bool isCrit) {
  if (Damage == "0" || Type_ == "아이템" || engine::CurrentService<FightLinks>().Optical_Bool(1)) return;
  engine::CurrentService<BattleFeedbackHooks>().ShowPlayerText(Damage, Type_, isCrit);
}

void NewBattleManager::DamageEffect_Player(const std::string& EffectID) {
  if (engine::CurrentService<FightLinks>().Optical_Bool(0)) return;
  std::string sprite = EffectID;
  // The two plain hit pictures are the skill effects 1 and 2.
  if (sprite == "0") sprite = Rng().Range(1, 3) == 1 ? "Skills/1" : "Skills/2";
  FlashHit(*this, *Player_DamageEffect, "HidePlayerDamageEffect", sprite);
  Player_DamageEffect_Ani->SetTrigger("IsDamaged");
}

void NewBattleManager::SetPlayerEffect() {
  const PlayerGears* gears = PlayerGears::TryInstance();
  // Gear ID 0 stands for no weapon. Then, or when the item table lacks the ID, the picture is
  // entry 1 or 2 of weaponrandom; entry 0 is never drawn.
  const int weapon = gears != nullptr ? gears->GetGearID(PlayerGears::kMainWeapon) : 0;
  const ITEMDB::Row* row = weapon != 0 ? ITEMDB::Instance().Find_Id(Key(weapon)) : nullptr;
  if (row != nullptr) {
    WeaponEffect = row->AttackEffect;
  } else {
    WeaponEffect = weaponrandom[static_cast<std::size_t>(Rng().Range(1, 3))];
  }
}

void NewBattleManager::PlayerDebuffCheck() {
  BattleManager* bm = BattleManager::TryInstance();
  engine::Panel* panel =
      bm != nullptr && !bm->Player_Debuffpanels.empty() ? bm->Player_Debuffpanels[0] : nullptr;
  if (Player_Debuff_Count[0] > 0) {
    // The count drops before the hit, so 3 means three hits in all. The icon stays on through the
    // call that spends the last one and goes off at the next.
    Player_Debuff_Count[0] -= 1;
    TakeDamage(Player_Debuff_Dmg[0], "공격", false, "Skills/3011");
    if (panel != nullptr) panel->SetActive(true);
  } else if (panel != nullptr) {
    panel->SetActive(false);
  }
}

// ---- HP and MP ------------------------------------------------------------------------------

void NewBattleManager::ReduceHpMp(float Hp, float Mp) {
  Player& p = Player::Instance();
  p.CurHp -= Hp;
  p.CurMp -= Mp;
  hud_links::RefreshHPMP();
}

void NewBattleManager::IncreaseHpMp(float Hp, float Mp) {
  Player& p = Player::Instance();
  // The cap is the larger of the current value and the maximum: 900 of 1000 plus 200 stops at
  // 1000, while 1200 of 1000 stays at 1200 instead of being cut back.
  p.CurHp = std::min(p.CurHp + Hp, std::max(p.CurHp, p.MaxHealth));
  p.CurMp = std::min(p.CurMp + Mp, std::max(p.CurMp, p.MaxMana));
}

void NewBattleManager::IncreaseHpMpPotion(float Hp, float Mp) {
  IncreaseHpMp(Hp, Mp);
}

// ---- Automatic hunting and field difficulty ----------------------------------------------------

void NewBattleManager::SpawnMonster_Field_Auto() {
  SetAuto(AutoToggle->IsOn());
}

void NewBattleManager::SpawnMonster_Field_infi_Auto() {
  SetAuto(AutoToggle_Infi->IsOn());
}

void NewBattleManager::False_Auto() {
  SetAuto(false);
}

// Setting a switch with notification would call its handler, which calls SetAuto again. The null
// tests allow a call before Awake has made the switches.
void NewBattleManager::SetAuto(bool on) {
  isAuto = on;
  // Both switches show the one flag, so no fight repeats behind a switch that shows off.
  if (AutoToggle != nullptr) AutoToggle->SetIsOnWithoutNotify(on);
  if (AutoToggle_Infi != nullptr) AutoToggle_Infi->SetIsOnWithoutNotify(on);
}

void NewBattleManager::Bt_UpMonsterLevel() {
  if (MonLevel < 3) MonLevel += 1;
  RefreshMonlevel();
}

void NewBattleManager::Bt_DownMonsterLevel() {
  if (MonLevel > 1) MonLevel -= 1;
  RefreshMonlevel();
}

void NewBattleManager::RefreshMonlevel() const {
  MonLevelText->SetText(std::to_string(MonLevel));
}

void NewBattleManager::InitMonlevel() {
  MonLevel = 1;
  RefreshMonlevel();
}

void NewBattleManager::ShowMonLevelInfo() {
  UIManager::Toast(kMonLevelInfo, true);
}

void NewBattleManager::GetMonster() {
  // The list belongs to the map at the time of the call, so it has to be rebuilt whenever
  // NowLocate changes, or the field spawns would draw the old map's monsters.
  NowMapMonster.clear();
  const MonSpawnDB& spawns = MonSpawnDB::Instance();
  const std::string map = Key(Player::Instance().NowLocate);
  try {
    for (const MonSpawnDB::Row* row :
         FindRowGroup(spawns, &MonSpawnDB::Row::SpawnMapID, &MonSpawnDB::Row::num, map)) {
      // A row whose MonID is no number is left out, and the rest of the group still counts.
      if (auto id = TryCellInt(row->MonID)) NowMapMonster.push_back(*id);
    }
  } catch (const std::exception&) {
    // A broken group leaves the map without monsters rather than half a list.
    NowMapMonster.clear();
  }
}

}  // namespace game
