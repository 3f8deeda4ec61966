/*
 * Carries out the use of a consumable item. Use checks the item's row, level and type, gathers its
 * non-zero Skill cells as arguments and switches on ItemSecondType to a handler or another
 * manager. A handler tests its conditions before it spends the item, so a refused use leaves the
 * item in the bag. InstallConsumSystem also puts five handlers behind ItemPanelSeam; calls made
 * that way do not pass through the level and type checks in Use.
 */
#include "economy/consum_system.h"

#include <algorithm>
#include <string>

#include "combat/battle_manager.h"
#include "combat/new_battle_manager.h"
#include "data/cell.h"
#include "data/tables/item_db.h"
#include "data/tables/skill_db.h"
#include "economy/craft_system.h"
#include "economy/daily_reward_system.h"
#include "economy/gift_event.h"
#include "economy/item_panel_seam.h"
#include "economy/items/shop_manager.h"
#include "economy/luckbox_manager.h"
#include "modes/raid/godmodemanager.h"
#include "player/avatar_shop.h"
#include "player/change_job_manager.h"
#include "player/changing_job.h"
#include "player/inventory.h"
#include "player/inventory_manager.h"
#include "player/player.h"
#include "player/potion_system.h"
#include "player/skill.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/time_manager.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// Daily counter slots the refill items touch.
constexpr int kRaidSlot = 0;
constexpr int kGodSlot = 6;
constexpr int kArenaSlot = 9;
// Slots 10 and 11 count the refills still allowed for slots 6 and 9. The raid slot has no such
// partner; ResetRaid limits it by a date instead.
constexpr int kGodRefillSlot = 10;
constexpr int kArenaRefillSlot = 11;

bool Guard() { return BackendInGame::Instance().CheckIsRealID(); }
void SaveInven() { SaveAndLoad::Instance().SaveInven(); }
int Count(int slot) { return TimeManager::Instance().DailyTimeCount.at(static_cast<std::size_t>(slot)); }

// Without a battle manager there is no fight to press, so the answer is false rather than an
// error.
bool PressFight() {
  BattleManager* battle = BattleManager::TryInstance();
  return battle != nullptr && battle->isPressFight;
}
bool CantBattle() {
  NewBattleManager* fight = NewBattleManager::TryInstance();
  return fight != nullptr && fight->CantBattle;
}

void ShowGodCount() {
  if (Godmodemanager* god = Godmodemanager::TryInstance()) god->ShowCount();
}

// A refill of `slot` that spends one of `refills`; a failed refill gives the spent one back.
void RefillWith(int slot, int refills, int itemID) {
  // The refill is spent before the increase is requested, so the failure callback has exactly one
  // to give back. It copies the slot number and receives the manager as its argument, so it holds
  // no reference to this call's locals.
  TimeManager& time = TimeManager::Instance();
  time.ConSumeCount(refills);
  time.IncreaseCount(slot, itemID, [refills](TimeManager& self) {
    self.GiveBackCount(refills);
    ShowGodCount();
  });
  // Not Godmodemanager.RefreshCount: it reads the counters back from the server,
  // which would undo this refill before its upload lands.
  ShowGodCount();
  SaveInven();
}

}  // namespace

// Zero cells are dropped and the rest close up: cells 12, 0, 15, 0, 0 give {12, 15}. A value's
// position therefore does not tell which Skill column it came from. An unknown item gives an empty
// list.
std::vector<int> ConsumSystem::Arguments(int itemID) {
  std::vector<int> args;
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(itemID));
  if (item == nullptr) return args;
  for (auto column : {&ITEMDB::Row::Skill1, &ITEMDB::Row::Skill2, &ITEMDB::Row::Skill3, &ITEMDB::Row::Skill4,
                      &ITEMDB::Row::Skill5}) {
    if (const int value = CellInt(*item, column); value != 0) args.push_back(value);
  }
  return args;
}

