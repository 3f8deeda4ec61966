/*
 * Runs one monster of a fight: its table row becomes battle stats, a timer makes it strike the
 * player, and hits wear its HP down until it dies. Each InitMon builder calls Begin, overrides
 * what its mode scales differently, then calls ApplyPlayerAdjustments and Finish, in that order.
 * Building does not start the attacks; NewBattleManager calls Attack when the fight opens, and the
 * slot then re-arms itself. TakeDamage lowers Mon_curhp, HealthBarRefresh turns an empty bar into
 * isDeath, and the manager's CheckDeath reads that flag.
 */
#include "combat/monsterslot.h"

#include <algorithm>
#include <cstdio>

#include "combat/battle_feedback_hooks.h"
#include "combat/battle_item_hooks.h"
#include "combat/fight_links.h"
#include "combat/new_battle_manager.h"
#include "combat/status_effect_hooks.h"
#include "combat/table_reads.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/tables/mon_db.h"
#include "modes/infinity_field.h"
#include "modes/raid/raid_manager.h"
#include "modes/tower/infinity_tower_system.h"
#include "shell/bar_colors.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/player.h"

namespace game {
namespace {

using combat_cells::Dec;
using combat_cells::Float;
using combat_cells::Int;

const MonDB::Row* MonRow(int id) {
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(id));
  if (row == nullptr) std::fprintf(stderr, "combat: no monster row %d\n", id);
  return row;
}

std::string Titled(const MonDB::Row& row, std::string_view colour) {
  std::string name;
  if (Int(row, &MonDB::Row::TitleEffect) != 0) name = row.Title_KOR + "\n";
  name += "<color=" + std::string(colour) + ">" + row.DisplayName_KOR + "</color>";
  return name;
}

}  // namespace

// The builders and RemoveAllBuffs use these widgets without a null check, so Awake has to run
// before the first spawn.
void Monsterslot::Awake() {
  const std::string p = "Mon" + std::to_string(SlotIndex);
  Root = &GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "Monster" + std::to_string(SlotIndex));
  MonImage = &Root->Add<engine::Image>(p + "_Image");
  Mon_NameText = &Root->Add<engine::Text>(p + "_Name");
  Mon_HealthBarImage = &Root->Add<engine::Image>(p + "_HpBar");
  Mon_HealthBarImage->SetColor(bar_colors::kHealth);
  Mon_HealthBarText = &Root->Add<engine::Text>(p + "_HpText");
  MonsterAni = &Root->Add<engine::Animator>(p + "_Ani");
  Mon_DamageEffect = &Root->Add<engine::Image>(p + "_DamageEffect");
  Mon_DamageEffect->SetActive(false);
  Mon_DamageEffect_Ani = &Root->Add<engine::Animator>(p + "_DamageEffectAni");
  ShowMonButton = &Root->Add<engine::Button>(p + "_Show");
  ShowMonButton->AddOnClick([this] { ShowMon(); });
  for (int i = 0; i < kStatusSlots; ++i) {
    auto& icon = Root->Add<engine::Panel>(p + "_Debuff" + std::to_string(i));
    icon.SetActive(false);
    Mon_Debuffpanels[static_cast<std::size_t>(i)] = &icon;
  }
  for (int i = 0; i < kStackLabels; ++i) {
    DebuffStack[static_cast<std::size_t>(i)] =
        &Root->Add<engine::Text>(p + "_DebuffStack" + std::to_string(i));
  }
  Debuff_Count.fill(0);
  Debuff_Timer.fill(0);
  Root->SetActive(false);
}

// ---- Builders ---------------------------------------------------------------------------

