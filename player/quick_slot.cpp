/*
 * Runs one consumable slot: it loads the stored item id, draws the item, spends it on a tap or
 * timer tick, and holds back further uses while a delay runs. ID is the state the rest derives
 * from: RefreshItem turns it into cooldown, required level and skill values, while Noitem clears
 * the display when ID is 0. Taps and automatic ticks both enter UsingItem, which places an item in
 * placing mode and otherwise goes through UseKind4. Redrawing an item also saves the ids of all
 * slots.
 */
#include "player/quick_slot.h"

#include <array>

#include "combat/battle_manager.h"
#include "combat/battle_state_holder.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/job_db.h"
#include "data/tables/map_db.h"
#include "economy/item_panel_seam.h"
#include "economy/items/shop_manager.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/item_icon.h"
#include "player/player.h"
#include "player/potion_system.h"
#include "player/quick_slot_placing.h"
#include "shell/encrypted_player_prefs.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

constexpr engine::Color kGrey{0.5F, 0.5F, 0.5F, 1};

const ITEMDB::Row* ItemRow(int id) { return ITEMDB::Instance().Find_Id(Key(id)); }

ItemPanelSeam& Panel() { return engine::Game::Current().Service<ItemPanelSeam>(); }
const BattleStateHolder& Fight() { return engine::Game::Current().Service<BattleStateHolder>(); }

bool SkillOn() {
  const BattleManager* battle = BattleManager::TryInstance();
  return battle != nullptr && battle->isSkillon;
}

bool PressFight() {
  const BattleManager* battle = BattleManager::TryInstance();
  return battle != nullptr && battle->isPressFight;
}

// A missing inventory counts as an empty bag, so callers take the same path as for an item that
// has run out.
int BagCount(int id) {
  const Inventory* bag = Inventory::TryInstance();
  return bag == nullptr ? 0 : bag->isCheckHaveItem_find(id);
}

}  // namespace

std::string QuickSlot::Key() const {
  return Player::Instance().PlayerName + "QuickSlot" + std::to_string(slotnum);
}

void QuickSlot::Start() {
  const int stored = EncryptedPlayerPrefs::GetInt(Key());
  if (stored == 0) return;
  ID = stored;
  StopAuto();
  quick_slots::StopSetItemSlot();
  // RefreshItem saves every slot, and a slot that has not read its id yet would be written as 0.
  // The delay gives the others time to load first.
  Invoke(std::string(kRefreshTimer), kLoadDelay, [this] { RefreshItem(); });
}

void QuickSlot::ClearCooldown() {
  Curtime = 0;
  isDelayed = false;
  CancelInvoke(kCoolTimer);
  if (coolText != nullptr) coolText->SetText("");
  if (coolFill != nullptr) coolFill->SetFillAmount(0);
}

// Callers set ID first: a nonzero id is handed to RefreshItem, and only 0 reaches the clearing
// below.
void QuickSlot::Noitem() {
  if (ID != 0) {
    RefreshItem();
    return;
  }
  if (icon != nullptr) icon->SetActive(false);
  if (autoMark != nullptr) autoMark->SetActive(false);
  if (countText != nullptr) countText->SetText("");
  isAuto = false;
  CancelInvoke(kUseTimer);
  ClearCooldown();
}

void QuickSlot::RefreshItem() {
  if (Curtime > 0) {
    UIManager::Toast("대기 시간 중에는 변경이 불가능 합니다.", false);
    quick_slots::StopSetItemSlot();
    return;
  }
  const ITEMDB::Row* row = ItemRow(ID);
  if (row == nullptr) {
    // An id the item table does not hold (an old save) empties the slot.
    ID = 0;
    // ID is already 0 here, so Noitem clears the slot instead of calling back into this method.
    Noitem();
    return;
  }
  if (icon != nullptr) {
    icon->SetSprite(ItemSprite(row->ItemSprite));
    icon->SetActive(true);
  }
  if (autoMark != nullptr) autoMark->SetActive(false);
  isAuto = false;
  CancelInvoke(kUseTimer);
  // Skill5 doubles as the cooldown and ExtraExp as the required level; a cell that does not parse
  // gives 0, meaning no cooldown or no level limit.
  time = TryCellFloat(row->Skill5).value_or(0);
  Require_LV = TryCellInt(row->ExtraExp).value_or(0);
  RefreshHowmany();
  ClearCooldown();
  quick_slots::QuickSlotSaveAll();
  SetSkills(ID);
}