void ConsumSystem::Use(int itemID) {
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(itemID));
  if (item == nullptr) return;
  // Level is tested before type, so an item that is not a consumable can still get the level
  // message.
  if (Player::Instance().Lv < CellInt(*item, &ITEMDB::Row::UsingLevel)) {
    UIManager::Toast("사용 가능한 레벨이 아닙니다.", false);
    return;
  }
  if (CellInt(*item, &ITEMDB::Row::ItemType) != 4) return;
  const std::vector<int> args = Arguments(itemID);
  const int subType = CellInt(*item, &ITEMDB::Row::ItemSecondType);
  // The sub-types that act on a value do nothing without one.
  static constexpr int kNeedsValue[] = {2, 3, 4, 5, 6, 7, 16, 17, 19};
  // Sub-types 8, 9, 11, 12, 18, 20 and 21 run without a value. A sub-type listed here whose Skill
  // cells are all zero skips the whole switch, and the panel stays open.
  const bool needsValue = std::ranges::find(kNeedsValue, subType) != std::end(kNeedsValue);
  if (!(needsValue && args.empty())) {
    // The fallback 0 reaches no handler, because the cases that pass `first` are all in
    // kNeedsValue. A new case that uses it must be added there too.
    const int first = args.empty() ? 0 : args.front();
    switch (subType) {
      case 2: UseSkillBook(args, itemID); break;
      case 3: Consumed_LearnRecipe(first, itemID); break;
      case 4: Consumed_BoxOpen(first, itemID); break;
      case 5: Consumed_ChangeJob(first, itemID); break;
      case 6:
        if (Player::Instance().NowLocate != kSummonAltarMap) {
          UIManager::Toast("소환의 제단에서만 사용이 가능 합니다.", false);
        } else if (!PressFight()) {
          Consumed_SummonBoss(first, itemID);
        }
        break;
      case 7: Consumed_EarnCloth(first, itemID); break;
      case 8: ShopManager::Instance().ShowPackageInfo_Button(itemID); break;
      case 9:
        if (PotionSystem* potions = PotionSystem::TryInstance()) potions->UsingPotion(itemID);
        break;
      case 11:
        if (ChangingJob* change = ChangingJob::TryInstance()) change->OpenChagingJob();
        break;
      case 12: UsingDailyCheckItem(itemID); break;
      case 16: UsingBoostItem(first, itemID); break;
      case 17: UsingLevelBook(first, itemID); break;
      case 18: ResetRaid(itemID); break;
      case 19: Luckboxmanager::Instance().OpenLuckyPanel(itemID, first); break;
      case 20: ResetGodRaid(itemID); break;
      case 21: ChargeArena(itemID); break;
      default: break;
    }
    // Handlers report nothing back to Use, so the panel closes after a refusal or an unhandled
    // sub-type as well.
    InventoryManager::Instance().CloseBackpanel();
  }
}

void ConsumSystem::UseSkillBook(const std::vector<int>& skills, int itemID) {
  bool taught = false;
  // The call stands left of || so that it runs for each skill; with `taught` first, the loop would
  // stop teaching after the first success. A book of three skills with one already known teaches
  // the other two, given room, and costs one book.
  for (int skill : skills) taught = Consumed_Skill(skill, itemID, static_cast<int>(skills.size())) || taught;
  // A book that taught nothing stays in the bag.
  if (taught) Inventory::Instance().removeSelectItem_Find(itemID, 1);
}

// Teaches one skill and leaves removing the book to the caller, since a book may hold several.
// maxSkillnum is the number of skills in the whole book.
bool ConsumSystem::Consumed_Skill(int SkillID, int /*Itemid*/, int maxSkillnum) {
  Skill& skills = Skill::Instance();
  if (skills.isInvenfull(maxSkillnum)) {
    UIManager::Toast(Player::Localization("SystemMassage/스킬창포화"), false);
    return false;
  }
  if (skills.CheckSameSkill(SkillID)) {
    UIManager::Toast(Player::Localization("SystemMassage/이미배운스킬"), false);
    return false;
  }
  skills.AddSkillToS_Inventory(SkillID);
  SaveInven();
  const SkillDB::Row* row = SkillDB::Instance().Find_Id(Key(SkillID));
  // The skill is already added here, so a missing row only leaves the name blank in the message.
  const std::string name = row == nullptr ? std::string() : row->SkilldisplayName;
  UIManager::Toast(name + Player::Localization("SystemMassage/skilllearn") + name, true);
  return true;
}

void ConsumSystem::Consumed_LearnRecipe(int SKilllID, int itemID) {
  // True means the recipe was already known, and the item is kept. On false no further craft call
  // follows, only the message and the removal.
  if (CraftSystem::Instance().GetRecipe(SKilllID)) {
    UIManager::Toast("이미 배운 레시피 입니다.", false);
    return;
  }
  UIManager::Toast("새로운 레시피 습득!!", true);
  RemoveOneAndSave(itemID);
}

void ConsumSystem::Consumed_BoxOpen(int SkillID, int itemID) {
  if (!Guard()) return;
  Inventory& bag = Inventory::Instance();
  // Room is tested while the box is still in the bag, before any gift is given. The save comes
  // last so that it covers the gift, the removal and the sort.
  if (bag.Inventoryfull()) {
    UIManager::Toast("가방이 꽉 찼습니다", false);
    return;
  }
  GiftEvent::Instance().GiveGiftToInvenTory_Lobby(SkillID);
  bag.removeSelectItem_Find(itemID, 1);
  InventoryManager::Instance().Button_ItemSort();
  BackendInGame::Instance().Log_OpenBox(itemID);
  SaveInven();
}

void ConsumSystem::Consumed_ChangeJob(int SKilllID, int itemID) {
  if (!Guard()) return;
  // A reference, not a copy: the push_back below must change the manager's own list. The search
  // keeps a job from being listed twice.
  std::vector<int>& jobs = ChangeJobManager::Instance().HaveJobID;
  if (std::ranges::find(jobs, SKilllID) != jobs.end()) {
    UIManager::Toast("이미 존재하는 직업입니다.", false);
    return;
  }
  Inventory::Instance().removeSelectItem_Find(itemID, 1);
  jobs.push_back(SKilllID);
  UIManager::Toast("신규 직업이 추가 되었습니다.", true);
}

