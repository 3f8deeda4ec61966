/*
 * Runs gathering as a small fight against a target that does not hit back. A press of the button,
 * or the automatic loop, picks a target from the current map's spawn rows, GatherSetting loads its
 * values, and a repeating stroke takes GatherAtk off its health until it is used up or the strokes
 * run out. Either end leads to falseMonObject_Gather, which hides the target and starts the next
 * one while Autobattle is on. The state is shared through BattleManager: isFight is up while
 * strokes count, isPressFight stays up longer to hold off a new start, and Autobattle keeps the
 * loop going.
 */
#include "combat/gathering.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "combat/battle_manager.h"
#include "combat/drop_roll.h"
#include "combat/fight_links.h"
#include "combat/kill_reward_hooks.h"
#include "combat/locate_manager.h"
#include "combat/table_reads.h"
#include "core/number_format.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/event_drop_db.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_db.h"
#include "data/tables/mon_drop_db.h"
#include "data/tables/mon_item_skill_db.h"
#include "data/tables/mon_spawn_db.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/player.h"
#include "player/player_gears.h"
#include "player/player_visual_manager.h"
#include "player/skill_holder.h"
#include "player/stat_formula.h"
#include "shell/bar_colors.h"
#include "shell/game_managers.h"
#include "shell/save_and_load.h"
#include "shell/sound_manager.h"
#include "shell/ui_manager.h"
#include "social/guild_skill_bonus.h"

namespace game {
namespace {

using combat_cells::Float;
using combat_cells::Int;

BattleManager& Shared() {
  return BattleManager::Instance();
}

// Returns 0 when there is no gear object, which the callers treat the same as an empty tool slot.
int Tool() {
  const PlayerGears* gears = PlayerGears::TryInstance();
  return gears != nullptr ? gears->GetGearID(PlayerGears::kGatheringTool) : 0;
}

// The member pointer chooses which weapon list to read. Its first entry is the key of the skill
// row; an empty list, a missing manager or an unknown key gives null, and the caller then skips
// that bonus.
const MonItemSkillDB::Row* WeaponRow(std::vector<int> PlayerVisualManager::*list) {
  const PlayerVisualManager* visual = PlayerVisualManager::TryInstance();
  if (visual == nullptr || (visual->*list).empty()) return nullptr;
  return MonItemSkillDB::Instance().Find_Id(Key((visual->*list).front()));
}

void BattleStat() {
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetBattleStat();
}

}  // namespace

void BattleGathering::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "BattleGathering");
  MonsterObject = &root.Add<engine::Panel>("GatherMonster");
  MonImage = &MonsterObject->Add<engine::Image>("GatherMon_Image");
  MonsterAni = &MonsterObject->Add<engine::Animator>("GatherMon_Ani");
  Mon_NameText = &MonsterObject->Add<engine::Text>("GatherMon_Name");
  Mon_HealthBarImage = &MonsterObject->Add<engine::Image>("GatherMon_HpBar");
  Mon_HealthBarImage->SetColor(bar_colors::kHealth);
  Mon_HealthBarText = &MonsterObject->Add<engine::Text>("GatherMon_HpText");
  Mon_DamageEffect = &MonsterObject->Add<engine::Image>("GatherMon_DamageEffect");
  Mon_DamageEffect_Ani = &MonsterObject->Add<engine::Animator>("GatherMon_DamageEffectAni");
  Mon_DamageEffect_Raid = &MonsterObject->Add<engine::Image>("GatherMon_DamageEffectRaid");
  Mon_DamageRaidEffect_Ani = &MonsterObject->Add<engine::Animator>("GatherMon_DamageEffectRaidAni");
  for (int i = 0; i < kStatusEntries; ++i) {
    engine::Panel& icon = MonsterObject->Add<engine::Panel>("GatherMon_Debuff" + std::to_string(i));
    icon.SetActive(false);
    Mon_Debuffpanels[static_cast<std::size_t>(i)] = &icon;
  }
  MonsterObject->SetActive(false);
  PlayerBuffImage = &root.Add<engine::Image>("Gather_PlayerBuffImage");
  PlayerBuffImage->SetActive(false);
  for (int i = 0; i < 2; ++i) {
    engine::Panel& icon = root.Add<engine::Panel>("Gather_PlayerBuff" + std::to_string(i));
    icon.SetActive(false);
    Player_Buffpanels[static_cast<std::size_t>(i)] = &icon;
  }
  engine::Panel& drops = root.Add<engine::Panel>("GatherDropPanel");
  ItemEarnPanel.Build(drops, "GatherEarnPanel", kToastPanels);
  // The gathering map's bar offers the button; without the map buttons it
  // hangs under our own root.
  engine::Widget* bar = &root;
  // LocateManager has to exist before this Awake runs for the button to land on the map's bar.
  // CombatScene::Build creates it before it calls EffectsScene::Build.
  if (LocateManager* locate = LocateManager::TryInstance()) bar = locate->MapButtons[3];
  GatherButton = &bar->Add<engine::Button>("Bt_AutoGather");
  GatherButtonText = &GatherButton->Caption();
  GatherButtonText->SetText(std::string(kCaptionOff));
  GatherButton->AddOnClick([this] { AutoGatherSetting_Button(); });
}