const MonDBRow* Monsterslot::Begin(int MonID, const std::string& type) {
  Montype = type;
  isDeath = false;
  // This also cancels the attack and status timers of the slot's previous monster, which would
  // otherwise act with the new stats.
  RemoveAllBuffs();
  // A guild-raid limit left by an earlier fight never cuts this one short.
  CancelInvoke(kGuildRaidTimer);
  NowMon = MonID;
  const MonDB::Row* row = MonRow(MonID);
  if (row == nullptr) {
    // A monster the table lacks is no fight: the slot stays empty and dead.
    isDeath = true;
    Root->SetActive(false);
    return nullptr;
  }
  const Player& player = Player::Instance();
  Sprite = row->MonSprite;
  MonImage->SetSprite(Sprite);
  MonsterName = "<color=orange>" + row->DisplayName_KOR + "</color>";
  Mon_NameText->SetText(MonsterName);
  MonLv = Int(*row, &MonDB::Row::Lv);
  MonDD = Float(*row, &MonDB::Row::DD) * 0.6F;
  MonDV = Float(*row, &MonDB::Row::DV);
  MonPV = Float(*row, &MonDB::Row::PV);
  // The player's Dodge comes straight off the hit chance: 95 with a Dodge of 20 leaves 75, so
  // Attack misses on rolls of 76 to 99.
  MonHit = Float(*row, &MonDB::Row::HIT) - player.Dodge;
  MonCrit = Float(*row, &MonDB::Row::Crit);
  MonAttackSpeed = Float(*row, &MonDB::Row::AttackSpeed);
  MonArmorResist = Float(*row, &MonDB::Row::ArmorResist);
  MonDotResist = Float(*row, &MonDB::Row::DotResist);
  EffectID = row->AttackEffect;
  MonEXP = Dec(*row, &MonDB::Row::Exp);
  MonAtkresist = Float(*row, &MonDB::Row::AtkResist);
  MonMAtkresist = Float(*row, &MonDB::Row::MagicResist);
  Mon_maxhp = Float(*row, &MonDB::Row::HP) * 3.5F;
  GetMonSkill(MonID);
  Mon_curhp = Mon_maxhp;
  DmgSaved = 0;
  return row;
}

void Monsterslot::ApplyPlayerAdjustments(bool floorAndHit) {
  const Player& player = Player::Instance();
  if (floorAndHit) {
    MonDV = std::max(MonDV, 0.0F);
    MonPV = std::max(MonPV, 0.0F);
    // The floor comes before the player's Hit is taken off, so evasion may end below 0: 10 against
    // a Hit of 25 gives -15, and TakeDamage then never counts an evasion.
    MonDV -= player.Hit;
  }
  // ArmorResist is first taken off the player's AddDefIgnore: armour 200 with 0.3 against 0.1
  // drops to 160. A second call would cut again, so a build makes one.
  MonPV -= MonPV * (player.AddDefIgnore - MonArmorResist);
}

void Monsterslot::Finish(std::string_view hpScale, std::string_view monScale, std::string_view flag) {
  HpbarScale = hpScale;
  MonbarScale = monScale;
  HealthBarRefresh();
  // Clearing comes before the tick is started below, since RemoveAllBuffs cancels kTick and would
  // stop the new one.
  RemoveAllBuffs();
  Root->SetActive(true);
  MonsterAni->SetInteger(std::string(flag), 1);
  const double period = DebuffTime > 0 ? DebuffTime : 0.3;
  InvokeRepeating(std::string(kTick), kFirstTick, period,
                  [this] { engine::CurrentService<StatusEffectHooks>().Debuff_TimerStart(*this); });
}

void Monsterslot::InitMon_FieldMon(int MonID, const std::string& type) {
  if (Begin(MonID, type) == nullptr) return;
  const int L = Player::Instance().Lv;
  // A stronger monster gains 10% HP per level: player 10 against monster 15 gives 1.5 times the
  // HP. A weaker one loses evasion and armour, with 5 added to the gap: player 20 against monster
  // 15 takes off 30 and 40. Equal levels change nothing.
  if (L < MonLv) {
    Mon_maxhp += Mon_maxhp * static_cast<float>(MonLv - L) * 0.1F;
    Mon_curhp = Mon_maxhp;
  } else if (MonLv < L) {
    MonDV -= static_cast<float>((L - MonLv + 5) * 3);
    MonPV -= static_cast<float>((L - MonLv + 5) * 4);
  }
  ApplyPlayerAdjustments(true);
  Finish(ResetSize, ResetSize, "IsSpawn");
}

