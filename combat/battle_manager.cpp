/*
 * Handles what surrounds a fight: HP and MP changes, entry cost and pass ticket, the tally of
 * dungeon rewards and the panels that show it. Awake builds the widgets and has to run before the
 * methods that use them, which do not test the pointers. A clear reward goes from
 * EarnTotalReward_Dungeon into the tally, then ShowDungeonReward opens the panel and starts
 * RewardSlots, which fills it step by step and empties the tally at the end. The tally is two
 * parallel vectors, ids and counts, so both must change together.
 */
#include "combat/battle_manager.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "combat/fight_links.h"
#include "combat/kill_reward_hooks.h"
#include "combat/new_battle_manager.h"
#include "combat/table_reads.h"
#include "core/text.h"
#include "data/cell.h"
#include "data/tables/dungeon_db.h"
#include "data/tables/item_db.h"
#include "data/tables/map_db.h"
#include "modes/dungeon/dungeon_manager.h"
#include "modes/raid/raid_manager.h"
#include "platform/engine/audio.h"
#include "platform/engine/device.h"
#include "platform/engine/game.h"
#include "player/inventory.h"
#include "player/player.h"
#include "shell/save_and_load.h"
#include "shell/ui_manager.h"

namespace game {
namespace {

// A clear-reward cell that is no whole number reads as 0, so the reward chain
// always runs to its end (and the fight flag is always released).
int WholeOrNothing(std::string_view text, std::string_view column) {
  if (std::optional<int> value = TryCellInt(text)) return *value;
  // A string_view need not end in a null character, so `%.*s` gets its length, cast to the int
  // that printf expects.
  std::fprintf(stderr, "combat: DungeonDB.%.*s \"%.*s\" is no whole number; read as 0\n",
               static_cast<int>(column.size()), column.data(), static_cast<int>(text.size()), text.data());
  return 0;
}

}  // namespace

// isFight is a reference into the holder: writing it here changes the shared flag, and the holder
// must outlive this object.
BattleManager::BattleManager(BattleStateHolder& flags) : isFight(flags.isFight) {}

void BattleManager::Awake() {
  engine::Panel& root = GetGame().Ui().AddRootOwnedBy<engine::Panel>(this, "BattleManager");
  NowFloorPanel = &root.Add<engine::Panel>("NowFloorPanel");
  NowFloorText = &NowFloorPanel->Add<engine::Text>("NowFloorText");
  NowFloorPanel->SetActive(false);
  DungeonTotalRewardPanel = &root.Add<engine::Panel>("DungeonTotalRewardPanel");
  for (int i = 0; i < kRewardSlots; ++i) {
    DungeonTotalpanel_Script[static_cast<std::size_t>(i)].Build(*DungeonTotalRewardPanel,
                                                                 "DungeonRewardSlot" + std::to_string(i));
  }
  // Only hides the panel. A running RewardSlots goes on and still empties the tally.
  DungeonTotalRewardPanel->Add<engine::Button>("Bt_CloseDungeonReward").AddOnClick([this] {
    DungeonTotalRewardPanel->SetActive(false);
  });
  DungeonTotalRewardPanel->SetActive(false);
  SavePanel = &root.Add<engine::Panel>("SavePanel");
  SavePanel->SetActive(false);
  for (int i = 0; i < 10; ++i) {
    engine::Panel& icon = root.Add<engine::Panel>("Player_Debuffpanel" + std::to_string(i));
    icon.SetActive(false);
    // Kept as plain pointers to widgets under the root; BattleItemManager::ResetAllBuff walks this
    // list to hide them.
    Player_Debuffpanels.push_back(&icon);
  }
}

void BattleManager::UsingSkillStart() {
  // Runs before isSkillon is set, so the check still sees the flag's earlier value.
  engine::CurrentService<FightLinks>().CheckAutoSkills();
  isSkillon = true;
}

void BattleManager::ReduceHpMp(float Hp, float Mp) {
  Player& p = Player::Instance();
  p.CurHp -= Hp;
  p.CurMp -= Mp;
}

void BattleManager::IncreaseHpMpPotion(float Hp, float Mp) {
  Player& p = Player::Instance();
  p.CurHp += Hp;
  p.CurMp += Mp;
  p.CurMp = std::min(p.CurMp, p.MaxMana);
  p.CurHp = std::min(p.CurHp, p.MaxHealth);
}

// True means that entry is allowed. With isRemoveItem false it is always true and takes nothing.
// With true it also takes the items, so it must be called once per entry.
bool BattleManager::CheckTicket(bool isRemoveItem) {
  const MapDB::Row* map = MapDB::Instance().Find_mapID(Key(Player::Instance().NowLocate));
  // An unknown map, an unreadable NeedID and a NeedID of 0 all count as free entry.
  const int needId = map != nullptr ? TryCellInt(map->NeedID).value_or(0) : 0;
  if (needId == 0 || !isRemoveItem) return true;
  // map cannot be null here: needId is nonzero only when the row was found.
  const int needCount = TryCellInt(map->NeedCount).value_or(0);
  Player& player = Player::Instance();
  if (!player.HaveItem(needId, needCount)) {
    const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(needId));
    player.StringRemove();
    player.StringWrite("입장 재료 부족\n");
    player.StringWrite(item != nullptr ? item->DisplayName_KOR : Key(needId));
    player.StringWrite(needCount);
    player.StringWrite("개");
    UIManager::Toast(player.StringEnd_NoText(), false);
    return false;
  }
  // Reached only when the player holds enough; a refused entry leaves the bag untouched. The save
  // follows at once, so the cost is part of it.
  if (Inventory* bag = Inventory::TryInstance()) bag->removeSelectItem_Find(needId, needCount);
  SaveAndLoad::SaveBag();
  return true;
}

