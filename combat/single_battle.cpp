/*
 * Runs a one-monster fight as two chains of timers: the player's turn and the monster's turn each
 * do their work and then arm themselves again. A dungeon start looks up the monster, sets the
 * fight flags, builds the target and arms the first turns. A kill pays rewards and starts a
 * sequence that hides the monster and may start the next dungeon fight, while a defeat is sorted
 * by raid, dungeon or plain fight. The state is shared: BattleGathering holds the monster's values
 * and both sides' debuffs, BattleManager the flags, Player the player's HP. Awake has to run
 * first, because the handlers use its widgets unchecked.
 */
#include "combat/single_battle.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "combat/hit_flash.h"
#include "combat/battle_manager.h"
#include "modes/dungeon/dungeon_auto_check.h"
#include "modes/raid/raid_manager.h"
#include "combat/floating_text.h"
#include "combat/gathering.h"
#include "combat/kill_reward_hooks.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "combat/table_reads.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/dungeon_db.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "player/quick_slot.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

using combat_cells::Float;
using combat_cells::Int;

// Indexes into the debuff counter, damage and icon arrays of both sides. MonsterSkills also uses
// them to pick the name from Debuffs, so a change of order here has to be made there as well; 감전,
// for example, is kSlow at 4.
constexpr std::size_t kPoison = 0, kBloody = 1, kInfect = 2, kStone = 3, kSlow = 4, kIce = 5, kFired = 6,
                      kFrost = 7, kStun = 8;

BattleManager& Shared() {
  return BattleManager::Instance();
}
engine::Random& Rng() {
  return engine::Game::Current().Service<engine::Random>();
}

void RefreshHPMP() {
  if (GameManagers* hub = GameManagers::TryInstance()) hub->RefreshHPMP();
}

// The member pointer picks which weapon list to read, and the first id in it selects the row. Null
// covers no visual manager, an empty list and an id without a row alike, and CheckTotalDamage
// takes it as "this weapon effect is off".
const MonItemSkillDB::Row* WeaponRow(std::vector<int> PlayerVisualManager::*list) {
  const PlayerVisualManager* visual = PlayerVisualManager::TryInstance();
  if (visual == nullptr || (visual->*list).empty()) return nullptr;
  return MonItemSkillDB::Instance().Find_Id(Key((visual->*list).front()));
}

float SkillF(const MonItemSkillDB::Row& row, TextCell MonItemSkillDB::Row::*field) {
  return combat_cells::Float(row, field);
}

constexpr engine::Color kWhite = engine::Color::White();
// The type strings given to ShowMonText are the keys of this table, so a new type needs an entry
// here. The pool receives a bare pointer and a size; the array has static storage, so that pointer
// stays valid.
constexpr std::array<FloatingTextColor, 9> kOverMonster = {{
    {"치명타공격", text_colors::kMagenta},
    {"아이템스킬공격", text_colors::kYellow},
    {"감전", engine::Color::Cyan()},
    {"동결", text_colors::kBlue},
    {"체력업", text_colors::kGreen},
    {"공격", kWhite},
    {"석화", text_colors::kGrey},
    {"회피", text_colors::kGrey},
    {"마나업", engine::Color::Cyan()},
}};
// Same keys over the player, with different colours for some: 공격 is red here and white over the
// monster.
constexpr std::array<FloatingTextColor, 9> kOverPlayer = {{
    {"감전", engine::Color::Cyan()},
    {"체력업", text_colors::kGreen},
    {"공격", engine::Color::Red()},
    {"물리스킬", text_colors::kMagenta},
    {"석화", text_colors::kGrey},
    {"회피", text_colors::kGrey},
    {"마나업", engine::Color::Cyan()},
    {"아이템", text_colors::kYellow},
    {"마법스킬", text_colors::kBlue},
}};

}  // namespace

void SingleBattle::Awake() {
  engine::Game& game = GetGame();
  engine::Panel& root = game.Ui().AddRootOwnedBy<engine::Panel>(this, "SingleBattle");
  DungeonButtonText = &root.Add<engine::Text>("DungeonButtonText", "자동 던전");
  // The caption of a button this screen does not show: kept, not drawn over the player.
  DungeonButtonText->SetActive(false);
  BattleLog = &root.Add<engine::Text>("BattleLog");
  Player_DamageEffect = &root.Add<engine::Image>("Single_PlayerDamageEffect");
  Player_DamageEffect->SetActive(false);
  Player_DamageEffect_Ani = &root.Add<engine::Animator>("Single_PlayerDamageEffectAni");
  RaidAni = &root.Add<engine::Animator>("Single_RaidAni");
  DamageTexts_Mon_obj = &game.Create<DamageTextPool>("SingleTexts_Mon", "SingleTexts_Mon", kTextPool,
                                                     kOverMonster.data(), kOverMonster.size());
  DamageTexts_obj = &game.Create<DamageTextPool>("SingleTexts_Player", "SingleTexts_Player", kTextPool,
                                                 kOverPlayer.data(), kOverPlayer.size());
}