// ---- Button and target choice ----------------------------------------------------------

void BattleGathering::AutoGatherSetting_Button() {
  BattleManager& bm = Shared();
  // A press while the loop is on just clears the flag and the caption. Strokes already scheduled
  // run to their end, and falseMonObject_Gather reads the flag after hiding the target to decide
  // how to go on.
  if (bm.Autobattle) {
    AutoBattleEnd();
    return;
  }
  // isPressFight is tested as well as isFight because it stays up through the hide and wait delays
  // after the last stroke.
  if (bm.isFight || bm.isPressFight || bm.isdungeonFight) return;
  if (Tool() == 0) {
    NoTool();
    StartSequence(AfterTime());
    return;
  }
  bm.Autobattle = true;
  GatherButtonText->SetText(std::string(kCaptionOn));
  StartingGather_button();
}

void BattleGathering::NoTool() const {
  UIManager::Toast(kNoTool, false);
  // The loop is switched off too, since this is also reached between two targets when the tool has
  // been taken off.
  AutoBattleEnd();
}

void BattleGathering::AutoBattleEnd() const {
  Shared().Autobattle = false;
  GatherButtonText->SetText(std::string(kCaptionOff));
}

void BattleGathering::StartingGather_button() {
  // The tool is checked again here because falseMonObject_Gather calls this method directly, after
  // waits in which the gear may have changed.
  if (Tool() == 0) {
    NoTool();
    return;
  }
  std::vector<int> targets;
  // A fault in the spawn rows is logged and ends this start, so the exception does not leave the
  // button handler or the sequence.
  try {
    const std::string map = Key(Player::Instance().NowLocate);
    for (const MonSpawnDB::Row* row :
         FindRowGroup(MonSpawnDB::Instance(), &MonSpawnDB::Row::SpawnMapID, &MonSpawnDB::Row::num, map)) {
      if (static_cast<int>(targets.size()) == kMaxTargets) break;
      targets.push_back(Int(row->MonID, "MonSpawnDB.MonID"));
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "gathering: spawn rows: %s\n", error.what());
    return;
  }
  if (targets.empty()) return;
  const float power = Player::Instance().GatherAtk;
  // Counts the power thresholds reached, which sets how many targets from the front of the list
  // can be drawn. Two reached with four targets draws position 0 or 1; five reached with three
  // targets is cut to 0 to 2. With none reached both bounds are 0 and the first target is taken.
  const auto tier =
      static_cast<int>(std::count_if(kTiers.begin(), kTiers.end(), [power](float t) { return power >= t; }));
  const int pick =
      GetGame().Service<engine::Random>().Range(0, std::min(tier, static_cast<int>(targets.size())));
  GatherSetting(targets[static_cast<std::size_t>(pick)]);
}