// Zero and unreadable cells are dropped, so positions are lost: cells 0, 7, 0, 0, 5 give Skills
// {7, 5}, and front() is the first nonzero value, not Skill1. An unknown id leaves the type at 0
// and the list empty.
void QuickSlot::SetSkills(int iD) {
  Skills.clear();
  itemtype = 0;
  itemsubtype = 0;
  const ITEMDB::Row* row = ItemRow(iD);
  if (row == nullptr) return;
  itemtype = TryCellInt(row->ItemType).value_or(0);
  itemsubtype = TryCellInt(row->ItemSecondType).value_or(0);
  for (const TextCell* cell : {&row->Skill1, &row->Skill2, &row->Skill3, &row->Skill4, &row->Skill5}) {
    const int value = TryCellInt(*cell).value_or(0);
    if (value != 0) Skills.push_back(value);
  }
}

// Running out greys the icon and stops automatic use but keeps ID, so the item stays visible in
// the slot and the colour returns when the count is redrawn above 0.
void QuickSlot::RefreshHowmany() {
  const int held = BagCount(ID);
  if (countText != nullptr) countText->SetText(std::to_string(held));
  if (held <= 0) {
    if (icon != nullptr) icon->SetColor(kGrey);
    StopAuto();
  } else if (icon != nullptr) {
    icon->SetColor(engine::Color::White());
  }
}

void QuickSlot::RemoveItem() {
  ID = 0;
  Noitem();
}

void QuickSlot::PutItemLoad(int newID) {
  ID = newID;
  Noitem();
}

// The old timer is cancelled first so that only one repeating use runs. With a start delay of 0
// the first use does not wait for the period.
void QuickSlot::StartAuto() {
  CancelInvoke(kUseTimer);
  InvokeRepeating(std::string(kUseTimer), 0, kAutoPeriod, [this] { UsingItem(); });
  if (autoMark != nullptr) autoMark->SetActive(true);
  isAuto = true;
}

void QuickSlot::StopAuto() {
  CancelInvoke(kUseTimer);
  if (autoMark != nullptr) autoMark->SetActive(false);
  isAuto = false;
}

void QuickSlot::CheckAutoSkill() {
  if (isAuto) {
    if (!IsInvoking(kUseTimer)) InvokeRepeating(std::string(kUseTimer), 0, kAutoPeriod, [this] { UsingItem(); });
  } else {
    CancelInvoke(kUseTimer);
  }
}

void QuickSlot::PressAuto() {
  if (ID == 0) return;
  const ITEMDB::Row* row = ItemRow(ID);
  if (row == nullptr || TryCellFloat(row->Skill5).value_or(0) <= 0) return;
  CancelInvoke(kGaugeTimer);
  InvokeRepeating(std::string(kGaugeTimer), 0, kGaugePeriod, [this] { Invoke_AutoGaugeUp(); });
}

// Ticks at 0, 0.5 and 1.0 seconds bring Autogauge to 1, 2 and 3; only 3 exceeds kGaugeToggle, so
// the mode flips after about one second unless PullAuto resets the count before. Below the
// required level nothing is counted.
void QuickSlot::Invoke_AutoGaugeUp() {
  if (Player::Instance().Lv < Require_LV) return;
  Autogauge += 1;
  if (Autogauge <= kGaugeToggle) return;
  if (isAuto) {
    StopAuto();
  } else if (BagCount(ID) < 1) {
    RemoveItem();
  } else {
    StartAuto();
  }
  PullAuto();
}

void QuickSlot::PullAuto() {
  Autogauge = 0;
  CancelInvoke(kGaugeTimer);
}

void QuickSlot::PlaceChosenItem() {
  // The slot's item stays while its cooldown runs, so nothing is moved or
  // emptied for a refused placement.
  if (Curtime > 0) {
    UIManager::Toast("대기 시간 중에는 변경이 불가능 합니다.", false);
    return;
  }
  // Must run before ID is assigned: afterwards this slot would itself hold the chosen id and be
  // emptied too.
  quick_slots::CheckSetItemSameSlot();
  ID = engine::Game::Current().Service<QuickSlotPlacing>().slotselectingID;
  RefreshItem();
  SetSkills(ID);
}