BattleGathering& SingleBattle::Target() const {
  return BattleGathering::Instance();
}

// ---- Handlers ---------------------------------------------------------------------------

void SingleBattle::StartDungeon_Button() {
  // About one press in five, and each press while a check is already under way, goes to the check
  // instead of starting a fight.
  DungeonAutoCheck* check = DungeonAutoCheck::TryInstance();
  if (Rng().Range(0, 100) < 20 || (check != nullptr && check->isDoingAutoCheck)) {
    if (check != nullptr) check->ShwoAutoCheckPanel(false);
    return;
  }
  DungeonSetting(true);
}

// Works as a switch: with automatic battle on, a press ends it and does nothing else. Otherwise a
// running fight or run refuses the press, then the ticket, and then a clear count of 10 or a
// pending check opens the check panel in place of the start.
void SingleBattle::AutoDungeonSetting_Button() {
  BattleManager& bm = Shared();
  if (bm.Autobattle) {
    Target().AutoBattleEnd();
    return;
  }
  if (bm.isFight || bm.isPressFight || bm.isdungeonFight) return;
  if (!bm.CheckTicket(true)) return;
  DungeonAutoCheck* check = DungeonAutoCheck::TryInstance();
  if (check != nullptr && (bm.dungeonclearCount == 10 || check->isDoingAutoCheck)) {
    check->ShwoAutoCheckPanel(true);
    return;
  }
  CheckStartAutoDungeon();
}

void SingleBattle::CheckStartAutoDungeon() {
  Shared().Autobattle = true;
  DungeonButtonText->SetText("취소");
  DungeonSetting(true);
}

int SingleBattle::DungeonMonsterId() const {
  if (NowDungeonMonPerFloor > MaxDungeonMonPerFloor) return NowDungeonMon;
  // Below or at the floor's count the start takes entry 0 of a fresh list.
  const std::vector<int> fresh(kFloorMonsters, 0);
  return fresh[0];
}

// Sets up one dungeon fight and returns false when it refuses. DungeonSequence calls it again for
// each following monster and uses the false result to close the run, so a new refusal has to
// return false too.
bool SingleBattle::DungeonSetting(bool isPass) {
  const int id = DungeonMonsterId();
  // A monster the table lacks is no fight: refused before anything is paid.
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(id));
  if (row == nullptr) {
    std::fprintf(stderr, "single battle: no monster row %d; the dungeon start is refused\n", id);
    return false;
  }
  BattleManager& bm = Shared();
  if (!bm.CheckTicket(isPass)) return false;
  // Both flags block a start. A caller that chains fights therefore has to clear isPressFight
  // first, as DungeonSequence does; isFight is already off by then, because MonsterDown clears it.
  if (bm.isFight || bm.isPressFight) return false;
  bm.isdungeonFight = true;
  BattleGathering& t = Target();
  const PlayerGears* gears = PlayerGears::TryInstance();
  const int weapon = gears != nullptr ? gears->GetGearID(PlayerGears::kMainWeapon) : 0;
  // Gear id 0 means an empty weapon slot. In that case, or when the item has no row,
  // attackeffectnum keeps its earlier value.
  if (const ITEMDB::Row* item = weapon != 0 ? ITEMDB::Instance().Find_Id(Key(weapon)) : nullptr) {
    t.attackeffectnum = item->AttackEffect;
  }
  t.AttackCount = BattleGathering::kStrokes;
  bm.isPressFight = true;
  bm.isFight = true;
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetHPMP();
  // The extra strength grows with floor and level: floor 3 with a level 20 monster passes 60 to
  // BuildTarget.
  const float extra = static_cast<float>(NowDungeonFloor) * static_cast<float>(Int(*row, &MonDB::Row::Lv));
  t.BuildTarget(id, false, extra);
  NowDungeonMon = id;
  t.ShowTarget();
  // All three first calls share the same delay. From there DamageTomonster and DamageToPlayer
  // re-arm themselves at their own pace, so the two sides soon drift apart.
  Invoke(std::string(kSkillStart), kFirstTurn, [] { Shared().UsingSkillStart(); });
  Invoke(std::string(kPlayerTurn), kFirstTurn, [this] { DamageTomonster(); });
  Invoke(std::string(kMonsterTurn), kFirstTurn, [this] { DamageToPlayer(); });
  return true;
}