void Monsterslot::InitMon_InifinityFieldMon(int MonID, const std::string& type) {
  const MonDB::Row* row = Begin(MonID, type);
  if (row == nullptr) return;
  // Without the field's object the monsters carry no level bonus.
  static const InfinityField kNoField;
  const InfinityField* found = InfinityField::TryInstance();
  const InfinityField& infi = found != nullptr ? *found : kNoField;
  const Player& player = Player::Instance();
  Mon_maxhp = Float(*row, &MonDB::Row::HP) * 3.5F + infi.Infi_HP;
  Mon_curhp = Mon_maxhp;
  MonLv = Int(*row, &MonDB::Row::Lv) + 20 * infi.InfinityLevel;
  MonDD = Float(*row, &MonDB::Row::DD) * 0.6F + infi.Infi_DD;
  MonPV = Float(*row, &MonDB::Row::PV) + infi.Infi_PV;
  MonArmorResist = Float(*row, &MonDB::Row::ArmorResist) + infi.Infi_Resist;
  // The cap of 0.5 holds only for the field's bonus; the level gap below may push the value past
  // it, by 0.3 for a gap of 10.
  MonDotResist = std::min(Float(*row, &MonDB::Row::DotResist) + infi.Infi_DotResist, 0.5F);
  MonEXP = Dec(*row, &MonDB::Row::Exp) + infi.Infi_EXP;
  const int L = player.Lv;
  const int B = player.LevelBonus;
  if (L + B < MonLv) {
    const auto gap = static_cast<float>(MonLv - L);
    MonDD += gap * 1100;
    MonPV += gap * 30;
    MonDV += gap * 3;
    MonArmorResist += gap * 0.03F;
    MonDotResist += gap * 0.03F;
  } else if (MonLv < L + B) {
    const auto cut = static_cast<float>((L + B - MonLv + 5) * 5);
    MonDV -= cut;
    MonPV -= cut;
  }
  ApplyPlayerAdjustments(true);
  Finish(ResetSize, ResetSize, "IsSpawn");
}

void Monsterslot::InitMon_DojunTower(int MonID, const std::string& type) {
  const MonDB::Row* row = Begin(MonID, type);
  if (row == nullptr) return;
  const Player& player = Player::Instance();
  const InfinityTowerSystem* tower = InfinityTowerSystem::TryInstance();
  // Without the tower F is 0 and each factor below is 1. At 10, HP is six times the base, and DD
  // and armour double; DD starts from the raw row value, without the 0.6 of Begin.
  const auto F = static_cast<float>(tower != nullptr ? tower->INFITOWERLEVEL : 0);
  MonsterName = Titled(*row, "orange");
  Mon_NameText->SetText(MonsterName);
  Mon_maxhp = Float(*row, &MonDB::Row::HP) * 3.5F * (1 + 0.5F * F);
  Mon_curhp = Mon_maxhp;
  MonDD = Float(*row, &MonDB::Row::DD) * (1 + 0.1F * F);
  MonPV = Float(*row, &MonDB::Row::PV) * (1 + 0.1F * F);
  MonHit = (Float(*row, &MonDB::Row::HIT) - player.Dodge) * (1 + 0.02F * F);
  MonDotResist = std::min(MonDotResist, 0.8F);
  ApplyPlayerAdjustments(true);
  Finish(ResetSize, ResetSize, "IsSpawn");
}

void Monsterslot::InitMon_Raid(int MonID, const std::string& type, int BodyID, int HeadID, int WingID) {
  const MonDB::Row* main = Begin(MonID, type);
  if (main == nullptr) return;
  const MonDB::Row* body = MonRow(BodyID);
  const MonDB::Row* head = MonRow(HeadID);
  const MonDB::Row* wing = MonRow(WingID);
  // Begin has already marked the slot alive, so a missing part has to mark it dead again; the
  // caller then finds no live monster and refuses the wave.
  if (body == nullptr || head == nullptr || wing == nullptr) {
    isDeath = true;
    Root->SetActive(false);
    return;
  }
  MonsterName.clear();
  if (Int(*main, &MonDB::Row::TitleEffect) != 0) MonsterName = main->Title_KOR + "\n";
  MonsterName += main->DisplayName_KOR;
  Mon_NameText->SetText(MonsterName);
  // The boss is put together from its parts: HP from main and body, armour and evasion from the
  // body, hit and crit from the wing, skills from the head. A main HP of 2000 and a body HP of
  // 1000 give 4500.
  Mon_maxhp = (Float(*body, &MonDB::Row::HP) + Float(*main, &MonDB::Row::HP)) * 1.5F;
  Mon_curhp = Mon_maxhp;
  MonLv = Int(*main, &MonDB::Row::Lv) + Int(*head, &MonDB::Row::Lv) + Int(*body, &MonDB::Row::Lv) +
          Int(*wing, &MonDB::Row::Lv);
  MonDD = Float(*wing, &MonDB::Row::DD) + Float(*body, &MonDB::Row::DD);
  MonDV = Float(*body, &MonDB::Row::DV);
  MonPV = Float(*body, &MonDB::Row::PV);
  MonHit = Float(*wing, &MonDB::Row::HIT);
  MonCrit = Float(*wing, &MonDB::Row::Crit);
  GetMonSkill(HeadID);
  ApplyPlayerAdjustments(false);
  Finish(ResetSize, ResetSize, "IsSpawnRaid");
  if (RaidManager* raid = RaidManager::TryInstance()) {
    raid->ShowSkillIcon(*this);
    raid->ShowInfo(MonsterName, MonLv, Mon_maxhp, MonDD, MonPV, MonDV, MonCrit);
  }
}