void QuickSlot::UsingItem() {
  if (isMoving) {
    if (SkillOn()) {
      UIManager::Toast("전투중에는 변경이 불가능 합니다.", false);
    } else {
      PlaceChosenItem();
    }
    quick_slots::StopSetItemSlot();
    return;
  }
  if (ID == 0) return;
  if (BagCount(ID) <= 0) {
    UIManager::Toast("아이템이 부족합니다.", false);
    RemoveItem();
    CancelInvoke(kUseTimer);
    return;
  }
  // Automatic ticks skip this test because Invoke_AutoGaugeUp already checks the level before it
  // starts them.
  if (Player::Instance().Lv < Require_LV && !isAuto) {
    UIManager::Toast("사용이 불가능한 레벨입니다.", false);
    RemoveItem();
    CancelInvoke(kUseTimer);
    return;
  }
  if (isDelayed) return;
  if (itemtype == 4) {
    if (itemsubtype == 9 && !Fight().BattleState) return;  // potions only in a running fight
    UseKind4();
  }
  if (ID == 0) return;  // the use emptied the slot
  isDelayed = true;
  RefreshHowmany();
  const float wait = Curtime;
  Invoke(std::string(kCoolTimer), wait, [this] { CheckCoolTime(); });
}

void QuickSlot::UseKind4() {
  ItemPanelSeam& panel = Panel();
  const int first = Skills.empty() ? 0 : Skills.front();
  switch (itemsubtype) {
    case 0:
    case 1: break;
    case 2:
      for (int value : std::vector<int>(Skills)) panel.Consumed_Skill(value, ID, static_cast<int>(Skills.size()));
      break;
    case 3: panel.Consumed_LearnRecipe(first, ID); break;
    case 4: UIManager::Toast(Player::Localization("SystemMassage/가방사용"), false); break;
    case 5: panel.Consumed_ChangeJob(first, ID); break;
    case 6:
      if (Player::Instance().NowLocate == kSummonAltarMap) {
        if (!PressFight()) panel.Consumed_SummonBoss(first, ID);
      } else if (!isAuto) {
        UIManager::Toast(Player::Localization("SystemMassage/소환제단사용가능"), false);
      }
      break;
    case 7: panel.Consumed_EarnCloth(first, ID); break;
    case 8:
      if (ShopManager* shop = ShopManager::TryInstance()) shop->ShowPackageInfo_Button(ID);
      break;
    case 9:
      if (PotionSystem* potions = PotionSystem::TryInstance(); potions != nullptr && potions->UsingPotion(ID)) {
        // Premium players wait half: a time of 10 gives Curtime 5. A cooldown already set is kept.
        if (Curtime == 0) Curtime = Player::Instance().isPremium ? time / 2 : time;
      }
      break;
    case 10: {
      // The qualified name is needed because QuickSlot::Key hides the free function inside this
      // class.
      const MapDB::Row* map = MapDB::Instance().Find_mapID(game::Key(Player::Instance().NowLocate));
      // A map without a row reads as FALSE and leaves at the break below, which is why map can be
      // used unchecked afterwards.
      const std::string pass = map == nullptr ? "FALSE" : map->UsePassItem;
      if (Fight().CantBattle || pass != "TRUE") {
        if (pass == "FALSE") UIManager::Toast("던전에서만 사용이 가능합니다.", false);
        break;
      }
      const int need = TryCellInt(map->UseHowmany).value_or(0);
      if (BagCount(BattleManager::kPassTicket) < need) {
        UIManager::Toast("아이템이 부족합니다.", false);
        break;
      }
      if (BattleManager* battle = BattleManager::TryInstance()) {
        battle->usingTicketSlotnum = slotnum;
        battle->UsingPassTicket();
      }
      break;
    }
    case 15: UseLevelUp(); break;
    default: UIManager::Toast("퀵슬릇 사용이 불가능한 아이템 입니다.", false); break;
  }
}

bool QuickSlot::UseLevelUp() {
  Player& player = Player::Instance();
  const auto canRise = [&player] {
    return player.Lv < Player::kMaxLevel && JobDB::Instance().Find_ID(game::Key(player.JobID + 1)) != nullptr;
  };
  if (!canRise()) {
    UIManager::Toast("레벨을 초과 합니다.", false);
    return false;
  }
  // One item per use, and never a level past the last one.
  Inventory::Instance().removeSelectItem_Find(ID, 1);
  const int levels = Skills.empty() ? 0 : Skills.front();
  // The condition is tested again before each step, so an item worth 5 levels stops early when the
  // limit is reached, and the item is spent all the same.
  for (int i = 0; i < levels && canRise(); ++i) player.LvUp();
  if (SaveAndLoad* save = SaveAndLoad::TryInstance()) save->SaveInven();
  return true;
}

}  // namespace game