void BattleManager::UsingPassTicket() {
  NewBattleManager& battle = NewBattleManager::Instance();
  if (battle.CantBattle) return;
  CheckTicket(false);
  // Tickets pay for a round that starts, never for a refused one.
  if (!battle.SpawnMonster_Dungeon_NextRound()) return;
  const MapDB::Row* map = MapDB::Instance().Find_mapID(Key(Player::Instance().NowLocate));
  // The price comes from the current map's row; an absent row or unreadable cell makes it 0.
  const int tickets = map != nullptr ? TryCellInt(map->UseHowmany).value_or(0) : 0;
  if (Inventory* bag = Inventory::TryInstance()) bag->removeSelectItem_Find(kPassTicket, tickets);
  SaveAndLoad::SaveBag();
}

void BattleManager::SaveEarnDungeonItem(int ItemID, int Howmany) {
  const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(ItemID));
  // An id without an item row counts as not stacking, as does any cell text other than exactly
  // "True".
  const bool stacks = item != nullptr && item->CanStack == "True";
  if (stacks) {
    auto it = std::find(DungeonTotalRewardID.begin(), DungeonTotalRewardID.end(), ItemID);
    if (it != DungeonTotalRewardID.end()) {
      // The iterator's offset finds the matching count. Two of a stacking item and then three more
      // make one entry of 5; an item that does not stack gets a new entry each time.
      DungeonTotalRewardHowmany[static_cast<std::size_t>(it - DungeonTotalRewardID.begin())] += Howmany;
      return;
    }
  }
  DungeonTotalRewardID.push_back(ItemID);
  DungeonTotalRewardHowmany.push_back(Howmany);
}

void BattleManager::EarnTotalReward_Dungeon() {
  const DungeonDB::Row* row = DungeonDB::Instance().Find_ID(Key(DungeonID));
  sb.Remove();
  sb.Write(kClearText);
  // Without a row for DungeonID no reward is given, but the clear text is still shown and the bag
  // saved.
  if (row != nullptr) {
    Player& player = Player::Instance();
    const core::Decimal clearExp = combat_cells::Dec(row->ClearExp, "DungeonDB.ClearExp");
    // The experience line is written only when EarnExp reports success; the rewards below do not
    // depend on it.
    if (player.EarnExp(clearExp)) {
      sb.Write("경험치 ");
      sb.Write(row->ClearExp);
      sb.Write("획득");
    }
    if (engine::CurrentService<FightLinks>().isDungeonVibratorOn()) {
      if (auto* device = GetGame().FindService<engine::Device>()) device->Vibrate();
    }
    // The clear item is granted when the row names one (whatever its experience).
    const int itemId = WholeOrNothing(row->ClearItemID, "ClearItemID");
    if (itemId != 0) {
      const int count = WholeOrNothing(row->ClearItemhowmany, "ClearItemhowmany");
      const ITEMDB::Row* item = ITEMDB::Instance().Find_Id(Key(itemId));
      sb.Write("\n");
      if (item != nullptr) {
        sb.Write(Inventory::ChangeItemNameColor(item->DisplayName_KOR, TryCellInt(item->Rare).value_or(0)));
      }
      sb.Write(" 획득");
      if (Inventory* bag = Inventory::TryInstance()) bag->AddtoInventory_Lobby(itemId, count);
      // Has to come before ShowDungeonReward, which returns at once on an empty tally.
      SaveEarnDungeonItem(itemId, count);
      ShowDungeonReward();
      SaveAndLoad::SaveBag();
    }
    const int guildExp = WholeOrNothing(row->Guildexp, "Guildexp");
    if (guildExp != 0) engine::CurrentService<KillRewardHooks>().EarnGuildexp(guildExp);
  }
  UIManager::Toast(sb.End(), true);
  SaveAndLoad::SaveBag();
}

