// The kill payment of a monster slot and the drop rolls and drop toasts of
// the battle controller.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "combat/battle_manager.h"
#include "combat/drop_roll.h"
#include "combat/fight_links.h"
#include "combat/kill_reward_hooks.h"
#include "combat/locate_manager.h"
#include "combat/monsterslot.h"
#include "combat/new_battle_manager.h"
#include "combat/table_reads.h"
#include "data/cell.h"
#include "data/row_group.h"
#include "data/tables/event_drop_db.h"
#include "data/tables/item_db.h"
#include "data/tables/mon_db.h"
#include "data/tables/mon_drop_db.h"
#include "modes/raid/raid_manager.h"
#include "platform/engine/game.h"
#include "platform/engine/random.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/backend_in_game.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"
#include "social/guild_skill_bonus.h"

namespace game {
namespace {

using combat_cells::Float;
using combat_cells::Int;

// One drop paid: bag, collect quest, the dungeon tally (when asked) and a toast.
void PayDrop(NewBattleManager& battle, int item, int count, bool tally) {
  if (Inventory* bag = Inventory::TryInstance()) bag->AddtoInventory_Lobby(item, count);
  // The quest hook is an empty std::function when no quests are installed, and calling an empty
  // one throws, so it is tested first.
  if (const auto& gather = engine::CurrentService<KillRewardHooks>().Quest_GatherCheck) gather(item, count);
  if (tally) {
    if (BattleManager* bm = BattleManager::TryInstance()) bm->SaveEarnDungeonItem(item, count);
  }
  battle.ShowItemPanel(item, count);
}

}  // namespace

// Pays one kill according to the slot's Montype. A guild raid only reports its damage and leaves;
// the other kinds get the kill count, experience, table drops and then event drops. A Montype that
// matches no branch still earns experience and event drops, but nothing from the monster's own
// drop group.
void Monsterslot::EarnReward() {
  KillRewardHooks& hooks = engine::CurrentService<KillRewardHooks>();
  if (Montype == "길드 레이드") {
    CancelInvoke(kGuildRaidTimer);
    // Damage beyond HpSaved is not reported: DmgSaved 1200 against HpSaved 1000 books 1000.
    hooks.TotalDmgToRaid(std::min(DmgSaved, HpSaved));
    DmgSaved = 0;
    return;
  }
  // The drops and the event drops of one kill are one bag save.
  const SaveAndLoad::OneBagSave oneSave;
  NewBattleManager& battle = NewBattleManager::Instance();
  Player& player = Player::Instance();
  if (hooks.Quest_KillCheck) hooks.Quest_KillCheck(NowMon, 1);
  // Refused experience only shows a toast; the drops below are still paid.
  if (!player.EarnExp(MonEXP)) UIManager::Toast(Player::Localization("SystemMassage/경험치획득불가"), false);
  const MonDB::Row* row = MonDB::Instance().Find_Id(Key(NowMon));
  const int dropId = row != nullptr ? Int(*row, &MonDB::Row::DropID) : 0;
  if (Montype == "사냥") {
    battle.GiveDropToInvenTory_Lobby(dropId);
    hooks.CountGuildQuest("사냥");
  } else if (Montype == "던전") {
    if (hooks.Quest_KillCheck_Dungeon) hooks.Quest_KillCheck_Dungeon(NowMon, 1);
    battle.GiveDropToInvenTory_Lobby(dropId);
  } else if (Montype == "레이드") {
    // The boss's death is the end of the raid: the uploaded clear time is
    // the real time the fight took.
    battle.RaidEndTime = player.GetServerTime();
    UIManager::Toast(Player::Localization("SystemMassage/토벌완료"), true);
    battle.GiveDropToInvenTory_Lobby(dropId);
    if (RaidManager* raid = RaidManager::TryInstance()) raid->FinishRaid();
    if (BackendInGame* backend = BackendInGame::TryInstance()) backend->SaveRaidClearTime();
    hooks.CountGuildQuest("레이드");
  } else if (Montype == "신의길") {
    battle.GiveDropToInvenTory_Lobby(dropId);
  }
  // Runs while oneSave is still in scope, because both drop methods end in their own SaveBag call.
  // Event rows are matched against the same Montype string.
  battle.GiveDropToInvenTory_Event(Montype, NowMon, MonLv);
}

// Rolls each row of the drop group on its own, so one kill can pay nothing, one item or several.
// Nothing is handed out until every row has been rolled. An empty group returns before the save.
void NewBattleManager::GiveDropToInvenTory_Lobby(int DropID) {
  const std::vector<const MonDropDB::Row*> group = DropGroupRows(DropID, "combat");
  if (group.empty()) return;
  engine::Random& rng = GetGame().Service<engine::Random>();
  const double factor = DropChanceFactor();
  struct Drop {
    int item;
    int count;
  };
  std::vector<Drop> drops;
  for (const MonDropDB::Row* row : group) {
    // The factor is read once before the loop, so all rows of a kill share it: a Rate of 10 with a
    // factor of 1.5 is rolled as 15.
    const double chance = static_cast<double>(Float(*row, &MonDropDB::Row::Rate)) * factor;
    if (!RollDrop(rng, chance)) continue;
    const int count =
        RollCount(rng, Int(*row, &MonDropDB::Row::MinHowmnay), Int(*row, &MonDropDB::Row::MaxHowmany));
    drops.push_back({Int(*row, &MonDropDB::Row::ItemID), count});
  }
  // These drops are put in the dungeon tally on every map, unlike event drops, which depend on
  // where the player stands.
  for (const Drop& drop : drops) PayDrop(*this, drop.item, drop.count, true);
  SaveAndLoad::SaveBag();
}

// Tests every event row for kind, expiry and level before rolling it, and pays a hit at once. Rows
// are fetched by the keys 0 to NumRows() - 1, and a key without a row is skipped. The monster's id
// plays no part in the choice.
void NewBattleManager::GiveDropToInvenTory_Event(const std::string& type, int /*Nowmon*/, int monlv) {
  const EventDropDB& table = EventDropDB::Instance();
  const core::DateTime reference = Player::Instance().eventDateTime;
  engine::Random& rng = GetGame().Service<engine::Random>();
  const double factor = DropChanceFactor();
  const LocateManager* locate = LocateManager::TryInstance();
  // The tally follows the current map's type, not the `type` argument; without a LocateManager
  // nothing is tallied.
  const bool tally = locate != nullptr && locate->isDungeon();
  for (int pos = 0; pos < table.NumRows(); ++pos) {
    const EventDropDB::Row* row = table.Find_num(Key(pos));
    if (row == nullptr || row->type != type) continue;
    const std::optional<core::DateTime> expires = TryCellDateTime(row->expiredate);
    // An unreadable expiry date drops the row, while one exactly equal to the reference time still
    // counts.
    if (!expires || *expires < reference) continue;
    // Both level bounds are inclusive: with 10 and 20, monsters of level 10 and 20 qualify and
    // level 21 does not.
    if (monlv < Int(*row, &EventDropDB::Row::minlv) || monlv > Int(*row, &EventDropDB::Row::maxlv)) continue;
    const double chance = static_cast<double>(Float(*row, &EventDropDB::Row::droprate)) * factor;
    if (!RollDrop(rng, chance)) continue;
    const int count =
        RollCount(rng, Int(*row, &EventDropDB::Row::minhowmany), Int(*row, &EventDropDB::Row::maxhowmany));
    PayDrop(*this, Int(*row, &EventDropDB::Row::id), count, tally);
  }
  SaveAndLoad::SaveBag();
}

// An item missing from the table still gets a toast, with its id as the text and no sprite name.
void NewBattleManager::ShowItemPanel(int itemID, int Howmany) {
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(itemID));
  std::string sprite;
  std::string line;
  if (item != nullptr) {
    sprite = item->ItemSprite;
    line = Inventory::ChangeItemNameColor(item->DisplayName_KOR, Int(*item, &ITEMDB::Row::Rare));
  } else {
    line = Key(itemID);
  }
  // The count is written only above one: three pieces add " X 3", a single piece adds nothing.
  if (Howmany > 1) line += " X " + std::to_string(Howmany);
  const int num = ItemEarnPanel.Show(sprite, line);
  // The toast ends on its own: our animator only records the trigger.
  if (num >= 0) Stop(num);
}

void NewBattleManager::Stop(int num) {
  // The ticket is read now rather than after the wait, so the later Hide refers to this showing
  // and not to whatever the panel holds by then.
  StartSequence(StopToast(num, ItemEarnPanel.TicketOf(num)));
}

engine::Sequence NewBattleManager::StopToast(int num, std::uint64_t ticket) {
  co_await engine::Wait(kToastSeconds);
  ItemEarnPanel.Hide(num, ticket);
}

}  // namespace game