// Sets the fight up in NewBattleManager instead of on this class's target, using its first monster
// slot. No turn timer is armed here.
void SingleBattle::DungeonSetting_NEW(bool isPass) const {
  const int id = DungeonMonsterId();
  // Without a monster row the battle controller's flags would stay set for
  // good: refused before anything is paid or set.
  if (MonDB::Instance().Find_Id(Key(id)) == nullptr) {
    std::fprintf(stderr, "single battle: no monster row %d; the dungeon start is refused\n", id);
    return;
  }
  if (!Shared().CheckTicket(isPass)) return;
  NewBattleManager& battle = NewBattleManager::Instance();
  if (battle.CantBattle) return;
  Shared().isdungeonFight = true;
  battle.SetPlayerEffect();
  battle.BattleState = true;
  battle.CantBattle = true;
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetHPMP();
  if (Monsterslot* slot = battle.Monster[0]) slot->InitMon_FieldMon(id, "던전");
}

// Builds one raid target out of four rows. NowMon has to hold the main monster already, as its row
// gives the name and part of the HP; the head gives the skills, the body the MP and defences, the
// wing the attack values.
void SingleBattle::ResetAllMonster_Raid(int HeadID, int BodyID, int WingID) {
  BattleGathering& t = Target();
  t.ResetAllbuff();
  const MonDB& table = MonDB::Instance();
  const MonDB::Row* main = table.Find_Id(Key(t.NowMon));
  const MonDB::Row* head = table.Find_Id(Key(HeadID));
  const MonDB::Row* body = table.Find_Id(Key(BodyID));
  const MonDB::Row* wing = table.Find_Id(Key(WingID));
  // The four rows are checked together before any stat is written, so a missing part can't leave a
  // target mixed from old and new values. The buffs have been reset by then.
  if (main == nullptr || head == nullptr || body == nullptr || wing == nullptr) {
    std::fprintf(stderr, "single battle: a raid part row is missing\n");
    return;
  }
  t.MonsterName = main->DisplayName_KOR;
  // Main and body HP add up: 1000 and 4000 give a target of 5000, which starts full.
  t.Mon_maxhp = Float(*body, &MonDB::Row::HP) + Float(*main, &MonDB::Row::HP);
  t.Mon_curhp = t.Mon_maxhp;
  t.Mon_maxmp = Float(*body, &MonDB::Row::MP);
  t.Mon_curmp = t.Mon_maxmp;
  t.MonDD = Float(*wing, &MonDB::Row::DD);
  t.MonHit = Float(*wing, &MonDB::Row::HIT);
  t.MonCrit = Float(*wing, &MonDB::Row::Crit);
  t.MonDV = Float(*body, &MonDB::Row::DV);
  t.MonPV = Float(*body, &MonDB::Row::PV);
  t.Mon_Skills.clear();
  for (const TextCell* cell :
       {&head->Skill1, &head->Skill2, &head->Skill3, &head->Skill4, &head->Skill5}) {
    const int id = Int(*cell, "MonDB.Skill");
    // An id of 0 marks an empty skill column and is left out, so Mon_Skills holds between zero and
    // five ids.
    if (id != 0) t.Mon_Skills.push_back(id);
  }
  const int level = Int(*main, &MonDB::Row::Lv) + Int(*head, &MonDB::Row::Lv) + Int(*body, &MonDB::Row::Lv) +
                    Int(*wing, &MonDB::Row::Lv);
  if (RaidManager* raid = RaidManager::TryInstance()) {
    raid->ShowInfo(t.MonsterName, level, t.Mon_maxhp, t.MonDD, t.MonPV, t.MonDV, t.MonCrit);
  }
  t.HealthBarRefresh();
}

void SingleBattle::SpawnMonster_Raid() const {
  RaidAni->SetInteger("IsSpawnRaid", 1);
}

// Reloads the monster list for the player's current map. The list is zeroed first, so a map with
// fewer rows leaves zeros at the end and not ids of the previous map.
void SingleBattle::SaveMonDate_Dungen() {
  std::fill(DungeonmonID.begin(), DungeonmonID.end(), 0);
  DungeonTotalMobCount = 0;
  try {
    const std::string map = Key(Player::Instance().NowLocate);
    for (const DungeonDB::Row* row :
         FindRowGroup(DungeonDB::Instance(), &DungeonDB::Row::MapID, &DungeonDB::Row::Num, map)) {
      if (DungeonTotalMobCount == kFloorMonsters) break;
      // The cell is read before the counter moves, so a cell that throws is not counted and the
      // rows read before it stay in place.
      DungeonmonID[static_cast<std::size_t>(DungeonTotalMobCount++)] = Int(row->MonID, "DungeonDB.MonID");
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "single battle: dungeon rows: %s\n", error.what());
  }
}

void SingleBattle::IncreaseHpMp(float Hp, float Mp) {
  Player& p = Player::Instance();
  p.CurHp += Hp;
  p.CurMp += Mp;
  RefreshHPMP();
}

// Takes at least 1 HP and applies neither armor nor critical hits; unlike the other damage methods
// it leaves Dps alone. A monster already at 0 or below is not touched.
void SingleBattle::DmgToGather(float Damage) {
  BattleGathering& t = Target();
  if (t.Mon_curhp > 0) t.Mon_curhp -= std::max(Damage, 1.0F);
}