void BattleManager::ShowDungeonReward() {
  if (DungeonTotalRewardID.empty()) return;
  DungeonTotalRewardPanel->SetActive(true);
  // Closes the slots of an earlier showing and starts again from index 0, so that RewardSlots
  // fills a blank panel.
  for (DungeonAllRewardSlot& slot : DungeonTotalpanel_Script) slot.ClosePanel();
  earnitemnum = 0;
  StartSequence(RewardSlots());
}

engine::Sequence BattleManager::RewardSlots() {
  while (true) {
    co_await engine::Wait(kRewardStep);
    const int k = earnitemnum;
    // Read again after each wait, because the tally can change meanwhile: new entries are still
    // shown, and after SaveBattery clears it the loop ends.
    const int entries = static_cast<int>(DungeonTotalRewardID.size());
    if (k >= entries) break;
    DungeonAllRewardSlot& slot = DungeonTotalpanel_Script[static_cast<std::size_t>(k)];
    if (k == kRewardSlots - 1) {
      // The last slot stands for the entries left over. With 14 entries, slots 0 to 10 show one
      // each and slot 11 gets 14 - 11 = 3; with exactly 12 it gets 1.
      slot.ShwoLastPanel(entries - (kRewardSlots - 1));
      break;
    }
    slot.RefrestPanel(DungeonTotalRewardID[static_cast<std::size_t>(k)],
                      DungeonTotalRewardHowmany[static_cast<std::size_t>(k)]);
    earnitemnum = k + 1;
  }
  // Only after the loop, which reads the vectors at each step.
  ResetDungeonEarnedReward();
}

void BattleManager::ResetDungeonEarnedReward() {
  DungeonTotalRewardID.clear();
  DungeonTotalRewardHowmany.clear();
}

void BattleManager::RefreshAndShowFloor() const {
  const DungeonManager* dungeon = DungeonManager::TryInstance();
  NowFloorPanel->SetActive(true);
  // Round 2 of 5 reads "2/5 Stage"; without a DungeonManager it reads "1/1 Stage".
  NowFloorText->SetText(std::to_string(dungeon != nullptr ? dungeon->DungeonCurRound : 1) + "/" +
                        std::to_string(dungeon != nullptr ? dungeon->DungeonMaxRound : 1) + " Stage");
}

void BattleManager::ClosePanel() const {
  NowFloorPanel->SetActive(false);
}

void BattleManager::SaveBattery() {
  SavePanel->SetActive(true);
  // Starts the tally afresh, so the summary in FinishSaveBattery covers what was earned while the
  // overlay was up.
  ResetDungeonEarnedReward();
  GetGame().Service<engine::Audio>().SetListenerEnabled(false);
}

void BattleManager::FinishSaveBattery() {
  SavePanel->SetActive(false);
  // Opens the reward panel only if something was tallied. The listener turned off in SaveBattery
  // is turned on again below, so the two calls belong in pairs.
  ShowDungeonReward();
  GetGame().Service<engine::Audio>().SetListenerEnabled(true);
}

void BattleManager::StartingRaid_button() {
  if (RaidManager* raid = RaidManager::TryInstance()) raid->SpawnRaidMob();
}

}  // namespace game