void ConsumSystem::Consumed_SummonBoss(int SKilllID, int itemID) {
  // A blocked battle ends the call silently, before the item is spent.
  if (CantBattle()) return;
  Inventory::Instance().removeSelectItem_Find(itemID, 1);
  NewBattleManager::Instance().SpawnMonster_SpawnBoss(SKilllID);
  SaveInven();
}

void ConsumSystem::Consumed_EarnCloth(int SKilllID, int itemID) {
  Inventory::Instance().removeSelectItem_Find(itemID, 1);
  AvartaShop::Instance().AddAvarta(SKilllID);
  UIManager::Toast("위장복 교환 성공", true);
  SaveInven();
}

// SkillID is a number of days here: 7 adds 7 * 1440 - 1 = 10079 minutes. The one minute comes off
// the total, not off each day.
void ConsumSystem::UsingBoostItem(int SkillID, int itemID) {
  if (!Guard()) return;
  // A day less a minute per unit.
  ShopManager::Instance().AddPremiumTime_min(SkillID * 1440 - 1);
  RemoveOneAndSave(itemID);
}

void ConsumSystem::UsingDailyCheckItem(int itemID) {
  if (!Guard()) return;
  DailyRewardSystem* calendar = DailyRewardSystem::TryInstance();
  // The item is spent only when the calendar exists and EarnDailyCheck reports success.
  if (calendar != nullptr && calendar->EarnDailyCheck()) RemoveOneAndSave(itemID);
}

void ConsumSystem::UsingLevelBook(int level, int itemID) {
  Player& player = Player::Instance();
  const int before = player.JobID;
  player.LvUp(level);
  // LvUp's effect is read from JobID, as level rows have consecutive ids within a job: going from
  // 120 to 123 spends the book, staying at 120 keeps it.
  if (player.JobID > before) RemoveOneAndSave(itemID);
}

void ConsumSystem::ResetRaid(int itemID) {
  if (!Guard()) return;
  if (Count(kRaidSlot) != 0) {
    UIManager::Toast("레이드를 횟수가 남아있습니다.", false);
    return;
  }
  // Refused while the server's date is earlier than the reset date; on the reset date itself the
  // test passes.
  if (Player::Instance().GetServerTime().Date() < BackendInGame::Instance().getRaidResetDate()) {
    UIManager::Toast("싱글레이드 초기화 횟수초과\n밤0시 횟수 초기화 됩니다.", false);
    return;
  }
  // No failure callback is passed, since no refill counter was spent beforehand.
  TimeManager::Instance().IncreaseCount(kRaidSlot, itemID);
  SaveInven();
}

void ConsumSystem::ResetGodRaid(int itemID) {
  if (!Guard()) return;
  if (Count(kGodSlot) != 0) {
    UIManager::Toast("신의길 횟수가 남아있습니다.", false);
    return;
  }
  if (Count(kGodRefillSlot) <= 0) {
    UIManager::Toast("신의 길 초기화 가능 횟수 초과\n밤0시 횟수 초기화 됩니다.", false);
    return;
  }
  RefillWith(kGodSlot, kGodRefillSlot, itemID);
}

void ConsumSystem::ChargeArena(int itemID) {
  if (!Guard()) return;
  // Unlike the raid resets, a charge is allowed with attempts left, as long as they are below the
  // limit. The message spells the limit out as 120, so its text must follow kArenaRefillBelow.
  if (Count(kArenaSlot) >= kArenaRefillBelow) {
    UIManager::Toast("남은 아레나 횟수가 120회 미만이여야 합니다.", false);
    return;
  }
  if (Count(kArenaRefillSlot) <= 0) {
    UIManager::Toast("아레나 충전 가능 횟수 초과\n밤0시 횟수 초기화 됩니다.", false);
    return;
  }
  RefillWith(kArenaSlot, kArenaRefillSlot, itemID);
}

void ConsumSystem::RemoveOneAndSave(int itemID) {
  Inventory::Instance().removeSelectItem_Find(itemID, 1);
  SaveInven();
}

void InstallConsumSystem(engine::Game& game) {
  game.Create<ConsumSystem>("ConsumSystem");
  ItemPanelSeam& seam = game.Service<ItemPanelSeam>();
  // The hooks look the instance up on each call instead of holding a reference to the object
  // created above.
  const auto consum = []() -> ConsumSystem& { return ConsumSystem::Instance(); };
  // The bool result is dropped, so a caller through the seam is not told whether the skill was
  // learned.
  seam.Consumed_Skill = [consum](int value, int item, int count) { consum().Consumed_Skill(value, item, count); };
  seam.Consumed_LearnRecipe = [consum](int value, int item) { consum().Consumed_LearnRecipe(value, item); };
  seam.Consumed_ChangeJob = [consum](int value, int item) { consum().Consumed_ChangeJob(value, item); };
  seam.Consumed_SummonBoss = [consum](int value, int item) { consum().Consumed_SummonBoss(value, item); };
  seam.Consumed_EarnCloth = [consum](int value, int item) { consum().Consumed_EarnCloth(value, item); };
}

}  // namespace game