float SingleBattle::GetMonCurHp() const {
  return Target().Mon_curhp;
}

void SingleBattle::Log_Reset() {
  sb.Remove();
  BattleLog->SetText("");
}

void SingleBattle::Stop(int num) {
  StartSequence(StopPanel(num));
}

// The index is checked after the wait, against the panels that exist at that moment, and a number
// outside the range is ignored.
engine::Sequence SingleBattle::StopPanel(int num) {
  co_await engine::Wait(kStopToast);
  BattleGathering& t = Target();
  if (num >= 0 && num < t.ItemEarnPanel.totalShow()) {
    if (engine::Panel* panel = t.ItemEarnPanel.At(num).panel) panel->SetActive(false);
  }
}

// ---- Texts --------------------------------------------------------------------------------

void SingleBattle::ShowMonText(const std::string& text, const std::string& type) const {
  DamageTexts_Mon_obj->Show(text, type, false);
}

void SingleBattle::ShowPlayerText(const std::string& text, const std::string& type) const {
  // A heal or hit that is formatted as "0" would only clutter the screen, so it is dropped here;
  // ShowMonText has no such filter.
  if (text == "0") return;
  DamageTexts_obj->Show(text, type, true);
}

// ---- Damage rules ----------------------------------------------------------------------------

float SingleBattle::DmgToMon(float damage) {
  BattleGathering& t = Target();
  const Player& p = Player::Instance();
  damage *= 1 - 0.001F * t.MonPV * (1 - p.AddDefIgnore);
  damage = std::max(damage, 1.0F);
  if (t.Mon_curhp > 0) {
    t.Mon_curhp -= damage;
    t.Dps += damage;
  }
  return damage;
}

// The path for damage over time: armor is skipped, but each tick rolls its own critical hit. A
// tick of 40 with CritDmgUpPercent 1.5 takes 60 HP on a critical.
float SingleBattle::DmgToMonNoArmor(float damage) {
  BattleGathering& t = Target();
  const Player& p = Player::Instance();
  if (p.CritPercent > static_cast<float>(Rng().Range(0, 100)) || p.Crit_Must) damage *= p.CritDmgUpPercent;
  damage = std::max(damage, 1.0F);
  if (t.Mon_curhp > 0) {
    t.Mon_curhp -= damage;
    t.Dps += damage;
  }
  return damage;
}

// Applies the equipped weapons' effects to a stroke before its critical roll and armor. The order
// counts: the heal uses the damage as passed in, and the two percent bonuses compound, so 100 with
// bonuses of 0.2 and 0.5 becomes 120 and then 180.
float SingleBattle::CheckTotalDamage(float Dmg, const std::string& Type) {
  BattleGathering& t = Target();
  Player& p = Player::Instance();
  const bool burning = t.Mon_Debuff_Count[kFired] > 0;
  if (const auto* row = WeaponRow(&PlayerVisualManager::Weapon1); row != nullptr && burning) {
    const float heal = SkillF(*row, &MonItemSkillDB::Row::RequiredHP) * Dmg;
    IncreaseHpMp(heal, 0);
    ShowPlayerText(core::FormatN0(heal), "체력업");
  }
  if (const auto* row = WeaponRow(&PlayerVisualManager::Weapon2); row != nullptr && burning) {
    Dmg += SkillF(*row, &MonItemSkillDB::Row::DamagePercent) * Dmg;
  }
  // Bleeding is rolled for only while none is running, so a stroke neither prolongs nor
  // strengthens an existing one.
  if (const auto* row = WeaponRow(&PlayerVisualManager::Weapon4);
      row != nullptr && t.Mon_Debuff_Count[kBloody] == 0) {
    if (static_cast<float>(Rng().Range(0, 100)) <= SkillF(*row, &MonItemSkillDB::Row::Hit)) {
      t.Mon_Debuff_Count[kBloody] = Int(row->AttackCount, "MonItemSkillDB.AttackCount");
      t.Mon_Debuff_Dmg[kBloody] =
          p.Debuff_BloodyDmg * SkillF(*row, &MonItemSkillDB::Row::SkillDamage) * (1 + p.AddDotDmg);
      ShowMonText("출혈", "공격");
    }
  }
  // Decided afresh on each stroke: at or below the HP share in the row the speed bonus is on,
  // above it the bonus returns to 0. SetBattleStat is called after either choice.
  if (const auto* row = WeaponRow(&PlayerVisualManager::Weapon7)) {
    p.ItemAttackSpeed = p.CurHp <= SkillF(*row, &MonItemSkillDB::Row::RequiredHP) * p.MaxHealth
                            ? SkillF(*row, &MonItemSkillDB::Row::AttackSpeed)
                            : 0;
    if (GameManagers* hub = GameManagers::TryInstance()) hub->SetBattleStat();
  }
  if (const auto* row = WeaponRow(&PlayerVisualManager::Weapon3); row != nullptr && Type == "마법") {
    Dmg += SkillF(*row, &MonItemSkillDB::Row::DamagePercent) * Dmg;
  }
  // Set before DamageTomonster rolls for a critical, so a frosted monster takes a sure critical
  // from this very stroke.
  if (WeaponRow(&PlayerVisualManager::Weapon8) != nullptr) p.Crit_Must = t.Mon_Debuff_Count[kFrost] > 0;
  return Dmg;
}