// ---- Start -----------------------------------------------------------------------------------

const MonDBRow* BattleGathering::BuildTarget(int ID, bool levelAdjust, float extraHp) {
  // The row is looked up before any field is written, so an unknown id returns null and leaves the
  // previous target's values in place.
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(ID));
  if (row == nullptr) {
    std::fprintf(stderr, "gathering: no monster row %d\n", ID);
    return nullptr;
  }
  NowMon = ID;
  MonImage->SetSprite(row->MonSprite);
  MonsterName = "<color=orange>" + row->DisplayName_KOR + "</color>";
  std::string shown = MonsterName;
  if (Int(*row, &MonDB::Row::TitleEffect) != 0) shown = row->Title_KOR + "\n" + MonsterName;
  Mon_NameText->SetText(shown);
  MonLv = Int(*row, &MonDB::Row::Lv);
  // The extra health goes in before the current value is copied, so the target starts with a full
  // bar.
  Mon_maxhp = Float(*row, &MonDB::Row::HP) + extraHp;
  Mon_curhp = Mon_maxhp;
  Mon_maxmp = Float(*row, &MonDB::Row::MP);
  Mon_curmp = Mon_maxmp;
  MonDD = Float(*row, &MonDB::Row::DD);
  MonDV = Float(*row, &MonDB::Row::DV);
  MonPV = Float(*row, &MonDB::Row::PV);
  MonHit = Float(*row, &MonDB::Row::HIT);
  MonCrit = Float(*row, &MonDB::Row::Crit);
  Mon_Skills.clear();
  // A skill cell of 0 means none and is skipped, so Mon_Skills has no gaps and keeps the column
  // order.
  for (const TextCell* cell : {&row->Skill1, &row->Skill2, &row->Skill3, &row->Skill4, &row->Skill5}) {
    const int id = Int(*cell, "MonDB.Skill");
    if (id != 0) Mon_Skills.push_back(id);
  }
  if (levelAdjust) {
    const int m = MonLv;
    const int p = Player::Instance().Lv;
    // A monster five levels above the player gets 50 more MonPV and 15 more MonDV. Five levels
    // below, the gap counts as 10, which takes 30 off MonDV and 40 off MonPV. Equal levels change
    // neither.
    if (p < m) {
      MonPV += static_cast<float>((m - p) * 10);
      MonDV += static_cast<float>((m - p) * 3);
    } else if (m < p) {
      MonDV -= static_cast<float>((p - m + 5) * 3);
      MonPV -= static_cast<float>((p - m + 5) * 4);
    }
    // The limits come after the level change, which can push both values below zero. MonDV also
    // has a ceiling of 80, while MonPV has none.
    MonDV = std::clamp(MonDV, 0.0F, 80.0F);
    MonPV = std::max(MonPV, 0.0F);
  }
  HealthBarRefresh();
  return row;
}

void BattleGathering::GatherSetting(int ID) {
  BattleManager& bm = Shared();
  // Either flag refuses the start, so whoever chains a new target must lower isPressFight first.
  if (bm.isFight || bm.isPressFight) return;
  // A target the table lacks is no gathering: nothing starts.
  if (MonDB::Instance().Find_Id(Key(ID)) == nullptr) {
    std::fprintf(stderr, "gathering: no monster row %d\n", ID);
    return;
  }
  const ITEMDB::Row* tool = ITEMDB::Instance().Find_Id(Key(Tool()));
  // The text "0" is the mark for no hit picture, which DamageEffect_Mon tests; a tool without an
  // item row gets it as well.
  attackeffectnum = tool != nullptr ? tool->AttackEffect : "0";
  AttackCount = kStrokes;
  // Both flags go up together but come down apart: the last stroke clears isFight, and the delay
  // sequence clears isPressFight once the target is hidden.
  bm.isPressFight = true;
  bm.isFight = true;
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetHPMP();
  BuildTarget(ID, true, 0);
  ShowTarget();
  // A high gathering speed never makes a zero-length repeating stroke.
  const double period = std::max(Player::Instance().Gather_Term, kMinGatherTerm);
  InvokeRepeating(std::string(kStroke), kFirstStroke, period, [this] { DamageStart_Gather(); });
}