void Monsterslot::InitMon_GuildRaid(int MonID, const std::string& type, const std::string& bosscurhp) {
  const MonDB::Row* row = Begin(MonID, type);
  if (row == nullptr) return;
  MonsterName = Titled(*row, "orange");
  Mon_NameText->SetText(MonsterName);
  Mon_maxhp = Float(*row, &MonDB::Row::HP);
  // A boss HP text that is no number starts the boss at full HP.
  const std::optional<float> saved = TryCellFloat(bosscurhp);
  // The boss resumes at the saved HP while the bar keeps the table's maximum: 40000 of 100000
  // opens at 40%.
  HpSaved = saved.value_or(Mon_maxhp);
  Mon_curhp = HpSaved;
  DmgSaved = 0;
  MonDD = Float(*row, &MonDB::Row::DD);
  ApplyPlayerAdjustments(true);
  Finish(HpBarSize, MonBarSize, "IsSpawn");
  // The limit counts from the spawn, so the wait before BattleStart uses up part of the 20
  // seconds.
  Invoke(std::string(kGuildRaidTimer), kGuildRaidLimit, [this] { SendGuildRaidData(); });
}

void Monsterslot::InitMon_GodRaid(int MonID, const std::string& type) {
  const MonDB::Row* row = Begin(MonID, type);
  if (row == nullptr) return;
  MonsterName = Titled(*row, "purple");
  Mon_NameText->SetText(MonsterName);
  MonDD = Float(*row, &MonDB::Row::DD);
  ApplyPlayerAdjustments(true);
  Finish(HpBarSize, MonBarSize, "IsSpawn");
}

// Replaces the list, so InitMon_Raid can swap in the head's skills by calling it again. A 0 cell
// is an empty place.
void Monsterslot::GetMonSkill(int MonID) {
  Mon_Skills.clear();
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(MonID));
  if (row == nullptr) return;
  for (const TextCell* cell : {&row->Skill1, &row->Skill2, &row->Skill3, &row->Skill4, &row->Skill5}) {
    const int id = Int(*cell, "MonDB.Skill");
    if (id != 0) Mon_Skills.push_back(id);
  }
}

// ---- Fight -------------------------------------------------------------------------------

void Monsterslot::Arm() {
  Invoke(std::string(kAttack), AttackTime(), [this] { Attack(); });
}

void Monsterslot::Attack() {
  // A monster that cannot act skips its blow but keeps its timer; without Arm its attacks would
  // not come back when state clears.
  if (state == 1) {
    Arm();
    return;
  }
  NewBattleManager& battle = NewBattleManager::Instance();
  // Returning without Arm is how the chain ends once the fight is over or the monster is dead.
  if (!battle.BattleState || isDeath) return;
  engine::Random& rng = GetGame().Service<engine::Random>();
  ran = static_cast<float>(rng.Range(0, 100));
  if (MonHit < ran) {
    battle.ShowPlayerDamagedText("MISS", "회피", false);
    battle.CheckDeath();
  } else {
    if (MonDD == 0) return;
    const float D = Player::Instance().Def;
    DmgReduce = D * 0.0005F;
    // Defence works twice, as a share and as a flat cut: MonDD 2000 against Def 1000 gives 2000 *
    // 0.5 - 250 = 750. The share stops growing at 0.8, reached at Def 1600.
    dmg = MonDD * (1 - std::min(DmgReduce, 0.8F)) - D * 0.25F;
    if (dmg <= 0) dmg = 1;
    const bool crit = ran <= MonCrit;
    if (crit) dmg *= 2;
    battle.TakeDamage(AttackDmg(dmg), "공격", crit, EffectID);
    BattleItemHooks& items = engine::CurrentService<BattleItemHooks>();
    // A copy is walked because GetMonSkill rebuilds Mon_Skills, which would break the loop if a
    // skill led to a new spawn.
    const std::vector<int> skills = Mon_Skills;
    for (int skill : skills) {
      // The blow above may have ended the fight; the skills act through this slot.
      if (!battle.BattleState) break;
      items.SkillAttacks(skill, true, SlotIndex);
    }
  }
  Arm();
}

float Monsterslot::AttackTime() const {
  const float base = Debuff_Timer[4] > 0 ? MonAttackSpeed * 1.3F : MonAttackSpeed;
  // A monster row without an attack speed still waits a moment between blows.
  return std::max(base, 0.05F);
}

float Monsterslot::AttackDmg(float damage) const {
  return Debuff_Timer[7] > 0 ? damage * (1 - Debuff_Count[7]) : damage;
}