// ---- Status ticks ----------------------------------------------------------------------------

bool SingleBattle::MonsterStatusTick() {
  BattleGathering& t = Target();
  for (std::size_t e : {kPoison, kBloody, kInfect, kFired}) {
    const bool on = t.Mon_Debuff_Count[e] > 0;
    // The icon follows the state before the countdown: an effect with 1 turn left still hurts and
    // shows on this tick, and its icon goes off on the next.
    if (on) {
      t.Mon_Debuff_Count[e] -= 1;
      ShowMonText(core::FormatN0(DmgToMonNoArmor(t.Mon_Debuff_Dmg[e])), "공격");
    }
    t.Mon_Debuffpanels[e]->SetActive(on);
  }
  // The slow value has to go back to 0 with its counter, because ArmMonsterTurn uses the value
  // without looking at the counter.
  if (t.Mon_Debuff_Count[kSlow] > 0 && --t.Mon_Debuff_Count[kSlow] == 0) t.Mon_Debuff_Dmg[kSlow] = 0;
  if (t.Mon_Debuff_Count[kFrost] > 0) t.Mon_Debuff_Count[kFrost] -= 1;
  // Slot 9 is the super armor icon, which follows a flag and has no countdown here.
  t.Mon_Debuffpanels[9]->SetActive(t.IsSuperArmor);
  // The first active hold takes the turn and the loop ends there, so holds run one after another:
  // stone 2 and ice 1 cost three turns in all. The damage effects above have ticked before that,
  // even on a held turn.
  for (std::size_t e : {kStone, kIce, kStun}) {
    if (t.Mon_Debuff_Count[e] > 0) {
      t.Mon_Debuff_Count[e] -= 1;
      t.MonImage->SetColor(e == kIce ? text_colors::kBlue : text_colors::kGrey);
      t.Mon_Debuffpanels[e]->SetActive(true);
      ArmMonsterTurn();
      return true;
    }
  }
  for (std::size_t e : {kStone, kIce, kStun}) t.Mon_Debuffpanels[e]->SetActive(false);
  t.MonImage->SetColor(kWhite);
  return false;
}

// The player's counterpart, counted in player turns. True again means a lost turn with the next
// one armed. Only stone and ice hold the player.
bool SingleBattle::PlayerStatusTick() {
  BattleGathering& t = Target();
  BattleManager& bm = Shared();
  // The icon list is bounds-checked, so an effect without a panel still works, just without a
  // picture.
  const auto icon = [&bm](std::size_t e, bool on) {
    if (e < bm.Player_Debuffpanels.size()) bm.Player_Debuffpanels[e]->SetActive(on);
  };
  Player& p = Player::Instance();
  for (std::size_t e : {kPoison, kBloody, kInfect, kFired}) {
    const bool on = t.Player_Debuff_Count[e] > 0;
    if (on) {
      t.Player_Debuff_Count[e] -= 1;
      DmgToPlayer(t.Player_Debuff_Dmg[e]);
    }
    icon(e, on);
  }
  if (t.Player_Debuff_Count[kSlow] > 0 && --t.Player_Debuff_Count[kSlow] == 0) t.Player_Debuff_Dmg[kSlow] = 0;
  if (t.Player_Debuff_Count[kFrost] > 0) {
    t.Player_Debuff_Count[kFrost] -= 1;
    // The attack loss is worked out anew on each tick and ends with the counter: Atk 100, value
    // 0.2 and 2 turns give a loss of 20 on the first tick and 0 on the second.
    p.Atk_reduce = t.Player_Debuff_Count[kFrost] > 0 ? p.Atk * t.Player_Debuff_Dmg[kFrost] : 0;
  }
  for (std::size_t e : {kStone, kIce}) {
    if (t.Player_Debuff_Count[e] > 0) {
      t.Player_Debuff_Count[e] -= 1;
      t.PlayerBuffImage->SetActive(true);
      t.PlayerBuffImage->SetColor(e == kIce ? text_colors::kBlue : text_colors::kGrey);
      icon(e, true);
      ArmPlayerTurn();
      return true;
    }
  }
  icon(kStone, false);
  icon(kIce, false);
  return false;
}

// ---- Turns -----------------------------------------------------------------------------------

void SingleBattle::ArmPlayerTurn() {
  const float delay = Player::Instance().Battle_Term * (1 + Target().Player_Debuff_Dmg[kSlow]);
  Invoke(std::string(kPlayerTurn), std::max(delay, 0.05F), [this] { DamageTomonster(); });
}