void BattleGathering::ShowTarget() {
  Mon_DamageEffect->SetActive(false);
  MonsterObject->SetActive(true);
  MonsterAni->SetInteger("IsSpawn", 1);
  // Runs after BuildTarget has set the picture and values, and clears what the previous target
  // left in the effect arrays and icons.
  ResetAllbuff();
}

void BattleGathering::ResetAllbuff() {
  IsSuperArmor = false;
  Mon_Debuff_Count.fill(0);
  Player_Debuff_Count.fill(0);
  Mon_Debuff_Dmg.fill(0);
  Player_Debuff_Dmg.fill(0);
  Player_Buff_Count[0] = 0;
  Player_Buff_Dmg[0] = 0;
  MonImage->SetColor(engine::Color::White());
  PlayerBuffImage->SetActive(false);

  // The battle-time bonuses, rebuilt as at a spawn.
  Player& p = Player::Instance();
  // This reset has to come before the weapon blocks, because the Weapon5 block adds to whatever
  // ItemdmgUp_Physic already holds.
  p.ResetItemBonuses();
  BattleManager& bm = Shared();
  for (engine::Panel* icon : bm.Player_Debuffpanels) icon->SetActive(false);
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetStat();
  if (const MonItemSkillDB::Row* row = WeaponRow(&PlayerVisualManager::Weapon5)) {
    const SkillHolder& skills = GetGame().Service<SkillHolder>();
    // The smaller of the two sizes keeps the loop inside a skill list shorter than kDefaultUseMax.
    // Each empty cell adds the bonus once, so three empty cells with a PhysicDmg of 0.1 add 0.3.
    const std::size_t cells = std::min<std::size_t>(skills.Equip_Skills.size(), SkillHolder::kDefaultUseMax);
    for (std::size_t i = 0; i < cells; ++i) {
      if (skills.Equip_Skills[i] == 0)
        p.ItemdmgUp_Physic += Float(row->PhysicDmg, "MonItemSkillDB.PhysicDmg");
    }
    BattleStat();
  }
  if (const MonItemSkillDB::Row* row = WeaponRow(&PlayerVisualManager::Weapon9)) {
    // The RequiredMP cell serves as a share of MaxMana here: 0.2 with 500 mana gives 100. The
    // Weapon3 block below stores the same column unscaled.
    p.ItemHealthUp = Float(row->RequiredMP, "MonItemSkillDB.RequiredMP") * p.MaxMana;
    BattleStat();
  }
  if (const MonItemSkillDB::Row* row = WeaponRow(&PlayerVisualManager::Weapon3)) {
    p.ItemReduceMana = Float(row->RequiredMP, "MonItemSkillDB.RequiredMP");
    BattleStat();
  }
  if (GameManagers* hub = GameManagers::TryInstance()) hub->SetHPMP();
  Dps = 0;
  Dps_AttackCount = 0;
  for (engine::Panel* icon : Mon_Debuffpanels) icon->SetActive(false);
  for (engine::Panel* icon : Player_Buffpanels) icon->SetActive(false);
}

// ---- Strokes ------------------------------------------------------------------------------

void BattleGathering::DamageEffect_Mon() {
  if (attackeffectnum == "0") return;
  if (Shared().isRaid) {
    Mon_DamageRaidEffect_Ani->SetTrigger("IsDamaged_Raid");
    Mon_DamageEffect_Raid->SetSprite(attackeffectnum);
    return;
  }
  Mon_DamageEffect->SetActive(true);
  Mon_DamageEffect_Ani->SetTrigger("IsDamaged");
  Mon_DamageEffect->SetSprite(attackeffectnum);
}