void Monsterslot::TakeDamage(float Damage, const std::string& AttackType, bool isCrit,
                             const std::string& Effect) {
  if (isDeath) return;
  random = GetGame().Service<engine::Random>().Range(0.0F, 100.0F);
  if (random <= MonDV) {
    ShowMonDamagedText("MISS", "회피", false);
    return;
  }
  // Armour works in thousandths: 300 turns 1000 damage into 700, and 1000 or more leaves the
  // minimum of 1.
  Damage -= Damage * MonPV * 0.001F;
  if (AttackType == "물리공격") {
    Damage -= Damage * MonAtkresist;
  } else if (AttackType == "마법공격") {
    // Debuff 13 lowers magic resistance and can take it below 0: 0.1 less 0.3 turns 1000 damage
    // into 1200.
    Damage -= Damage * (MonMAtkresist - Debuff_Count[13]);
  }
  BattleFeedbackHooks& feedback = engine::CurrentService<BattleFeedbackHooks>();
  if (Damage <= 0) {
    feedback.AddDps(1);
    Mon_curhp -= 1;
    DmgSaved += 1;
    ShowMonDamagedText("1", AttackType, false);
  } else {
    feedback.AddDps(Damage);
    Mon_curhp -= Damage;
    DmgSaved += Damage;
    // The number is shown before HealthBarRefresh, since ShowMonDamagedText stays silent once
    // isDeath is set and the killing blow would go unseen.
    ShowMonDamagedText(core::FormatN0(Damage), AttackType, isCrit);
  }
  DamageEffect_Mon(Effect);
  HealthBarRefresh();
  NewBattleManager::Instance().CheckDeath();
}

void Monsterslot::ShowMonDamagedText(const std::string& Damage, const std::string& Type, bool isCrit) const {
  if (engine::CurrentService<FightLinks>().Optical_Bool(3) || isDeath) return;
  engine::CurrentService<BattleFeedbackHooks>().ShowMonText(SlotIndex, Damage, Type, isCrit);
}

void Monsterslot::DamageEffect_Mon(const std::string& Effect) const {
  if (engine::CurrentService<FightLinks>().Optical_Bool(2) || Effect == "0") return;
  Mon_DamageEffect->SetActive(true);
  Mon_DamageEffect->SetSprite(Effect);
  Mon_DamageEffect_Ani->SetTrigger("IsDamaged");
}

void Monsterslot::HealthBarRefresh() {
  if (Mon_curhp <= 0) {
    DeathMonster();
    Mon_curhp = 0;
  }
  Mon_HealthBarImage->SetFillAmount(Mon_maxhp > 0 ? Mon_curhp / Mon_maxhp : 0.0F);
  Mon_HealthBarText->SetText(core::FormatN0(Mon_curhp) + " / " + core::FormatN0(Mon_maxhp));
}

void Monsterslot::DeathMonster() {
  // This test, with isDeath set before the reward, makes a kill pay once. The tower type earns
  // nothing here; CheckDeath calls the tower's UpLevel instead.
  if (isDeath) return;
  isDeath = true;
  MonsterAni->SetInteger(std::string(SpawnFlag()), 0);
  if (Montype != "도전의탑") EarnReward();
}

void Monsterslot::DeathMonster_Removed() {
  isDeath = true;
  MonsterAni->SetInteger(std::string(SpawnFlag()), 0);
}

// isDeath stays as it was, so a hidden slot may still read as alive; counts of live monsters must
// stop at MonHowmany.
void Monsterslot::RemoveMonster() {
  CancelInvoke(kTick);
  CancelInvoke(kAttack);
  Root->SetActive(false);
}

void Monsterslot::InvokeStopAttack() {
  CancelInvoke(kAttack);
}

// Beyond the status effects this stops the attack and tick timers, so a caller in mid-fight has to
// start both again.
void Monsterslot::RemoveAllBuffs() {
  CancelInvoke(kAttack);
  CancelInvoke(kTick);
  Mon_DamageEffect->SetActive(false);
  Debuff_Count.fill(0);
  Debuff_Timer.fill(0);
  for (engine::Panel* icon : Mon_Debuffpanels) icon->SetActive(false);
  for (engine::Text* label : DebuffStack) label->SetText("");
  MonImage->SetColor(engine::Color::White());
  state = 0;
}

void Monsterslot::SendGuildRaidData() {
  Mon_curhp = 0;
}

void Monsterslot::ShowMon() const {
  engine::CurrentService<FightLinks>().ShowMonsterData(NowMon, Sprite);
}

}  // namespace game