// The base is one second: a slow of 0.3 makes 1.3, and premium halves that to 0.65.
void SingleBattle::ArmMonsterTurn() {
  float delay = 1 + Target().Mon_Debuff_Dmg[kSlow];
  if (Player::Instance().isPremium) delay *= 0.5F;
  Invoke(std::string(kMonsterTurn), delay, [this] { DamageToPlayer(); });
}

// One player turn: spend a stroke, tick the player's debuffs, attack, then choose how the fight
// goes on. A held turn spends a stroke as well.
void SingleBattle::DamageTomonster() {
  BattleGathering& t = Target();
  BattleManager& bm = Shared();
  Player& p = Player::Instance();
  t.Mon_DamageEffect->SetActive(true);
  t.AttackCount -= 1;
  const bool held = PlayerStatusTick();
  if (bm.isFight && !held) {
    const float r = Rng().Range(-0.1F, 0.1F);
    // A difference of 100 or more can't miss, and a negative one can't hit.
    if (p.Hit - t.MonDV >= static_cast<float>(Rng().Range(0, 100))) {
      // Random spread of 10 percent either way: Atk 100 with dmgUp_Physic 0.2 lands between 108
      // and 132 before weapon effects.
      float damage = CheckTotalDamage(p.Atk * (1 + r) * (1 + p.dmgUp_Physic), "일반");
      std::string type = "공격";
      if (p.CritPercent > static_cast<float>(Rng().Range(0, 100)) || p.Crit_Must) {
        damage *= p.CritDmgUpPercent;
        type = "치명타공격";
      } else if (SoundManager* sound = SoundManager::TryInstance()) {
        sound->PlayPlayerAttackSound(0);
      }
      t.DamageEffect_Mon();
      ShowMonText(core::FormatN0(DmgToMon(damage)), type);
    } else {
      ShowMonText("Miss", "회피");
    }
  }
  t.HealthBarRefresh();
  // PlayerStatusTick has armed the next turn already, so going on would arm it a second time.
  if (held) return;
  // The kill is tested before the stroke count, so a last stroke that kills still pays. The count
  // has to fall below 0 to end the fight: with AttackCount at 2, three turns are left, and running
  // out ends by the defeat path although the player is alive.
  if (bm.isFight && t.Mon_curhp < 1) {
    MonsterDown();
  } else if (t.AttackCount < 0) {
    EndByMode();
    bm.isFight = false;
    bm.isSkillon = false;
    SaveAndLoad::SaveBag();
  } else if (t.Mon_curhp > 0) {
    ArmPlayerTurn();
  }
  if (!bm.isFight) CancelInvoke();
}

// The monster fell below 1 HP: the fight ends there and the kill pays.
void SingleBattle::MonsterDown() {
  BattleGathering& t = Target();
  BattleManager& bm = Shared();
  t.Mon_curhp = 0;
  t.HealthBarRefresh();
  bm.isFight = false;
  bm.isSkillon = false;
  CancelInvoke();
  if (bm.isdungeonFight) {
    EarnReward_Dungeon();
  } else {
    EarnReward();
  }
}

// One monster turn: its debuffs tick first and may cost it the turn or kill it, then it attacks,
// and it re-arms itself if the player survives.
void SingleBattle::DamageToPlayer() {
  BattleGathering& t = Target();
  BattleManager& bm = Shared();
  Player& p = Player::Instance();
  if (!bm.isFight) return;
  if (MonsterStatusTick()) return;
  if (t.Mon_curhp < 1) {  // a status tick finished it
    MonsterDown();
    return;
  }
  const float r = Rng().Range(-0.1F, 0.1F);
  float damage = t.MonDD * (1 + r);
  // Each floor adds a fifth of MonDD, outside the random spread: MonDD 50 on floor 3 gives 45 to
  // 55 plus 30.
  if (bm.isdungeonFight) damage += t.MonDD * static_cast<float>(NowDungeonFloor) * 0.2F;
  damage = std::max(damage, 1.0F);
  // Strictly greater, so a difference of 0 can't hit. Skills are tried inside this branch, which
  // means a miss brings no debuffs either.
  if (t.MonHit - p.Dodge > static_cast<float>(Rng().Range(0, 100))) {
    const MonDB::Row* row = MonDB::Instance().Find_Id(Key(t.NowMon));
    const std::string effect = row != nullptr ? row->AttackEffect : "0";
    FlashHit(*this, *Player_DamageEffect, "HidePlayerDamageEffect",
             "Skills/" + (effect == "0" ? std::to_string(Rng().Range(1, 3)) : effect));
    Player_DamageEffect_Ani->SetTrigger("IsDamaged");
    if (SoundManager* sound = SoundManager::TryInstance()) sound->PlayMonsterAttackSound(0);
    MonsterSkills();
    if (t.MonCrit > static_cast<float>(Rng().Range(0, 100))) damage *= 2;
    ShowPlayerText(core::FormatN0(DmgToPlayer(damage)), "공격");
  } else {
    ShowPlayerText("Miss", "회피");
  }
  if (p.CurHp <= 0) {
    // HP is set to 0 before the display is refreshed below, so an overkill doesn't show as a
    // negative number.
    p.CurHp = 0;
    EndByMode();
    t.ResetAllbuff();
    bm.isFight = false;
  } else {
    ArmMonsterTurn();
  }
  RefreshHPMP();
  if (!bm.isFight) CancelInvoke();
}