void BattleGathering::DamageStart_Gather() {
  BattleManager& bm = Shared();
  // The count drops before anything else and the limit is tested below zero. Starting from 3 it
  // goes 2, 1, 0, -1, so the fourth stroke is the last, and that one still deals its damage first.
  AttackCount -= 1;
  if (bm.isFight) {
    const float power = Player::Instance().GatherAtk;
    // Without gathering power the stroke does no damage but still uses up one count, so the target
    // ends by running out of strokes.
    if (power > 0) {
      DamageEffect_Mon();
      if (Mon_curhp > 0) Mon_curhp -= power;
      if (SoundManager* sound = SoundManager::TryInstance()) sound->PlayChoppingSound();
    }
    // Less than one point left counts as finished. From 10 health, a power of 3 leaves 7, 4, 1 and
    // then -2, so the fourth stroke ends it; a power of 9.5 leaves 0.5 and ends it at once.
    // Setting 0 before the refresh keeps a negative number off the bar.
    if (Mon_curhp < 1) {
      Mon_curhp = 0;
      EarnReward_Gather();
      bm.isFight = false;
    }
    HealthBarRefresh();
  }
  if (AttackCount < 0) {
    PlayerDefeat_Gahter();
    bm.isFight = false;
    ResetAllbuff();
  }
  // Stops the repeating stroke after either end. Left running, it would keep lowering AttackCount
  // after a success until the defeat branch ran and switched the automatic loop off.
  if (!bm.isFight) CancelInvoke();
}

void BattleGathering::HealthBarRefresh() const {
  // A target with no maximum health shows an empty bar instead of dividing by zero.
  Mon_HealthBarImage->SetFillAmount(Mon_maxhp > 0 ? Mon_curhp / Mon_maxhp : 0.0F);
  Mon_HealthBarText->SetText(core::FormatN0(Mon_curhp) + " / " + core::FormatN0(Mon_maxhp));
}

// ---- Ends ------------------------------------------------------------------------------------

void BattleGathering::EarnReward_Gather() {
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(NowMon));
  {
    // The inner block keeps this guard alive across both drop passes, each of which can end in
    // SaveBag, and releases it before the hide sequence starts.
    const SaveAndLoad::OneBagSave oneSave;
    GiveDropToInvenTory_Lobby(row != nullptr ? Int(*row, &MonDB::Row::DropID) : 0);
    GiveDropToInvenTory_Event("채집");
  }
  MonsterAni->SetInteger("IsSpawn", 0);
  StartSequence(falseMonObject_Gather());
}

void BattleGathering::PlayerDefeat_Gahter() {
  MonsterAni->SetInteger("IsSpawn", 0);
  // Running out of strokes also ends the automatic loop. It must be switched off before the
  // sequence reads Autobattle, so that the sequence takes its closing branch.
  AutoBattleEnd();
  StartSequence(falseMonObject_Gather());
}

engine::Sequence BattleGathering::falseMonObject_Gather() {
  co_await engine::Wait(kHideDelay);
  MonsterObject->SetActive(false);
  BattleManager& bm = Shared();
  // Read after the hide delay, so a press of the button during that delay still stops the loop.
  if (bm.Autobattle) {
    co_await engine::Wait(Player::Instance().AutoBattleCount);
    // This has to be lowered before the next call, because GatherSetting refuses to start while
    // isPressFight is up.
    bm.isPressFight = false;
    StartingGather_button();
  } else {
    co_await engine::Wait(kAfterTime);
    // Another fight may have started during the wait; its isPressFight must then stay up.
    if (!bm.isFight) bm.isPressFight = false;
  }
}

engine::Sequence BattleGathering::AfterTime() {
  co_await engine::Wait(kAfterTime);
  BattleManager& bm = Shared();
  if (!bm.isFight) bm.isPressFight = false;
}

// ---- Drops -----------------------------------------------------------------------------------