// Rolls each skill on its own, so one hit may bring several effects. Ids without a row are passed
// over.
void SingleBattle::MonsterSkills() {
  BattleGathering& t = Target();
  // Walks a copy, so a change to Mon_Skills during the calls below can't break the loop.
  const std::vector<int> skills = t.Mon_Skills;
  for (int id : skills) {
    const MonItemSkillDB::Row* row = MonItemSkillDB::Instance().Find_Id(Key(id));
    if (row == nullptr) continue;
    if (!(SkillF(*row, &MonItemSkillDB::Row::Hit) >= static_cast<float>(Rng().Range(0, 100)))) continue;
    const TextCell& sub = row->SkillSubType;
    if (row->SkillType == "Buff") {
      if (sub == "슈퍼아머") t.IsSuperArmor = true;
      continue;
    }
    if (row->SkillType != "Attack") continue;
    const int turns = Int(row->AttackCount, "MonItemSkillDB.AttackCount");
    const auto put = [&](std::size_t e, float value) {
      // A running debuff is neither renewed nor stacked: poison with 1 turn left stays at 1 even
      // if the new skill would give 5.
      if (t.Player_Debuff_Count[e] != 0) return;
      t.Player_Debuff_Count[e] = turns;
      t.Player_Debuff_Dmg[e] = value;
      ShowPlayerText(std::string(Debuffs[e]), "공격");
      Player_DamageEffect_Ani->SetTrigger("IsDamaged");
    };
    const float dmg = SkillF(*row, &MonItemSkillDB::Row::SkillDamage);
    if (sub == "독") put(kPoison, dmg);
    if (sub == "감염") put(kInfect, dmg);
    if (sub == "화상") put(kFired, dmg);
    if (sub == "감전") put(kSlow, dmg);
    if (sub == "출혈") put(kBloody, dmg);
    // The stored value means something different per effect: a share of attack for frost, a share
    // of extra delay for slow, damage per tick for poison, bleeding, infection and burning. Stone
    // and ice work by their counter alone and store 0.
    if (sub == "서리") put(kFrost, SkillF(*row, &MonItemSkillDB::Row::DamagePercent));
    if (sub == "석화") put(kStone, 0);
    if (sub == "동결") put(kIce, 0);
    if (sub == "공격") {
      DmgToPlayer(dmg);
      ShowMonText(row->SkilldisplayName, "아이템스킬공격");
    }
  }
}

// ---- Ends and rewards --------------------------------------------------------------------------

void SingleBattle::EndByMode() {
  BattleManager& bm = Shared();
  if (bm.isRaid) {
    PlayerDefeat_Raid();
  } else if (bm.isdungeonFight) {
    PlayerDefeat_Dungeon();
  } else {
    PlayerDefeat();
  }
}

void SingleBattle::PlayerDefeat() {
  BattleGathering& t = Target();
  t.MonsterAni->SetInteger("IsSpawn", 0);
  Shared().isSkillon = false;
  t.AutoBattleEnd();
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetStat();
  t.ResetAllbuff();
  StartSequence(PlainSequence());
  Invoke(std::string(kFalseBattleTimer), kFalseBattle, [] {
    Shared().isFight = false;
    Shared().isPressFight = false;
  });
}

// Puts the monster count back to 1 but leaves the floor as it is, so a later start goes on from
// the floor that was reached. The slot number is checked before it is used as an index.
void SingleBattle::PlayerDefeat_Dungeon() {
  PlayerDefeat();
  NowDungeonMonPerFloor = 1;
  Shared().RefreshAndShowFloor();
  Shared().isdungeonFight = false;
  const std::vector<QuickSlot*> slots = GetGame().FindObjects<QuickSlot>();
  const int num = Shared().usingTicketSlotnum;
  if (num >= 0 && num < static_cast<int>(slots.size())) slots[static_cast<std::size_t>(num)]->StopAuto();
}

void SingleBattle::PlayerDefeat_Raid() {
  BattleGathering& t = Target();
  RaidAni->SetInteger("IsSpawnRaid", 0);
  Shared().isdungeonFight = false;
  Shared().isRaid = false;
  if (RaidManager* raid = RaidManager::TryInstance()) raid->FinishRaid();
  t.MonsterAni->SetInteger("IsSpawn", 0);
  Shared().isSkillon = false;
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetStat();
  t.ResetAllbuff();
  StartSequence(PlainSequence());
  Invoke(std::string(kFalseBattleTimer), kFalseBattle, [] {
    Shared().isFight = false;
    Shared().isPressFight = false;
  });
}

namespace {

// A monster without a row counts as zero experience; the toast appears when EarnExp reports false.
void PayExperience(int monster) {
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(monster));
  const core::Decimal exp = row != nullptr ? combat_cells::Dec(*row, &MonDB::Row::Exp) : core::Decimal();
  if (!Player::Instance().EarnExp(exp))
    UIManager::Toast(Player::Localization("SystemMassage/경험치획득불가"), false);
}

int DropOf(int monster) {
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(monster));
  return row != nullptr ? combat_cells::Int(*row, &MonDB::Row::DropID) : 0;
}

}  // namespace

void SingleBattle::EarnReward() {
  BattleGathering& t = Target();
  // A hook that was not set is skipped.
  if (const auto& kill = engine::CurrentService<KillRewardHooks>().Quest_KillCheck) kill(t.NowMon, 1);
  const SaveAndLoad::OneBagSave oneSave;
  PayExperience(t.NowMon);
  t.GiveDropToInvenTory_Lobby(DropOf(t.NowMon));
  t.GiveDropToInvenTory_Event("사냥");
  // The bag save here comes with each hundredth plain kill; dungeon kills don't move this counter.
  if (++KillMonSave >= 100) {
    KillMonSave = 0;
    SaveAndLoad::SaveBag();
  }
  t.MonsterAni->SetInteger("IsSpawn", 0);
  StartSequence(PlainSequence());
}

// The counters go up before DungeonSequence starts, because it compares the new value with the
// floor's maximum: with a maximum of 5, the fifth kill makes 6 and clears the floor.
void SingleBattle::EarnReward_Dungeon() {
  BattleGathering& t = Target();
  if (const auto& kill = engine::CurrentService<KillRewardHooks>().Quest_KillCheck_Dungeon) kill(t.NowMon, 1);
  NowDungeonMonPerFloor += 1;
  NowDungeonRounds += 1;
  const SaveAndLoad::OneBagSave oneSave;
  PayExperience(t.NowMon);
  t.GiveDropToInvenTory_Lobby(DropOf(t.NowMon));
  t.GiveDropToInvenTory_Event("던전");
  t.MonsterAni->SetInteger("IsSpawn", 0);
  StartSequence(DungeonSequence());
}

// Autobattle is read after the hide delay, so switching it off in that time still takes effect.
engine::Sequence SingleBattle::PlainSequence() {
  co_await engine::Wait(BattleGathering::kHideDelay);
  Target().MonsterObject->SetActive(false);
  if (Shared().Autobattle) {
    co_await engine::Wait(Player::Instance().AutoBattleCount);
    Shared().isPressFight = false;
  } else {
    Target().StartSequence(Target().AfterTime());
  }
}

// Decides after a kill between the next monster on this floor, the total reward after the last
// floor, and the step up to the next floor. After a step up only automatic battle goes on by
// itself; otherwise the run ends there.
engine::Sequence SingleBattle::DungeonSequence() {
  co_await engine::Wait(BattleGathering::kHideDelay);
  Target().MonsterObject->SetActive(false);
  BattleManager& bm = Shared();
  if (NowDungeonMonPerFloor <= MaxDungeonMonPerFloor) {
    // Has to come before DungeonSetting, which refuses while this flag is set.
    bm.isPressFight = false;
    bm.RefreshAndShowFloor();
    // A refused next monster ends the run instead of leaving it marked running.
    if (!DungeonSetting(true)) EndRefusedRun();
    co_return;
  }
  if (NowDungeonFloor >= MaxDungeonFloor) {
    bm.isdungeonFight = false;
    bm.EarnTotalReward_Dungeon();
    co_return;
  }
  // The toast is built before the floor goes up, so it names the floor just cleared. On floor 4 of
  // 5 it announces the top floor.
  const bool nextIsLast = NowDungeonFloor + 1 >= MaxDungeonFloor;
  UIManager::Toast(std::to_string(NowDungeonFloor) + (nextIsLast ? "층 클리어!\n최상층으로 진입합니다."
                                                                 : "층 클리어!\n다음층으로 진입합니다."),
                   true);
  NowDungeonMonPerFloor = 1;
  NowDungeonFloor += 1;
  bm.RefreshAndShowFloor();
  if (bm.Autobattle) {
    co_await engine::Wait(Player::Instance().AutoBattleCount);
    bm.isPressFight = false;
    if (!DungeonSetting(true)) EndRefusedRun();
  } else {
    bm.isdungeonFight = false;
    Target().StartSequence(Target().AfterTime());
  }
}

// Closes the run the same way as a cleared floor without automatic battle.
void SingleBattle::EndRefusedRun() {
  Shared().isdungeonFight = false;
  Target().StartSequence(Target().AfterTime());
}

}  // namespace game