void BattleGathering::DropSteps(int item, int count) {
  if (Inventory* bag = Inventory::TryInstance()) bag->AddtoInventory_Lobby(item, count);
  // The quest hook may be empty, so it is tested before the call.
  if (const auto& gather = engine::CurrentService<KillRewardHooks>().Quest_GatherCheck) gather(item, count);
  Shared().SaveEarnDungeonItem(item, count);
  const ITEMDB::Row* row = ITEMDB::Instance().Find_Id(Key(item));
  // The cell holds text, so the comparison is exact and any other spelling counts as no alert.
  if (row != nullptr && row->EarnAlert == "True") {
    if (InventoryManager* window = InventoryManager::TryInstance()) window->AddToDropList(item);
  }
  ShowItemPanel(item, count);
}

void BattleGathering::GiveDropToInvenTory_Lobby(int DropID) {
  const std::vector<const MonDropDB::Row*> group = DropGroupRows(DropID, "gathering");
  if (group.empty()) return;
  engine::Random& rng = GetGame().Service<engine::Random>();
  // Worked out once, so all rows of this pass share the same bonus even if hot time changes.
  const double factor = DropChanceFactor();
  for (const MonDropDB::Row* row : group) {
    // Each row is rolled on its own, so one target can give several items or none. A Rate of
    // 100000 with a factor of 1.5 is rolled as 150000, or 15 percent.
    if (!RollDrop(rng, static_cast<double>(Float(*row, &MonDropDB::Row::Rate)) * factor)) continue;
    const int count =
        RollCount(rng, Int(*row, &MonDropDB::Row::MinHowmnay), Int(*row, &MonDropDB::Row::MaxHowmany));
    DropSteps(Int(*row, &MonDropDB::Row::ItemID), count);
  }
  SaveAndLoad::SaveBag();
}

void BattleGathering::GiveDropToInvenTory_Event(const std::string& type) {
  const EventDropDB& table = EventDropDB::Instance();
  const core::DateTime reference = Player::Instance().eventDateTime;
  engine::Random& rng = GetGame().Service<engine::Random>();
  const double factor = DropChanceFactor();
  for (int pos = 0; pos < table.NumRows(); ++pos) {
    // Rows are fetched by their running number from 0; a number the table lacks is skipped and
    // does not end the pass.
    const EventDropDB::Row* row = table.Find_num(Key(pos));
    if (row == nullptr || row->type != type) continue;
    const std::optional<core::DateTime> expires = TryCellDateTime(row->expiredate);
    // An unreadable expiry date counts as expired. A date equal to the player's eventDateTime
    // still drops.
    if (!expires || *expires < reference) continue;
    // Both level bounds are inclusive and are compared with the target's own level from its table
    // row.
    if (MonLv < Int(*row, &EventDropDB::Row::minlv) || MonLv > Int(*row, &EventDropDB::Row::maxlv)) continue;
    if (!RollDrop(rng, static_cast<double>(Float(*row, &EventDropDB::Row::droprate)) * factor)) continue;
    const int count =
        RollCount(rng, Int(*row, &EventDropDB::Row::minhowmany), Int(*row, &EventDropDB::Row::maxhowmany));
    DropSteps(Int(*row, &EventDropDB::Row::id), count);
  }
  SaveAndLoad::SaveBag();
}

void BattleGathering::ShowItemPanel(int itemID, int Howmany) {
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(itemID));
  std::string sprite;
  // The id stands in as the label for an item without a row, with no picture: item 12 with a count
  // of 3 reads "12 X 3". A count of 1 adds no suffix.
  std::string line = Key(itemID);
  if (item != nullptr) {
    sprite = item->ItemSprite;
    line = Inventory::ChangeItemNameColor(item->DisplayName_KOR, Int(*item, &ITEMDB::Row::Rare));
  }
  if (Howmany > 1) line += " X " + std::to_string(Howmany);
  ItemEarnPanel.Show(sprite, line);
}

}  // namespace game
